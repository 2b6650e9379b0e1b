#include "presentation/animation/SpriterAnimationManager.h"

#include "engine/storage/Resources.h"
#include "presentation/animation/SpriterAnimationBone.h"

namespace QuillonAdventures::SpriterAnimationManager {
namespace {

SpriterAnimation LoadAnimation(std::string_view id) {
    std::optional<std::string> xml = engine::Resources::LoadText(fmt::format("Animations/{}", id));
    if (!xml) Log::Error("Could not load Animations/{}", id);

    SpriterAnimation animation = ParseAnimation(id, std::move(xml).value_or("<spriter_data/>"));
    if (id == "chatarrow/dialog_arrow") animation.CollideCommand = "TapCommand-DialogArrowTap";
    return animation;
}

}  // namespace

const SpriterAnimation& GetAnimation(std::string_view id) {
    static engine::StringMap<SpriterAnimation> loaded;
    if (const auto known = loaded.find(id); known != loaded.end()) return known->second;
    return loaded.emplace(id, LoadAnimation(id)).first->second;
}

std::vector<std::string> ManifestIds() {
    const std::optional<std::string> manifest = engine::Resources::LoadText("Animations/animationmanifest");
    if (!manifest) throw engine::Error("Could not load Animations/animationmanifest");
    return engine::SplitNonEmpty(*manifest, '\n');
}

void LoadAllAnimations() {
    for (const std::string& id : ManifestIds()) engine::Guarded("error loading animation: ", [&] { GetAnimation(id); });
}

void Init() { SpriterAnimationBone::EndAll(); }

}  // namespace QuillonAdventures::SpriterAnimationManager
