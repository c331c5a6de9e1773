// Draws the program's background pictures and icon. Every picture is drawn
// from shapes and a seeded random sequence, so the results never change.
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>
#include <functional>
#include <random>

namespace {
// Shared by every painter below: each one draws straight to these bounds, so it must be given a
// painter on an image of this size. icon() has its own size and does not use them.
constexpr int W = 1024, H = 768;

// Calling the object draws the next number between lo and hi. Each draw moves the generator on, so
// adding, removing or reordering one draw changes everything painted after it in that picture.
struct Rng {
  std::mt19937 gen;
  explicit Rng(unsigned seed) : gen(seed) {}
  double operator()(double lo, double hi) { return std::uniform_real_distribution<>(lo, hi)(gen); }
};

// Half-transparent stripes are laid in both directions over cream. One layer covers about 43
// percent (110/255) and a crossing of two about 68 percent, which gives the cloth its three tones
// without painting the squares separately.
void gingham(QPainter& p, QColor ink, int cell) {
  p.fillRect(0, 0, W, H, QColor(252, 250, 244));
  QColor half = ink;
  half.setAlpha(110);
  for (int x = 0; x < W; x += 2 * cell) p.fillRect(x, 0, cell, H, half);
  for (int y = 0; y < H; y += 2 * cell) p.fillRect(0, y, W, cell, half);
}

void wood(QPainter& p, Rng& r) {
  const int plank = 128;
  for (int x = 0, i = 0; x < W; x += plank, ++i) {
    // Saturation repeats every three planks and brightness every two, so the same base colour
    // returns only after six of the eight planks.
    QColor base = QColor::fromHsv(28, 120 + (i % 3) * 18, 150 + (i % 2) * 25);
    p.fillRect(x, 0, plank, H, base);
    for (int k = 0; k < 26; ++k) {
      QPainterPath grain;
      double gx = x + r(4, plank - 4);
      grain.moveTo(gx, 0);
      // The last point lands exactly on the bottom edge, because 768 is 16 steps of 48. Adding k
      // shifts each line's phase so that neighbouring grain lines do not sway together.
      for (int y = 0; y <= H; y += 48) grain.lineTo(gx + 5 * std::sin(y / 90.0 + k), y);
      p.setPen(QPen(base.darker(int(r(112, 135))), r(0.6, 2.2)));
      p.drawPath(grain);
    }
    // Drawn after the grain, so the dark seam covers any line that sways onto the plank's left
    // edge.
    p.fillRect(x, 0, 3, H, base.darker(170));
  }
}

// The grout is simply the background. Each tile is inset by 3 pixels on every side, which leaves
// joints 6 pixels wide.
void tiles(QPainter& p, QColor a, QColor grout, int w, int h, bool offset) {
  p.fillRect(0, 0, W, H, grout);
  for (int row = 0, y = 0; y < H; y += h, ++row) {
    // The shift applies to odd rows only, and only when offset is set. With w = 150 such a row
    // starts at x = -75, so half a tile fills the left edge instead of a gap.
    int shift = offset && row % 2 ? w / 2 : 0;
    for (int x = -shift; x < W; x += w) {
      QLinearGradient g(x, y, x + w, y + h);
      g.setColorAt(0, a.lighter(112));
      g.setColorAt(1, a.darker(108));
      p.setBrush(g);
      p.setPen(Qt::NoPen);
      p.drawRoundedRect(QRectF(x + 3, y + 3, w - 6, h - 6), 4, 4);
    }
  }
}

// Veins may start up to 200 pixels left of the picture, so some enter from the edge. x only grows,
// by 10 to 40 a step, so a vein runs 400 to 1600 pixels to the right while y wanders.
void marble(QPainter& p, Rng& r) {
  p.fillRect(0, 0, W, H, QColor(240, 238, 234));
  for (int v = 0; v < 14; ++v) {
    QPainterPath vein;
    double x = r(-200, W), y = r(0, H);
    vein.moveTo(x, y);
    for (int s = 0; s < 40; ++s) {
      x += r(10, 40);
      y += r(-25, 25);
      vein.lineTo(x, y);
    }
    p.setPen(QPen(QColor(150, 150, 160, int(r(40, 110))), r(0.8, 3.0)));
    p.drawPath(vein);
  }
}

// Darker horizontal threads go down first and lighter vertical ones over them. The random opacity
// of each line makes the weave uneven.
void linen(QPainter& p, Rng& r) {
  p.fillRect(0, 0, W, H, QColor(233, 224, 204));
  for (int y = 0; y < H; y += 2) {
    p.setPen(QColor(200, 188, 160, int(r(20, 90))));
    p.drawLine(0, y, W, y);
  }
  for (int x = 0; x < W; x += 2) {
    p.setPen(QColor(255, 250, 235, int(r(10, 70))));
    p.drawLine(x, 0, x, H);
  }
}

void leaves(QPainter& p, Rng& r) {
  p.fillRect(0, 0, W, H, QColor(243, 246, 234));
  p.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < 90; ++i) {
    // Every leaf is drawn along its own x axis from the origin. Without the matching restore() the
    // moves and turns would add up from leaf to leaf.
    p.save();
    p.translate(r(0, W), r(0, H));
    p.rotate(r(0, 360));
    double len = r(40, 80);
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    // Two mirrored curves meet at the tip. A quadratic curve reaches half its control point's
    // offset, so a leaf of length 60 bulges 10 to each side and is 20 wide.
    leaf.quadTo(len / 2, -len / 3, len, 0);
    leaf.quadTo(len / 2, len / 3, 0, 0);
    p.setBrush(QColor::fromHsv(int(r(85, 125)), 150, int(r(120, 190))));
    p.setPen(Qt::NoPen);
    p.drawPath(leaf);
    p.setPen(QPen(QColor(240, 250, 230, 160), 1.2));
    p.drawLine(QPointF(4, 0), QPointF(len - 6, 0));
    p.restore();
  }
}

