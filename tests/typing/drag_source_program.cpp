// A second program on the same desktop, for the tests on a real display: a
// plain Qt window whose text is dragged into ours. It offers the text with
// Copy and Move, proposing Move as an editor does, and says on its standard
// output what the target answered:
//   drag_source_program TEXT X Y
// prints "ready" once it shows at (X, Y), "dragging" when the drag starts,
// "status copy|move|ignore" each time the target's answer changes while the
// drag moves, and "answered copy|move|ignore" when the drag ends. It stays
// until it is ended, as the target reads the dragged text from it.
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

void say(const char* what, Qt::DropAction action) {
  const char* name = action == Qt::CopyAction   ? "copy"
                     : action == Qt::MoveAction ? "move"
                                                : "ignore";
  std::printf("%s %s\n", what, name);
  std::fflush(stdout);
}

void say(const char* what) {
  std::printf("%s\n", what);
  std::fflush(stdout);
}

class Source : public QWidget {
 public:
  explicit Source(QString text) : text_(std::move(text)) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::yellow);
    p.drawText(rect(), Qt::AlignCenter, text_);
  }

  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton || dragging_) return;
    dragging_ = true;
    auto* drag = new QDrag(this);
    auto* carried = new QMimeData;
    carried->setText(text_);
    drag->setMimeData(carried);
    QObject::connect(drag, &QDrag::actionChanged, this,
                     [](Qt::DropAction action) { say("status", action); });
    say("dragging");
    const Qt::DropAction answered = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
    say("answered", answered);
  }

 private:
  QString text_;
  bool dragging_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: drag_source_program TEXT X Y\n");
    return 2;
  }
  Source source(QString::fromUtf8(argv[1]));
  // Placed where the test says, past the window manager.
  source.setWindowFlags(Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint);
  source.setGeometry(std::atoi(argv[2]), std::atoi(argv[3]), 200, 80);
  source.show();
  QTimer ready;
  ready.setInterval(10);
  QObject::connect(&ready, &QTimer::timeout, [&] {
    if (!source.windowHandle() || !source.windowHandle()->isExposed()) return;
    ready.stop();
    say("ready");
  });
  ready.start();
  return app.exec();
}
