#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {

// Reads the baker's small text formats: one record a line, a keyword and then its words. Errors name the file by its
// path in the resources, and the line.
class Records {
public:
    explicit Records(const std::filesystem::path& file);

    // Moves to the next record and gives its keyword; empty at the end.
    std::string_view Next();
    // The same for a file that the baker ends with "end", so that one cut short at the end of a line is told from a
    // whole one: empty at "end", and throws when the file is empty or ends before it.
    std::string_view NextBeforeEnd();

    std::string_view Word();
    float Number();
    Vector2 Pair();
    Rect Area();
    std::string Rest();

    // Of the file, as errors give it.
    const std::string& Name() const { return name_; }

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    std::string name_, text_;
    std::string_view unread_, line_;
    int lineNumber_ = 0;
};

}  // namespace engine
