#pragma once
// The eight cookbooks' titles (GColor4.Fil records 2 to 9) and the Recipe
// File's current cookbook (record 1, stored as " " and the number). Read
// by every window that names a cookbook; written by the Recipe File.
#include <array>
#include <string>
#include <string_view>

namespace recipe_card {

class CookbookTitles {
 public:
  static constexpr int kCount = 8;
  using Titles = std::array<std::string, kCount>;  // index = cookbook - 1

  // Cookbook n's title as stored, blanks kept; empty when n is not 1 to 8
  // or the settings file cannot be read.
  static std::string title(int cookbook);
  static Titles readAll();
  // Writes every title; false when any of them could not be written (a
  // title too long for its record keeps the old one).
  [[nodiscard]] static bool writeAll(const Titles& titles);

  // The stored current cookbook: 1 when the value is empty, unreadable or
  // no cookbook's number, so no file of a cookbook 0 or 9 is ever made.
  static int readCurrent();
  static int currentFromStored(std::string_view stored);
  // False when the choice could not be stored.
  [[nodiscard]] static bool writeCurrent(int cookbook);
};

}  // namespace recipe_card
