/*
 * Cuts up, converts and parses text, and makes text fit to be shown in a message. The parsers
 * share one path: the text is trimmed and must be read to its last byte, and the throwing forms
 * wrap the optional ones, turning an empty result into an Error. Work is done on views into the
 * caller's text, so a returned view is good only as long as that text. Functions that take a view
 * by reference consume from its front.
 */
#include "engine/base/Strings.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {
namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    // Text of blanks alone must be caught first: `first` is then npos, and substr from there would
    // throw.
    return first == text.npos ? std::string_view{} : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    text = Trimmed(text);
    // from_chars takes no leading "+", so one is removed here. "+-5" keeps its plus and is
    // therefore refused rather than read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping early counts as failure: "12px" reads 12 but ends at the "p", so it gives nothing.
    // A value too large for the type comes back as an error as well.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <class Value>
Value OrThrow(std::optional<Value> value, std::string_view text, std::string_view expected) {
    if (!value) throw Error("\"{}\" is not {}", text, expected);
    return *value;
}

std::string Converted(std::string_view text, int (*convert)(int)) {
    std::string result(text);
    // The C conversion functions are undefined for negative values, which a plain char above 0x7F
    // may be, hence the step through unsigned char. Bytes are converted one at a time, so a UTF-8
    // character of several bytes is not converted as a whole.
    for (char& c : result) c = static_cast<char>(convert(static_cast<unsigned char>(c)));
    return result;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    // What follows the last separator is added even when empty, so "a," gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitNonEmpty(std::string_view text, char separator) {
    std::vector<std::string> pieces = Split(text, separator);
    std::erase(pieces, "");
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front()) joined += separator;
        joined += piece;
    }
    return joined;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 again and again without using up any text, so it ends
    // the loop at once. Replacements are not searched again: "aaa" with "aa" replaced by "a" gives
    // "aa".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::string Trim(std::string_view text) { return std::string(Trimmed(text)); }
std::string ToLower(std::string_view text) { return Converted(text, std::tolower); }
std::string ToUpper(std::string_view text) { return Converted(text, std::toupper); }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::optional<std::string> AfterPrefix(std::string_view text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return std::nullopt;
    return std::string(text.substr(prefix.size()));
}

std::optional<int> TryParseInt(std::string_view text) { return TryParse<int>(text); }
std::optional<std::int64_t> TryParseLong(std::string_view text) { return TryParse<std::int64_t>(text); }

std::optional<float> TryParseFloat(std::string_view text) {
    const auto value = TryParse<float>(text);
    // from_chars also accepts "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<bool> TryParseBool(std::string_view text) {
    if (EqualsIgnoringCase(Trimmed(text), "true")) return true;
    if (EqualsIgnoringCase(Trimmed(text), "false")) return false;
    return std::nullopt;
}

int ParseInt(std::string_view text) {
    // Looks at the digits only to choose the message: "99999999999" is a number but does not fit,
    // so the range is named, while "12a" is simply not a whole number.
    const std::string_view digits = Trimmed(text).substr(Trimmed(text).starts_with('-') ? 1 : 0);
    const bool outOfRange = !digits.empty() && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
    return OrThrow(TryParseInt(text), text,
                   outOfRange ? "a whole number from -2147483648 to 2147483647" : "a whole number");
}
float ParseFloat(std::string_view text) { return OrThrow(TryParseFloat(text), text, "a number"); }
bool ParseBool(std::string_view text) { return OrThrow(TryParseBool(text), text, "true or false"); }

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view Mark = "\xEF\xBB\xBF";
    if (text.starts_with(Mark)) text.remove_prefix(Mark.size());
    return text;
}

std::string_view TakeLine(std::string_view& text) {
    // Without a line end the search gives npos, which the minimum turns into the text's size.
    const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
    const std::string_view line = text.substr(0, end);
    // For "a\r\nb" `end` is 1 and two bytes are skipped, leaving "b". An empty line and an
    // exhausted text both return an empty view, so a loop over lines has to test `text` itself.
    const std::size_t ending = text.substr(end).starts_with("\r\n") ? 2 : end < text.size() ? 1 : 0;
    text.remove_prefix(end + ending);
    return line;
}

