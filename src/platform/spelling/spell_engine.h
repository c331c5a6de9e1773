#pragma once
// The dictionary behind a spelling check. Words are Windows-1252 bytes, as
// the card holds them; tests put a scripted engine in the real one's place.
#include <memory>
#include <string>
#include <vector>

namespace platform::spelling {

class SpellEngine {
 public:
  virtual ~SpellEngine() = default;
  virtual bool isCorrect(const std::string& word) = 0;
  // Best first; every suggestion is Windows-1252 text.
  virtual std::vector<std::string> suggest(const std::string& word) = 0;
};

// The main dictionary: Hunspell with the American English word list.
// Nothing when its files cannot be found or read.
std::unique_ptr<SpellEngine> openHunspell(const std::string& affPath, const std::string& dicPath);
std::unique_ptr<SpellEngine> openMainDictionary();

}  // namespace platform::spelling
