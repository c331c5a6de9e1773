#include <hunspell.hxx>

#include <QString>

#include <fstream>

#include "platform/codec.h"
#include "platform/spelling/spell_engine.h"

#ifndef TAV_HUNSPELL_DICT_DIR
#define TAV_HUNSPELL_DICT_DIR "/usr/share/hunspell"
#endif

namespace platform::spelling {
namespace {

constexpr size_t kMaxSuggestions = 10;
// Hunspell refuses longer words anyway; suggesting for them is slow.
constexpr size_t kLongestWord = 100;

class HunspellEngine final : public SpellEngine {
 public:
  HunspellEngine(const std::string& aff, const std::string& dic)
      : hunspell_(aff.c_str(), dic.c_str()),
        utf8_(QString::fromLatin1(hunspell_.get_dict_encoding().c_str()).toUpper() == "UTF-8") {}

  bool isCorrect(const std::string& word) override {
    if (word.size() > kLongestWord) return false;
    return hunspell_.spell(toDictionary(word));
  }

  std::vector<std::string> suggest(const std::string& word) override {
    std::vector<std::string> out;
    if (word.size() > kLongestWord) return out;
    for (const std::string& s : hunspell_.suggest(toDictionary(word))) {
      bool ok = true;
      std::string bytes = toCp1252(utf8_ ? QString::fromUtf8(s) : QString::fromLatin1(s), &ok);
      if (ok && !bytes.empty()) out.push_back(std::move(bytes));
      if (out.size() == kMaxSuggestions) break;
    }
    return out;
  }

 private:
  std::string toDictionary(const std::string& word) const {
    QString text = fromCp1252(word);
    return utf8_ ? text.toUtf8().toStdString() : text.toLatin1().toStdString();
  }

  Hunspell hunspell_;
  bool utf8_;
};

}  // namespace

std::unique_ptr<SpellEngine> openHunspell(const std::string& affPath, const std::string& dicPath) {
  // Hunspell prints to the console and accepts anything on a missing file.
  if (!std::ifstream(affPath).good() || !std::ifstream(dicPath).good()) return nullptr;
  return std::make_unique<HunspellEngine>(affPath, dicPath);
}

namespace {
// One reader of the shared dictionary for each component.
class SharedEngine final : public SpellEngine {
 public:
  explicit SharedEngine(std::shared_ptr<SpellEngine> engine) : engine_(std::move(engine)) {}
  bool isCorrect(const std::string& word) override { return engine_->isCorrect(word); }
  std::vector<std::string> suggest(const std::string& word) override { return engine_->suggest(word); }

 private:
  std::shared_ptr<SpellEngine> engine_;
};
}  // namespace

std::unique_ptr<SpellEngine> openMainDictionary() {
  // The dictionary never changes while the program runs, and reading it takes
  // longer than the rest of a window's load: it is read once, on first use.
  static std::shared_ptr<SpellEngine> dictionary;
  if (!dictionary) {
    const std::string dir = TAV_HUNSPELL_DICT_DIR;
    dictionary = openHunspell(dir + "/en_US.aff", dir + "/en_US.dic");
  }
  if (!dictionary) return nullptr;
  return std::make_unique<SharedEngine>(dictionary);
}

}  // namespace platform::spelling
