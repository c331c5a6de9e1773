#pragma once
// The small key / subkey / value store that stands in for the user's
// registry. The program only keeps the top toolbar's layout entry there
// ("Tvlt42", "User1", "Toolbar1"), and only reads it.
//
// The real store is a text file "Registry.ini" in the program folder, so
// everything the program keeps stays beside it (see README). Its lines are
//   [key\subkey]
//   value=text
// Lines it cannot read are ignored; a value never holds a line break.
#include <map>
#include <optional>
#include <string>
#include <tuple>

namespace platform {

class Registry {
 public:
  virtual ~Registry() = default;
  // Nothing when the entry is missing or the store cannot be read.
  virtual std::optional<std::string> value(const std::string& key, const std::string& subkey,
                                           const std::string& name) const = 0;
  // False when the entry cannot be stored (a line break in any part, a
  // failed write); the store then keeps its old content.
  virtual bool setValue(const std::string& key, const std::string& subkey,
                        const std::string& name, const std::string& text) = 0;
};

// The file in the program folder.
class FileRegistry final : public Registry {
 public:
  static constexpr const char* kFileName = "Registry.ini";
  std::optional<std::string> value(const std::string& key, const std::string& subkey,
                                   const std::string& name) const override;
  bool setValue(const std::string& key, const std::string& subkey, const std::string& name,
                const std::string& text) override;
};

// For tests: entries in memory only.
class MemoryRegistry final : public Registry {
 public:
  std::optional<std::string> value(const std::string& key, const std::string& subkey,
                                   const std::string& name) const override;
  bool setValue(const std::string& key, const std::string& subkey, const std::string& name,
                const std::string& text) override;

 private:
  std::map<std::tuple<std::string, std::string, std::string>, std::string> entries_;
};

// The store in use: the file one unless a test installs another.
Registry& registry();
void setRegistry(Registry* r);

}  // namespace platform
