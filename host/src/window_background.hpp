#pragma once
// The colour the window shows before the page has drawn: the page's own background, as it last
// reported it, kept in a small file of the data folder, so a dark page does not open on white.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace limberly {

struct Rgb {
  std::uint8_t red = 0, green = 0, blue = 0;
  bool operator==(const Rgb&) const = default;
};

// "#rrggbb" (either case) and nothing else: anything longer, shorter or not hexadecimal is none.
std::optional<Rgb> parse_background(std::string_view text);
// "#rrggbb", lower case.
std::string format_background(Rgb colour);

std::filesystem::path background_file(const std::filesystem::path& data_dir);
// The stored colour; none when there is no file or it holds anything but one colour.
std::optional<Rgb> read_background(const std::filesystem::path& data_dir);

}  // namespace limberly
