#include "presentation/animation/SpriterAnimationManager.h"

#include <filesystem>
#include <unordered_set>

#include "engine/storage/Resources.h"
#include "presentation/animation/SpriterAnimationBone.h"

namespace QuillonAdventures::SpriterAnimationManager {
namespace {

engine::StringMap<SpriterAnimation> loaded;

SpriterAnimation ReadAnimation(std::string_view id, std::string xml) {
    SpriterAnimation animation = ParseAnimation(id, std::move(xml));
    if (id == "chatarrow/dialog_arrow") animation.CollideCommand = "TapCommand-DialogArrowTap";
    return animation;
}

SpriterAnimation LoadAnimation(std::string_view id) {
    std::optional<std::string> xml = engine::Resources::LoadText(fmt::format("Animations/{}", id));
    if (!xml) Log::Error("Could not load Animations/{}", id);
    return ReadAnimation(id, std::move(xml).value_or("<spriter_data/>"));
}

}  // namespace

const SpriterAnimation& GetAnimation(std::string_view id) {
    if (const auto known = loaded.find(id); known != loaded.end()) return known->second;
    return loaded.emplace(id, LoadAnimation(id)).first->second;
}

std::vector<std::string> ManifestIds() {
    const std::optional<std::string> manifest = engine::Resources::LoadText("Animations/animationmanifest");
    if (!manifest) throw engine::Error("Could not load Animations/animationmanifest");
    return engine::SplitNonEmpty(*manifest, '\n');
}

void CheckAnimations() {
    constexpr std::string_view Manifest = "Animations/animationmanifest.txt";
    const std::vector<std::string> ids = ManifestIds();
    if (ids.empty()) throw engine::Error("{} is empty", Manifest);
    for (std::size_t line = 0; line < ids.size(); ++line) {
        std::optional<std::string> xml = engine::Resources::LoadText(fmt::format("Animations/{}", ids[line]));
        if (!xml) throw engine::Error("{}, line {}: there is no animation \"{}\"", Manifest, line + 1, ids[line]);
        // Play would read it again at once, so what is read is kept, but for one that is there already.
        SpriterAnimation animation = ReadAnimation(ids[line], std::move(*xml));
        if (!loaded.contains(ids[line])) loaded.emplace(ids[line], std::move(animation));
    }
    // A manifest cut short at the end of a line lists fewer animations than there are.
    const std::filesystem::path folder = engine::Resources::Folder() / "Animations";
    const std::unordered_set<std::string, engine::StringHash, std::equal_to<>> listed(ids.begin(), ids.end());
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::filesystem::path inside = entry.path().lexically_relative(folder);
        if (inside.extension() != ".xml") continue;
        const std::string id = std::filesystem::path(inside).replace_extension().generic_string();
        if (!listed.contains(id)) throw engine::Error("{} does not list Animations/{}.xml", Manifest, id);
    }
}

void LoadAllAnimations() {
    for (const std::string& id : ManifestIds()) engine::Guarded("error loading animation: ", [&] { GetAnimation(id); });
}

void Init() { SpriterAnimationBone::EndAll(); }

}  // namespace QuillonAdventures::SpriterAnimationManager
