/*
 * Turns each block of the .list files into a prefab. The lines of a block are joined with
 * semicolons into "KIND NAME: KEY VALUE; KEY VALUE", and the keys are checked against those its
 * kind allows. Templates and materials become text with a setting per line, while a font becomes a
 * cached job.
 */
#include <set>

#include "bake/Steps.h"
#include "bake/art/Font.h"

namespace bake {
namespace {

const std::map<std::string, std::set<std::string>> SettingsOfKind = {
    {"template", {"sprite", "border", "size", "anchor", "collider"}},
    {"material", {"texture", "repeat", "additive"}},
    {"font", {"face", "size", "line", "outline", "bold", "scale"}},
};

void AddPrefab(const Kitchen& kitchen, const Line& line) {
    const auto [heading, list] = Cut(line.Text, ":");
    const auto [kind, name] = Cut(heading, " ");
    const auto allowed = SettingsOfKind.find(kind);
    if (allowed == SettingsOfKind.end()) Fail("'{}' is not template, material or font", kind);

    Attributes settings;
    std::string text;
    for (const auto& setting : Split(list, ";")) {
        const auto [key, value] = Cut(setting, " ");
        if (!allowed->second.contains(key)) Fail("a {} has no '{}'", kind, key);
        // Of a repeated key the map keeps the last value, but the text keeps both lines.
        settings[key] = value;
        text += setting + '\n';
    }
    if (kind == "font") {
        // The leading words are part of the key, so changing them makes every font anew.
        kitchen.Output.Add(line.Where, "font ended " + line.Text,
                           [name, settings] { return MakeFont(name, settings); });
        return;
    }
    // The game tells a template cut short at a line's end by its missing last line.
    if (kind == "template") text += "end\n";
    kitchen.Output.AddText(line.Where, name + '.' + kind, text);
    // The results are dropped; these calls are here to fail on bad values. The file is already
    // with the oven by then.
    if (settings.contains("border")) Numbers(settings["border"], 4);
    if (settings.contains("sprite")) kitchen.Art.SpriteNamed(settings["sprite"]);
}

}  // namespace

void AddPrefabs(const Kitchen& kitchen) {
    for (const auto& block : ReadBlocks(kitchen.Content / "prefabs", ".list")) {
        Line line = block.Head;
        for (const auto& more : block.Body) line.Text += ';' + more.Text;
        kitchen.Faults.Try(line.Where, [&] { AddPrefab(kitchen, line); });
    }
}

}  // namespace bake
