/*
 * Cuts source text into trimmed pieces, words and numbers, and names content by a hash. IsNumber,
 * Number and Numbers rest on one parser, so they agree on what a number is; the latter two throw
 * through Fail where IsNumber says false.
 */
#include "bake/support/Text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

namespace bake {
namespace {

constexpr std::string_view Blanks = " \t\r\n";

std::optional<float> ParseNumber(std::string_view text) {
    // from_chars takes a minus sign but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The whole text must be used up: 12px stops at the p and is refused, as are an empty text and
    // blanks at either end.
    if (error != std::errc() || end != text.end()) return std::nullopt;
    return value;
}

}  // namespace

std::string Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(Blanks);
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(Blanks) - first + 1));
}

Strings Split(std::string_view text, std::string_view separator) {
    Strings pieces;
    // The separator needs at least one character, as its length moves the loop on. With commas,
    // "a,,b" gives pieces at 0, 2 and 3; the empty one is dropped, and start 5 ends the loop.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        if (auto piece = Trim(text.substr(start, end - start)); !piece.empty()) pieces.push_back(std::move(piece));
        start = end + separator.size();
    }
    return pieces;
}

std::pair<std::string, std::string> Cut(std::string_view text, std::string_view separator) {
    const size_t at = text.find(separator);
    if (at == text.npos) return {Trim(text), ""};
    return {Trim(text.substr(0, at)), Trim(text.substr(at + separator.size()))};
}

Strings Words(std::string_view text) {
    // The last element is the word being built. A blank opens a new one only if that has letters,
    // so runs of blanks make no empty words.
    Strings words(1);
    bool quoted = false;
    for (const char c : text) {
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted || Blanks.find(c) == Blanks.npos) {
            words.back() += c;
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    if (words.back().empty()) words.pop_back();
    return words;
}

bool IsNumber(std::string_view text) { return ParseNumber(text).has_value(); }

float Number(std::string_view text) {
    const auto value = ParseNumber(text);
    if (!value) Fail("'{}' is not a number", text);
    return *value;
}

std::vector<float> Numbers(std::string_view text, size_t count) {
    std::string spaced(text);
    std::ranges::replace(spaced, ',', ' ');
    std::vector<float> numbers;
    for (const auto& word : Words(spaced)) numbers.push_back(Number(word));
    if (numbers.size() != count) Fail("expected {} numbers in '{}'", count, text);
    return numbers;
}

std::string Hash(std::string_view content) {
    uint64_t hash = 0xcbf29ce484222325;  // FNV-1a
    for (const unsigned char byte : content) hash = (hash ^ byte) * 0x100000001b3;
    // The hash is padded to 16 digits and the length follows in hex, so 26 bytes end in 1a.
    return fmt::format("{:016x}{:x}", hash, content.size());
}

}  // namespace bake