void dots(QPainter& p, QColor bg, QColor dot, int step) {
  p.fillRect(0, 0, W, H, bg);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(dot);
  p.setPen(Qt::NoPen);
  // Both loops run up to one step past the edge so that dots cut by the border are still drawn.
  // Odd rows start half a step in: with step 72 that is x = 36, and the radius is 14.4.
  for (int y = 0, row = 0; y < H + step; y += step, ++row)
    for (int x = row % 2 ? step / 2 : 0; x < W + step; x += step)
      p.drawEllipse(QPointF(x, y), step / 5.0, step / 5.0);
}

void sunset(QPainter& p) {
  QLinearGradient g(0, 0, 0, H);
  g.setColorAt(0, QColor(255, 214, 150));
  g.setColorAt(0.55, QColor(246, 160, 110));
  g.setColorAt(1, QColor(160, 90, 120));
  p.fillRect(0, 0, W, H, g);
  p.setRenderHint(QPainter::Antialiasing);
  // The glow fades to full transparency at 160 pixels and stays so beyond, which is why filling
  // the whole picture with it leaves the rest of the sky unchanged.
  QRadialGradient sun(W * 0.7, H * 0.45, 160);
  sun.setColorAt(0, QColor(255, 250, 210, 230));
  sun.setColorAt(1, QColor(255, 230, 170, 0));
  p.fillRect(0, 0, W, H, sun);
  // Hills are painted back to front. The mean crest drops from 0.62 to 0.94 of the height while
  // the colour darkens and grows more opaque, so nearer hills cover farther ones.
  for (int i = 0; i < 5; ++i) {
    QPainterPath hill;
    hill.moveTo(0, H);
    for (int x = 0; x <= W; x += 16)
      hill.lineTo(x, H * (0.62 + i * 0.08) + 22 * std::sin(x / (140.0 + i * 30) + i));
    hill.lineTo(W, H);
    p.fillPath(hill, QColor(110 - i * 15, 70 - i * 8, 90 - i * 10, 150 + i * 20));
  }
}

