#pragma once
// Helpers for reading what an engine drew.
#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "platform/print/document_surface.h"
#include "recipe_card/print/recipe_print.h"

namespace print_test {

struct Placed {
  int page;  // 1-based
  platform::TextRun run;
};

inline std::vector<Placed> allRuns(const platform::PrintDocument& doc) {
  std::vector<Placed> out;
  for (int p = 0; p < doc.pageCount(); ++p)
    for (const auto& run : doc.pages[static_cast<size_t>(p)].texts) out.push_back({p + 1, run});
  return out;
}

// Runs whose text equals `text`, in drawing order.
inline std::vector<Placed> runsOf(const platform::PrintDocument& doc, const QString& text) {
  std::vector<Placed> out;
  for (const auto& p : allRuns(doc))
    if (p.run.text == text) out.push_back(p);
  return out;
}

inline std::optional<Placed> runOf(const platform::PrintDocument& doc, const QString& text) {
  auto all = runsOf(doc, text);
  if (all.empty()) return std::nullopt;
  return all.front();
}

// Amount rules that show which rule made a text: F<value> and D<text>.
inline recipe_print::AmountRules taggingRules() {
  recipe_print::AmountRules rules;
  rules.amountToFractionText = [](double v) { return "F" + QString::number(v).toStdString(); };
  rules.fractionToDecimalText = [](std::string_view s) { return "D" + std::string(s); };
  return rules;
}

inline QString Q(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<int>(s.size())); }

}  // namespace print_test
