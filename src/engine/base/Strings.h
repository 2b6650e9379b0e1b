#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// Keeps empty pieces: "a,,b" gives three, "" gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> SplitNonEmpty(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

inline bool Contains(std::string_view text, std::string_view fragment) { return text.find(fragment) != text.npos; }

// The rest of `text` when it starts with `prefix`.
std::optional<std::string> AfterPrefix(std::string_view text, std::string_view prefix);

// Numbers are read the same way in every locale. Blanks around them and a leading "+" are allowed.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseLong(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<bool> TryParseBool(std::string_view text);  // "true" or "false" in any case

// These throw an Error that quotes the text.
int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);
bool ParseBool(std::string_view text);

// Plain text files are read as XML reads them: a byte order mark at the start is passed over, and a line ends at a
// line feed, a carriage return or both together. `TakeLine` takes the first line off `text`, without its end.
std::string_view WithoutByteOrderMark(std::string_view text);
std::string_view TakeLine(std::string_view& text);

// A name or text as a message shows it: control characters, and every byte that begins no valid UTF-8 character
// (cut short, overlong, a surrogate or beyond U+10FFFF), as escapes ("\r", "\x1b", "\xed"), so that it cannot break the
// line or the terminal, and one longer than `longest` bytes with its middle left out, so that it cannot make a line of
// a hundred thousand.
inline constexpr std::size_t LongestName = 80;
std::string Printable(std::string_view text, std::size_t longest = LongestName);

// Takes the first UTF-8 character off `text`, which must not be empty.
char32_t TakeCodePoint(std::string_view& text);

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// A hash map whose `find` and `contains` take any kind of string without copying it.
template <class Value>
using StringMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;

}  // namespace engine