// x and y are multiples of cell, so (x + y) / cell is column plus row, and its parity alternates
// in both directions. The top left square gets b.
void checks(QPainter& p, QColor a, QColor b, int cell) {
  for (int y = 0; y < H; y += cell)
    for (int x = 0; x < W; x += cell) p.fillRect(x, y, cell, cell, ((x + y) / cell) % 2 ? a : b);
}

void awning(QPainter& p, QColor a, QColor b) {
  for (int x = 0, i = 0; x < W; x += 64, ++i) p.fillRect(x, 0, 64, H, i % 2 ? a : b);
  QLinearGradient shade(0, 0, 0, H);
  shade.setColorAt(0, QColor(0, 0, 0, 0));
  shade.setColorAt(1, QColor(0, 0, 0, 60));
  p.fillRect(0, 0, W, H, shade);
}

// Corners at multiples of 60 degrees give hexagons with flat tops. Centres in a row lie 3s apart;
// rows lie half a height apart, and odd rows shift by 1.5s to fill the spaces. Drawing with radius
// s - 3 lets the background show as joints.
void hexagons(QPainter& p) {
  p.fillRect(0, 0, W, H, QColor(90, 110, 120));
  p.setRenderHint(QPainter::Antialiasing);
  const double s = 40, hgt = std::sqrt(3.0) * s;
  int n = 0;
  for (double y = 0; y < H + hgt; y += hgt / 2, ++n)
    for (double x = (n % 2) * 1.5 * s; x < W + 2 * s; x += 3 * s) {
      QPolygonF hex;
      for (int k = 0; k < 6; ++k)
        hex << QPointF(x + (s - 3) * std::cos(k * M_PI / 3), y + (s - 3) * std::sin(k * M_PI / 3));
      p.setBrush(QColor::fromHsv(190 + (n * 7) % 30, 40, 220));
      p.setPen(Qt::NoPen);
      p.drawPolygon(hex);
    }
}

void waves(QPainter& p) {
  p.fillRect(0, 0, W, H, QColor(225, 238, 246));
  p.setRenderHint(QPainter::Antialiasing);
  // The last base line is 21 * 38 = 798, past the bottom edge, so the pattern does not stop short.
  // The i * 0.7 phase keeps neighbouring waves out of step.
  for (int i = 0; i < 22; ++i) {
    QPainterPath w;
    const double base = i * 38;
    w.moveTo(0, base);
    for (int x = 0; x <= W; x += 8) w.lineTo(x, base + 14 * std::sin(x / 60.0 + i * 0.7));
    p.setPen(QPen(QColor::fromHsv(200 + i % 4 * 5, 90, 200, 200), 5));
    p.drawPath(w);
  }
}

void citrus(QPainter& p, Rng& r) {
  p.fillRect(0, 0, W, H, QColor(255, 251, 236));
  p.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < 34; ++i) {
    const QPointF c(r(0, W), r(0, H));
    const double rad = r(34, 62);
    const QColor peel = i % 3 == 0 ? QColor(255, 160, 40) : i % 3 == 1 ? QColor(240, 210, 40)
                                                                      : QColor(140, 190, 50);
    p.setPen(Qt::NoPen);
    p.setBrush(peel);
    p.drawEllipse(c, rad, rad);
    p.setBrush(QColor(255, 250, 220));
    p.drawEllipse(c, rad * 0.88, rad * 0.88);
    p.setBrush(peel.lighter(130));
    for (int k = 0; k < 8; ++k) {
      QPainterPath seg;
      seg.moveTo(c);
      // Starting at the centre makes each path a pie slice. It spans 37 of its 45 degrees, so 8
      // degrees of pith show between two segments.
      seg.arcTo(QRectF(c.x() - rad * 0.8, c.y() - rad * 0.8, rad * 1.6, rad * 1.6), k * 45 + 4, 37);
      seg.closeSubpath();
      p.drawPath(seg);
    }
  }
}

