#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bake {

using Strings = std::vector<std::string>;

// Something wrong with a source. Whoever catches it knows which one.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

std::string Trim(std::string_view text);

// The trimmed, non-empty pieces.
Strings Split(std::string_view text, std::string_view separator);

// What stands before and after the first separator, trimmed. Without one, the second half is empty.
std::pair<std::string, std::string> Cut(std::string_view text, std::string_view separator);

// Splits at blanks, except between double quotes, which are dropped.
Strings Words(std::string_view text);

bool IsNumber(std::string_view text);
float Number(std::string_view text);

// Exactly `count` numbers, separated by blanks or commas.
std::vector<float> Numbers(std::string_view text, size_t count);

// A name for some content that is the same on every run.
std::string Hash(std::string_view content);

}  // namespace bake
