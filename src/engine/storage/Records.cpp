#include "engine/storage/Records.h"

#include <utility>
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::string_view taken = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(text.size(), taken.size() + 1));
    return taken;
}

// A resource by its path in the resources, as "Prefabs/GenericDialog.template"; anything else by its file's name.
std::string NameOf(const std::filesystem::path& file) {
    const std::filesystem::path inside = file.lexically_relative(Resources::Folder());
    if (inside.empty() || *inside.begin() == "..") return file.filename().string();
    return inside.generic_string();
}

}  // namespace

Records::Records(const std::filesystem::path& file) : name_(NameOf(file)) {
    const auto text = Files::Read(file);
    if (!text) Fail("cannot be read");
    text_ = *text;
    unread_ = text_;
}

std::string_view Records::Next() {
    line_ = {};
    for (; line_.empty() && !unread_.empty(); ++lineNumber_) line_ = TakeUntil(unread_, '\n');
    return Word();
}

std::string_view Records::NextBeforeEnd() {
    const bool first = lineNumber_ == 0;
    const std::string_view kind = Next();
    if (kind.empty() && first) throw Error("{} is empty", name_);
    if (kind.empty()) Fail("cut short");
    return kind == "end" ? std::string_view() : kind;
}

std::string_view Records::Word() { return TakeUntil(line_, ' '); }

float Records::Number() {
    const auto number = TryParseFloat(Word());
    if (!number) Fail("a number is missing");
    return *number;
}

Vector2 Records::Pair() { return Vector2{Number(), Number()}; }

Rect Records::Area() { return Rect{Number(), Number(), Number(), Number()}; }

std::string Records::Rest() { return std::string(std::exchange(line_, {})); }

void Records::Fail(std::string_view problem) const { throw Error("{}, line {}: {}", name_, lineNumber_, problem); }

}  // namespace engine
