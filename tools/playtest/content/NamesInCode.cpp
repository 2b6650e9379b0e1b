// Sprites and paths are known by their form; other names by the function that they are passed to.

#include <fstream>
#include <sstream>

#include "NamesInCode.h"
#include "NumbersInData.h"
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
    {ContentKind::Sound, 0, {"PlaySound", "PlayOneoffSound", "PlaySoundOnly", "PlayMusic", "PlayMusicNow"}},
    {ContentKind::Sound, 1, {"PlayOn"}},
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

constexpr std::string_view ListFile = "NamesInCode.cpp";

// The functions that read a blueprint's tag as a number, and which of their arguments names it.
constexpr std::pair<std::string_view, int> NumberReaders[] = {{"GetFloatTag", 0}, {"GetIntTag", 0}, {"VectorTag", 1}};

// A tag's name put together in the code is left to the data check, which holds each name the data gives.
bool ReadsNumberTag(const StringLiteral& literal) {
    return !literal.Continued && !literal.Appended &&
           std::ranges::count(NumberReaders, std::pair<std::string_view, int>(literal.Callee, literal.Argument)) > 0;
}

// "Folder/name", with nothing in it that a sentence would have.
bool IsPath(std::string_view text) {
    const auto fits = [](unsigned char c) { return std::isalnum(c) || engine::Contains("_/ *", std::string(1, c)); };
    return engine::Contains(text, "/") && std::isalpha(text[0]) && !engine::Contains(text, " /") &&
           !engine::Contains(text, "/ ") && std::ranges::all_of(text, fits);
}

// Besides the calls of the table, those of every function that the sources give a parameter for a sound.
using SoundParameters = std::set<SoundParameter>;

std::string ReadSource(const std::filesystem::path& file) {
    std::stringstream source;
    source << std::ifstream(file).rdbuf();
    return std::move(source).str();
}

std::optional<ContentKind> KindNamedBy(const StringLiteral& literal, const std::string& name,
                                       const SoundParameters& sounds) {
    if (name.empty() || name == "!silent" || literal.Compared) return std::nullopt;
    if (literal.Callee == "Error" || literal.Callee == "Warning" || literal.Callee == "Info") return std::nullopt;
    if (IsSpriteName(name)) return ContentKind::Sprite;
    if (literal.Target.ends_with("Sound")) return ContentKind::Sound;
    if (sounds.contains({literal.Callee, literal.Argument})) return ContentKind::Sound;
    for (const NamingArgument& naming : NamingArguments) {
        if (naming.Argument == literal.Argument && std::ranges::count(naming.Callees, literal.Callee))
            return naming.Kind;
    }
    if (IsPath(name)) return std::islower(name[0]) ? ContentKind::Animation : ContentKind::Resource;
    return std::nullopt;
}

void RequireNamesInFile(Ledger& ledger, const Ledger& computed, const SoundParameters& sounds,
                        const std::filesystem::path& file, NamesFoundInCode& found) {
    for (const StringLiteral& literal : FindStringLiterals(ReadSource(file))) {
        if (ReadsNumberTag(literal) && !RangesTag(literal.Text)) {
            Log::Error("{}:{}: the tag \"{}\" is read as a number, but NumbersInData.cpp gives it no range: add one",
                       file.string(), literal.Line, literal.Text);
        }
        // Items travel in text such as "Equipment:Pitchfork".
        for (const std::string& word : engine::Split(literal.Text, ':')) ledger.Mention(word);

        const std::string name = engine::ReplaceAll(literal.Text, "{}", "*") + (literal.Continued ? "*" : "");
        const bool wholeFolder = name.ends_with("/") || name.ends_with("/*") || name.ends_with(",*");
        if (const auto kind = KindNamedBy(literal, name, sounds);
            kind && !wholeFolder && !computed.IsStem(*kind, name)) {
            const std::string where = fmt::format("{}:{}", file.string(), literal.Line);
            if (ledger.Require(*kind, name, where) && !engine::Contains(name, "*"))
                found.try_emplace({*kind, name}, where);
        }
    }
}

}  // namespace

NamesFoundInCode RequireNamesInCode(Ledger& ledger, const std::filesystem::path& sourceFolder) {
    if (!std::filesystem::is_directory(sourceFolder / "core")) {
        throw engine::Error("The game's sources are not in \"{}\": see --sources", sourceFolder.string());
    }
    // Only the stems of computed names may stand alone; any other half of a name is a slip.
    const Ledger computed = ledger;
    std::vector<std::filesystem::path> files;
    SoundParameters sounds;
    for (const auto& file : std::filesystem::recursive_directory_iterator(sourceFolder)) {
        // The game's list of them, and of the names put together, name nothing of their own.
        const bool list = file.path().lexically_relative(sourceFolder).replace_extension() == "NamesInCode";
        if (!file.is_regular_file() || list) continue;
        files.push_back(file.path());
        for (SoundParameter& parameter : FindSoundParameters(ReadSource(file.path()))) sounds.insert(parameter);
    }
    NamesFoundInCode found;
    for (const auto& file : files) RequireNamesInFile(ledger, computed, sounds, file, found);
    return found;
}

void CheckTheGamesList(const NamesFoundInCode& found, std::span<const CodeName> list) {
    std::set<std::pair<ContentKind, std::string>> listed;
    for (const auto& [kind, name] : list) {
        listed.emplace(kind, name);
        if (!found.contains({kind, std::string(name)})) {
            Log::Error("{} lists the {} \"{}\", which no code asks for: take it out", ListFile, NameOf(kind), name);
        }
    }
    for (const auto& [named, where] : found) {
        if (listed.contains(named)) continue;
        std::string kind(NameOf(named.first));
        kind[0] = static_cast<char>(std::toupper(kind[0]));
        Log::Error("{}: {} does not list the {} \"{}\": add {{{}, \"{}\"}},", where, ListFile, NameOf(named.first),
                   named.second, kind, named.second);
    }
}

}  // namespace QuillonAdventures::Playtest
