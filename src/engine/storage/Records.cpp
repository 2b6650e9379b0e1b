/*
 * Reads a whole text file into memory on construction, then hands it out as views cut from the
 * front: Next takes a line, and the word and number readers use that line up from left to right.
 * Those views point into the text held here, so they must not outlive the Records. Faults in the
 * text end in an Error that names the file.
 */
#include "engine/storage/Records.h"

#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

// Drops the separator too: "a b" gives "a" and leaves "b". Without a separator all is taken, and
// the min keeps the cut within the text.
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

Records::Records(const std::filesystem::path& file, Files::Kind kind)
    : name_(NameOf(file)), text_(Files::Read(file, kind)) {
    unread_ = WithoutByteOrderMark(text_);
}

std::string_view Records::Next() {
    line_ = {};
    entry_ = {};
    for (; line_.empty() && !unread_.empty(); ++lineNumber_) line_ = TakeLine(unread_);
    return Word();
}

std::string_view Records::NextBeforeEnd() {
    // Asked before Next moves the count, to tell a file without records from one that stops before
    // "end".
    const bool first = lineNumber_ == 0;
    const std::string_view kind = Next();
    if (kind.empty() && first) throw Error("{} is empty", name_);
    if (kind.empty()) Fail("cut short");
    return kind == "end" ? std::string_view() : kind;
}

std::string_view Records::Word() { return TakeUntil(line_, ' '); }

std::string_view Records::NextWord() const { return RestAfter(0).substr(0, line_.find(' ')); }

float Records::Number() {
    const std::string_view word = Word();
    if (word.empty()) Fail("a number is missing");
    const auto number = TryParseFloat(word);
    if (!number) Fail(fmt::format("\"{}\" is not a number", Printable(word)));
    return *number;
}

float Records::Number(float least, float most, std::string_view what) {
    const float number = Number();
    if (number < least || number > most) Fail(fmt::format("{} is {}, not from {} to {}", what, number, least, most));
    return number;
}

int Records::Whole(int least, int most, std::string_view what) {
    const float number = Number(static_cast<float>(least), static_cast<float>(most), what);
    // The range is checked first: from 0 to 4, 5.5 fails there, and 2.5 fails here as its floor is
    // 2.
    if (number != std::floor(number)) Fail(fmt::format("{} is {}, not a whole number", what, number));
    return static_cast<int>(number);
}

// Braces evaluate from left to right, so the numbers are taken in the order of the line; a call's
// parentheses would not promise that.
Vector2 Records::Pair() { return Vector2{Number(), Number()}; }

Rect Records::Area() { return Rect{Number(), Number(), Number(), Number()}; }

std::string Records::Rest() { return std::string(std::exchange(line_, {})); }

std::string_view Records::RestAfter(int words) const {
    // Works on a copy of the view, so line_ stays unread. Asking for more words than there are
    // gives an empty rest.
    std::string_view rest = line_;
    while (words-- > 0) TakeUntil(rest, ' ');
    return rest;
}

void Records::FailUnknown(std::string_view kind) const { Fail(fmt::format("unknown setting \"{}\"", Printable(kind))); }

void Records::Fail(std::string_view problem) const {
    const auto& [kind, entry] = entry_;
    if (kind.empty()) throw Error("{}, line {}: {}", name_, lineNumber_, problem);
    throw Error("{}, line {}: {} {}: {}", name_, lineNumber_, kind, Printable(entry), problem);
}

}  // namespace engine
