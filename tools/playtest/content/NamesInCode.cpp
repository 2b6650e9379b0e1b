// Sprites and paths are known by their form; other names by the function that they are passed to.

#include <fstream>
#include <sstream>

#include "playtest/content/Ledger.h"
#include "playtest/content/StringLiterals.h"

namespace QuillonAdventures::Playtest {
namespace {

struct NamingArgument {
    ContentKind Kind;
    int Argument;
    std::vector<std::string_view> Callees;
};

const NamingArgument NamingArguments[] = {
    {ContentKind::Sound, 0, {"PlaySound", "PlayOneoffSound", "PlayMusic", "PlayMusicNow"}},
    {ContentKind::Sound, 2, {"AddSpliner"}},
    {ContentKind::Sound, 4, {"AddSplinerUnhinged"}},
    {ContentKind::Animation, 0, {"PlaySpriterAnimation", "PlayOneoffAnimation", "PlayOneoffOverlayAnimation"}},
    {ContentKind::Blueprint, 0, {"AddActor", "CreateActor", "CreateObject", "FindObject", "HasActor", "AddVillager"}},
    {ContentKind::Part, 0, {"AddPart", "HasPart", "Wears", "FirstActorWithPart", "HasActorWithPart"}},
    {ContentKind::Table, 0, {"RollOneFrom", "Generate"}},
    {ContentKind::Dialog, 0, {"ShowChat", "QuickChat", "PlayChat", "Chat", "ChatThenNextStage"}},
    {ContentKind::Dialog, 1, {"GreetingBoss"}},
    {ContentKind::Resource, 1, {"NewTether"}},
};

// "Folder/name", with nothing in it that a sentence would have.
bool IsPath(std::string_view text) {
    const auto fits = [](unsigned char c) { return std::isalnum(c) || engine::Contains("_/ *", std::string(1, c)); };
    return engine::Contains(text, "/") && std::isalpha(text[0]) && !engine::Contains(text, " /") &&
           !engine::Contains(text, "/ ") && std::ranges::all_of(text, fits);
}

std::optional<ContentKind> KindNamedBy(const StringLiteral& literal, const std::string& name) {
    if (name.empty() || name == "!silent" || literal.Compared) return std::nullopt;
    if (literal.Callee == "Error" || literal.Callee == "Warning" || literal.Callee == "Info") return std::nullopt;
    if (IsSpriteName(name)) return ContentKind::Sprite;
    if (literal.Target.ends_with("Sound")) return ContentKind::Sound;
    for (const NamingArgument& naming : NamingArguments) {
        if (naming.Argument == literal.Argument && std::ranges::count(naming.Callees, literal.Callee))
            return naming.Kind;
    }
    if (IsPath(name)) return std::islower(name[0]) ? ContentKind::Animation : ContentKind::Resource;
    return std::nullopt;
}

void RequireNamesInFile(Ledger& ledger, const Ledger& computed, const std::filesystem::path& file) {
    std::stringstream source;
    source << std::ifstream(file).rdbuf();

    for (const StringLiteral& literal : FindStringLiterals(source.view())) {
        // Items travel in text such as "Equipment:Pitchfork".
        for (const std::string& word : engine::Split(literal.Text, ':')) ledger.Mention(word);

        const std::string name = engine::ReplaceAll(literal.Text, "{}", "*") + (literal.Continued ? "*" : "");
        const bool wholeFolder = name.ends_with("/") || name.ends_with("/*") || name.ends_with(",*");
        if (const auto kind = KindNamedBy(literal, name); kind && !wholeFolder && !computed.IsStem(*kind, name)) {
            ledger.Require(*kind, name, fmt::format("{}:{}", file.string(), literal.Line));
        }
    }
}

}  // namespace

void RequireNamesInCode(Ledger& ledger, const std::filesystem::path& sourceFolder) {
    if (!std::filesystem::is_directory(sourceFolder / "core")) {
        throw engine::Error("The game's sources are not in \"{}\": see --sources", sourceFolder.string());
    }
    // Only the stems of computed names may stand alone; any other half of a name is a slip.
    const Ledger computed = ledger;
    for (const auto& file : std::filesystem::recursive_directory_iterator(sourceFolder)) {
        if (file.is_regular_file()) RequireNamesInFile(ledger, computed, file.path());
    }
}

}  // namespace QuillonAdventures::Playtest
