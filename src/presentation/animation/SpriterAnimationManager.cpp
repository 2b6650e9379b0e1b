/*
 * Keeps one map of parsed animations by id for the whole run and fills it in two ways.
 * GetAnimation parses an id when it is first asked for, which LoadAllAnimations does for the whole
 * manifest. CheckAnimations instead parses every listed animation afresh, looks up its sprites in
 * the atlas indexes, stores what the map does not have yet, and then walks the folder for files
 * that the manifest leaves out. Both ways go through ReadAnimation, so what they keep is the same.
 */
#include "presentation/animation/SpriterAnimationManager.h"

#include <algorithm>
#include <filesystem>
#include <unordered_set>

#include "engine/render/Atlas.h"
#include "engine/storage/Resources.h"
#include "presentation/animation/SpriterAnimationBone.h"

namespace QuillonAdventures::SpriterAnimationManager {
namespace {

// GetAnimation hands out references into this map, so entries must stay in place as it grows, and
// nothing here erases or replaces one.
engine::StringMap<SpriterAnimation> loaded;

// For messages only: the loader is given the same path without the extension.
constexpr std::string_view Manifest = "Animations/animationmanifest.txt";

// Each animation that the manifest lists, one a line, with its line.
std::vector<std::pair<int, std::string>> ListedIds() {
    const std::optional<std::string> manifest =
        engine::Resources::LoadText("Animations/animationmanifest", engine::Files::Kind::Animation);
    if (!manifest) throw engine::Error("Could not load Animations/animationmanifest");
    std::vector<std::pair<int, std::string>> ids;
    std::string_view unread = engine::WithoutByteOrderMark(*manifest);
    // Blank lines are skipped but still counted, so that a message gives the line an editor shows:
    // "a", "", "b" gives (1, a) and (3, b).
    for (int line = 1; !unread.empty(); ++line) {
        if (const std::string_view id = engine::TakeLine(unread); !id.empty()) ids.emplace_back(line, id);
    }
    return ids;
}

// The sprites of the atlases that animations name, as their files are now, without their pages, for the check.
class SpriteNames {
public:
    // Looks for the part between the first comma and the second in the atlas named before the
    // first: "Hero,walk,2" seeks "walk" in _Atlases/Hero. A name without a comma has no atlas and
    // fails.
    bool Has(std::string_view spriteName) {
        const std::size_t comma = spriteName.find(',');
        if (comma == spriteName.npos) return false;
        const std::string_view atlas = spriteName.substr(0, comma), rest = spriteName.substr(comma + 1);
        auto found = atlases_.find(atlas);
        if (found == atlases_.end()) {
            // A null index is stored too, so an atlas that cannot be read is tried once and then
            // fails each of its sprites.
            found = atlases_.emplace(atlas, engine::Atlas::ReadIndex(fmt::format("_Atlases/{}", atlas))).first;
        }
        return found->second && found->second->IndexOf(rest.substr(0, rest.find(','))) >= 0;
    }

private:
    engine::StringMap<const engine::Atlas*> atlases_;
};

SpriterAnimation ReadAnimation(std::string_view id, std::string xml) {
    SpriterAnimation animation = ParseAnimation(id, std::move(xml));
    if (id == "chatarrow/dialog_arrow") animation.CollideCommand = "TapCommand-DialogArrowTap";
    return animation;
}

SpriterAnimation LoadAnimation(std::string_view id) {
    std::optional<std::string> xml =
        engine::Resources::LoadText(fmt::format("Animations/{}", id), engine::Files::Kind::Animation);
    if (!xml) Log::Error("Could not load Animations/{}", id);
    // The empty root parses into an animation without files or keys. GetAnimation keeps that, so a
    // missing file is logged once and not at each request.
    return ReadAnimation(id, std::move(xml).value_or("<spriter_data/>"));
}

// The file is read again for its line, which only a fault needs.
[[noreturn]] void ThrowUnknownSprite(std::string_view id, const SpriterFile& file) {
    const std::string xml =
        engine::Resources::LoadText(fmt::format("Animations/{}", id), engine::Files::Kind::Animation).value_or("");
    // Without a match, find gives npos and the whole text is counted, so the message then names
    // the last line.
    const std::string_view before = std::string_view(xml).substr(0, xml.find(fmt::format("name=\"{}\"", file.Name)));
    throw engine::Error("Animations/{}.xml, line {}: <file name=\"{}\">: there is no sprite {}", id,
                        std::ranges::count(before, '\n') + 1, engine::Printable(file.Name),
                        engine::Printable(file.SpriterManagerID));
}

}  // namespace

const SpriterAnimation& GetAnimation(std::string_view id) {
    if (const auto known = loaded.find(id); known != loaded.end()) return known->second;
    // When parsing throws, nothing has been stored yet, and the next request reads the file again.
    return loaded.emplace(id, LoadAnimation(id)).first->second;
}

std::vector<std::string> ManifestIds() {
    std::vector<std::string> ids;
    for (auto& [line, id] : ListedIds()) ids.push_back(std::move(id));
    return ids;
}

void CheckAnimations() {
    const std::vector<std::pair<int, std::string>> listed = ListedIds();
    if (listed.empty()) throw engine::Error("{} is empty", Manifest);
    SpriteNames sprites;
    for (const auto& [line, id] : listed) {
        std::optional<std::string> xml =
            engine::Resources::LoadText(fmt::format("Animations/{}", id), engine::Files::Kind::Animation);
        if (!xml)
            throw engine::Error("{}, line {}: there is no animation \"{}\"", Manifest, line, engine::Printable(id));
        // Play would read it again at once, so what is read is kept, but for one that is there already.
        SpriterAnimation animation = ReadAnimation(id, std::move(*xml));
        // The sprites are checked before the animation is stored, so one with an unknown sprite
        // does not enter the map here.
        for (const SpriterFile& file : animation.Files) {
            if (!sprites.Has(file.SpriterManagerID)) ThrowUnknownSprite(id, file);
        }
        // An entry already there stays, since callers may hold references to it; the fresh copy
        // has then served the check alone.
        if (!loaded.contains(id)) loaded.emplace(id, std::move(animation));
    }
    // A manifest cut short at the end of a line lists fewer animations than there are.
    const std::filesystem::path folder = engine::Resources::Folder() / "Animations";
    std::unordered_set<std::string, engine::StringHash, std::equal_to<>> ids;
    for (const auto& [line, id] : listed) ids.insert(id);
    // A folder in there that cannot be read is one message, as a file would be.
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::filesystem::path inside = entry->path().lexically_relative(folder);
        if (inside.extension() != ".xml") continue;
        // Builds the id as the manifest writes it, with forward slashes on every platform:
        // boss/idle.xml becomes "boss/idle".
        const std::string id = std::filesystem::path(inside).replace_extension().generic_string();
        if (!ids.contains(id)) throw engine::Error("{} does not list Animations/{}.xml", Manifest, id);
    }
    if (error) throw engine::Error("The folder {} cannot be read whole: {}", folder.string(), error.message());
}

void LoadAllAnimations() {
    for (const std::string& id : ManifestIds()) engine::Guarded("error loading animation: ", [&] { GetAnimation(id); });
}

void Init() { SpriterAnimationBone::EndAll(); }

}  // namespace QuillonAdventures::SpriterAnimationManager
