#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class XmlNode;
}

namespace QuillonAdventures {

// What a name in the data stands for. `Generator` is a level's builder words, which must choose a generator.
enum class NameKind {
    Sprite,
    Resource,
    Animation,
    Sound,
    Blueprint,
    Part,
    Table,
    Dialog,
    Quest,
    Dungeon,
    Class,
    Generator
};

std::string_view NameOf(NameKind kind);

// Whether the text has the form "Atlas,sprite".
bool IsSpriteName(std::string_view text);

using NameSink = std::function<void(NameKind kind, const std::string& name, const engine::XmlNode& entry)>;

// Goes through a data file from its root, handing on every name that it gives with the entry that gives it. Each
// part's settings are read as the part reads them: one that it does not have, or cannot read, throws, as does a number
// out of its range (NumbersInData.h).
void ForEachNameIn(const engine::XmlNode& root, const NameSink& named);

}  // namespace QuillonAdventures
