/*
 * Turns a colour into its "#rrggbb" text and back, and reads the remembered one from the data
 * folder, where text that does not parse counts as no colour.
 */
#include "window_background.hpp"

#include "remembered.hpp"

namespace limberly {
namespace {

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<Rgb> parse_background(std::string_view text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  std::uint8_t parts[3];
  for (std::size_t i = 0; i < 3; ++i) {
    const int high = hex_digit(text[1 + 2 * i]);
    const int low = hex_digit(text[2 + 2 * i]);
    if (high < 0 || low < 0) return std::nullopt;
    // Two digits make one byte: "1e" is 1 * 16 + 14 = 30. Both are at most 15 here, so the result
    // fits in 0 to 255.
    parts[i] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return Rgb{parts[0], parts[1], parts[2]};
}

std::string format_background(Rgb colour) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string text = "#";
  for (const std::uint8_t part : {colour.red, colour.green, colour.blue}) {
    // High half first, then the low: 30 gives 30 >> 4 = 1 and 30 & 15 = 14, written "1e".
    text += digits[part >> 4];
    text += digits[part & 15];
  }
  return text;
}

std::filesystem::path background_file(const std::filesystem::path& data_dir) { return data_dir / "window-background"; }

std::optional<Rgb> read_background(const std::filesystem::path& data_dir) {
  // A colour and perhaps a line end.
  const auto text = read_remembered(background_file(data_dir), 16);
  return text ? parse_background(*text) : std::nullopt;
}

}  // namespace limberly
