/*
 * Installs itself as the global PrintDialogs on construction and takes itself out on destruction,
 * so the code under test reaches it without being handed it. Each kind of dialog has its own
 * queue: answers keep their order within a kind but not between kinds, and `asked` is what shows
 * the order across kinds. A dialog call logs its name first, then takes the front answer, or fails
 * the test and returns a refusal.
 */
#pragma once
// Print dialogs for tests: answers scripted in order, every request recorded,
// an unscripted dialog fails the test.
#include <gtest/gtest.h>

#include <QPrinter>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/print/print_dialogs.h"

namespace testing_support {

class ScriptedPrintDialogs final : public platform::PrintDialogs {
 public:
  ScriptedPrintDialogs() { platform::setPrintDialogs(this); }
  // Uninstalls before looking at the leftovers, so the global pointer no longer leads here while
  // the object goes away.
  ~ScriptedPrintDialogs() override {
    platform::setPrintDialogs(nullptr);
    if (!pageSetups_.empty() || !printAnswers_.empty() || !pdfNames_.empty())
      ADD_FAILURE() << "scripted print dialog answers were never asked for";
  }

  bool printerInstalled = false;
  std::vector<const char*> asked;

  void answerPageSetup(std::optional<platform::PageSetup> answer) { pageSetups_.push_back(answer); }
  // The print dialog's answer; `configure` plays the user's choices on the printer.
  void answerPrintDialog(bool accept, std::function<void(QPrinter&)> configure = {}) {
    printAnswers_.push_back({accept, std::move(configure)});
  }
  void answerPdfFileName(std::optional<QString> name) { pdfNames_.push_back(name); }

  std::optional<platform::PageSetup> pageSetup(const platform::PageSetup&) override {
    asked.push_back("page setup");
    if (pageSetups_.empty()) {
      ADD_FAILURE() << "unexpected page set-up dialog";
      return std::nullopt;
    }
    auto a = pageSetups_.front();
    pageSetups_.pop_front();
    return a;
  }
  // Reads the flag and leaves no entry in `asked`, so it needs no scripted answer however often it
  // is called.
  bool hasPrinter() override { return printerInstalled; }
  bool printDialog(QPrinter& printer) override {
    asked.push_back("print");
    if (printAnswers_.empty()) {
      ADD_FAILURE() << "unexpected print dialog";
      return false;
    }
    auto a = printAnswers_.front();
    printAnswers_.pop_front();
    // Choices are played only on acceptance, so a refused dialog leaves the printer as it was
    // passed in. `configure` may be empty, and calling an empty std::function throws.
    if (a.accept && a.configure) a.configure(printer);
    return a.accept;
  }
  std::optional<QString> pdfFileName(const QString&) override {
    asked.push_back("pdf file name");
    if (pdfNames_.empty()) {
      ADD_FAILURE() << "unexpected PDF file name dialog";
      return std::nullopt;
    }
    auto a = pdfNames_.front();
    pdfNames_.pop_front();
    return a;
  }

 private:
  struct PrintAnswer {
    bool accept;
    std::function<void(QPrinter&)> configure;
  };
  std::deque<std::optional<platform::PageSetup>> pageSetups_;
  std::deque<PrintAnswer> printAnswers_;
  std::deque<std::optional<QString>> pdfNames_;
};

}  // namespace testing_support