void stars(QPainter& p, Rng& r) {
  QLinearGradient g(0, 0, W, H);
  g.setColorAt(0, QColor(20, 60, 50));
  g.setColorAt(1, QColor(10, 30, 40));
  p.fillRect(0, 0, W, H, g);
  p.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < 400; ++i) {
    p.setBrush(QColor(255, 255, 230, int(r(60, 230))));
    p.setPen(Qt::NoPen);
    const double d = r(0.8, 3.2);
    p.drawEllipse(QPointF(r(0, W), r(0, H)), d, d);
  }
}

// Each picture gets its own seed from its number, so it does not depend on which others were drawn
// before. The new image has no defined content; a painter must cover all of it.
QImage picture(int n) {
  QImage img(W, H, QImage::Format_RGB32);
  QPainter p(&img);
  Rng r(1000 + n);
  switch (n) {
    case 1: gingham(p, QColor(200, 30, 40), 48); break;
    case 2: gingham(p, QColor(40, 80, 180), 40); break;
    case 3: wood(p, r); break;
    case 4: tiles(p, QColor(196, 98, 60), QColor(235, 225, 210), 128, 128, false); break;
    case 5: tiles(p, QColor(245, 245, 242), QColor(170, 175, 180), 150, 64, true); break;
    case 6: marble(p, r); break;
    case 7: linen(p, r); break;
    case 8: leaves(p, r); break;
    case 9: dots(p, QColor(252, 243, 222), QColor(214, 80, 70), 72); break;
    case 10: sunset(p); break;
    case 11: checks(p, QColor(40, 40, 44), QColor(236, 232, 222), 96); break;
    case 12: awning(p, QColor(30, 130, 110), QColor(246, 240, 226)); break;
    case 13: hexagons(p); break;
    case 14: waves(p); break;
    case 15: citrus(p, r); break;
    // Reached by number 16 from main(), and by any number without a case of its own.
    default: stars(p, r); break;
  }
  return img;
}

// A terracotta tablet with a cooking pot and rising steam.
QImage icon() {
  QImage img(256, 256, QImage::Format_ARGB32);
  // Clears the undefined pixels of the new image, so the corners outside the rounded tablet stay
  // transparent.
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, 0, 256);
  g.setColorAt(0, QColor(222, 110, 70));
  g.setColorAt(1, QColor(170, 70, 40));
  p.setBrush(g);
  p.setPen(QPen(QColor(120, 45, 25), 6));
  p.drawRoundedRect(QRectF(10, 10, 236, 236), 44, 44);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 244, 230));
  // Pot, lid and handles share one colour and overlap by a few pixels, so they join into a single
  // shape.
  p.drawRoundedRect(QRectF(52, 120, 152, 86), 20, 20);
  p.drawRoundedRect(QRectF(40, 110, 176, 20), 8, 8);
  p.drawRoundedRect(QRectF(26, 140, 30, 14), 6, 6);
  p.drawRoundedRect(QRectF(200, 140, 30, 14), 6, 6);
  p.setPen(QPen(QColor(250, 244, 230), 9, Qt::SolidLine, Qt::RoundCap));
  // drawPath() also fills with the current brush; without this each curl of steam would become a
  // filled blob.
  p.setBrush(Qt::NoBrush);
  for (int k = 0; k < 3; ++k) {
    QPainterPath steam;
    const double x = 88 + k * 40;
    steam.moveTo(x, 96);
    steam.cubicTo(x - 16, 76, x + 16, 64, x, 40);
    p.drawPath(steam);
  }
  return img;
}
}  // namespace

int main(int argc, char** argv) {
  // Qt takes its own options out of argc and argv here, so the count below sees only what is left.
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: make_assets <assets folder>\n");
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  // Stops at the first picture that cannot be saved, leaving the earlier ones in place. The exit
  // code is 1 for a failed write and 2 for a missing argument.
  for (int n = 1; n <= 16; ++n)
    if (!picture(n).save(dir + QStringLiteral("/WP%1.jpg").arg(n), "JPG", 85)) {
      std::fprintf(stderr, "cannot write WP%d.jpg\n", n);
      return 1;
    }
  if (!icon().save(dir + QStringLiteral("/Tavolette.png"), "PNG")) {
    std::fprintf(stderr, "cannot write Tavolette.png\n");
    return 1;
  }
  return 0;
}