namespace {

// The length of the UTF-8 character that `text` begins with, if it is one that may be shown as it is: neither a
// control, nor cut short, nor encoded longer than it needs, nor a surrogate, nor beyond U+10FFFF; or else 1.
std::size_t WholeCharacter(std::string_view text) {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = at(0);
    // 0x80 to 0xBF only continue a character, and 0xC0 and 0xC1 could only begin an overlong one,
    // so they fall to 1. `text` must not be empty.
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 1;
    // Checked before any further byte is read, so a character cut short at the end is not read
    // past it.
    if (length == 1 || text.size() < length) return 1;
    // The second byte's range is what rules out the overlong, the surrogates and what lies beyond the last plane.
    const unsigned char second = at(1);
    const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (second < low || second > high) return 1;
    for (std::size_t i = 2; i < length; ++i) {
        if ((at(i) & 0xC0) != 0x80) return 1;
    }
    // U+0080 to U+009F are controls too, and some terminals take them as the start of a command.
    if (lead == 0xC2 && second < 0xA0) return 1;
    return length;
}

}  // namespace

// `longest` limits the bytes taken from `text`, not the result, as one escaped byte can become
// four characters.
std::string Printable(std::string_view text, std::size_t longest) {
    // Cut between characters, never inside one.
    const auto boundary = [&](std::size_t at) {
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
        return at;
    };
    std::string_view head = text, tail;
    std::size_t left = 0;
    // With 100 ASCII bytes and a limit of 80, the head is 53 bytes, the tail the last 26, and 21
    // are left out.
    if (text.size() > longest) {
        head = text.substr(0, boundary(longest * 2 / 3));
        tail = text.substr(boundary(text.size() - longest / 3));
        // This cannot wrap below zero: the head's cut starts before the tail's, and both only move
        // forward over the same bytes.
        left = text.size() - head.size() - tail.size();
    }
    std::string shown;
    const auto escape = [&](std::string_view piece) {
        while (!piece.empty()) {
            const auto byte = static_cast<unsigned char>(piece.front());
            // A character of several bytes is kept whole; a byte that begins none is escaped like a control.
            if (const std::size_t length = WholeCharacter(piece); length > 1) {
                shown += piece.substr(0, length);
                piece.remove_prefix(length);
                continue;
            }
            piece.remove_prefix(1);
            if (byte >= 0x20 && byte < 0x7F) {
                shown += static_cast<char>(byte);
            } else if (byte == '\n') {
                shown += "\\n";
            } else if (byte == '\r') {
                shown += "\\r";
            } else if (byte == '\t') {
                shown += "\\t";
            } else {
                shown += fmt::format("\\x{:02x}", byte);
            }
        }
    };
    escape(head);
    if (left > 0) shown += fmt::format("[... {} bytes left out ...]", left);
    escape(tail);
    return shown;
}

char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The count of leading one bits is 0 for ASCII, 1 for a stray continuation byte and 2 to 4 for
    // the start of a longer character.
    const std::size_t length = std::countl_one(lead);
    // One byte is taken even when it begins nothing usable, so a loop that runs until the text is
    // empty always ends.
    if (length < 2 || length > 4 || length > text.size()) {
        text.remove_prefix(1);
        return length == 0 ? lead : U'?';
    }
    // The mask keeps the lead byte's payload, and each further byte adds six bits: 0xC3 0xA9 gives
    // 3, then 3 << 6 | 0x29, which is U+00E9.
    char32_t code = lead & (0x7F >> length);
    for (const char continuation : text.substr(1, length - 1)) code = code << 6 | (continuation & 0x3F);
    text.remove_prefix(length);
    return code;
}

}  // namespace engine
