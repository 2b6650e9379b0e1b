#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/Math.h"

#include "engine/storage/Files.h"

namespace engine {

// Reads the baker's small text formats: one record a line, a keyword and then its words. Errors name the file by its
// path in the resources, and the line.
class Records {
public:
    // Texels to a unit in the baker's atlases and fonts: 2 for the sharp art. Far beyond either end, every picture
    // would be huge or a speck.
    static constexpr float LeastScale = 0.25f, MostScale = 16;
    // In texels, as no graphics card takes a larger picture.
    static constexpr int LargestPicture = 16384;

    // Throws, naming the file, when it cannot be read.
    Records(const std::filesystem::path& file, Files::Kind kind);

    // Moves to the next record and gives its keyword; empty at the end.
    std::string_view Next();
    // The same for a file that the baker ends with "end", so that one cut short at the end of a line is told from a
    // whole one: empty at "end", and throws when the file is empty or ends before it.
    std::string_view NextBeforeEnd();

    std::string_view Word();
    std::string_view NextWord() const;  // without taking it
    float Number();
    // A number that must lie from `least` to `most`, and for Whole be a whole one; `what` names it in the message.
    float Number(float least, float most, std::string_view what);
    int Whole(int least, int most, std::string_view what);
    Vector2 Pair();
    Rect Area();
    std::string Rest();
    // What follows the next `words` words, which are left to be read.
    std::string_view RestAfter(int words) const;

    // The entry that the record gives, as "sprite" and its name, for the messages of its faults after the line. Both
    // are kept as they are, so they must outlive the record.
    void SetEntry(std::string_view kind, std::string_view name) { entry_ = {kind, name}; }

    // Of the file, as errors give it.
    const std::string& Name() const { return name_; }

    [[noreturn]] void Fail(std::string_view problem) const;
    // For a keyword that the format does not have.
    [[noreturn]] void FailUnknown(std::string_view kind) const;

private:
    std::string name_, text_;
    std::string_view unread_, line_;
    int lineNumber_ = 0;
    std::pair<std::string_view, std::string_view> entry_;
};

}  // namespace engine
