/*
 * Shows named arrows, with a flag per arrow to tell whether it is up and a scene-wide map from its
 * name to its shell. Show creates the arrow on the first call and only moves it on later ones,
 * until Remove clears the flag.
 */
#include "story/TutorialArrow.h"

#include "core/Actor.h"
#include "core/ActorShell.h"
#include "core/FlagManager.h"
#include "core/blueprints/ActorFactory.h"

namespace QuillonAdventures::TutorialArrow {
namespace {

SceneLocal<OrderedMap<engine::Object>> arrowShells;

std::string FlagOf(std::string_view flags, std::string_view name) { return fmt::format("{}{}", flags, name); }

}  // namespace

bool IsShown(std::string_view name, std::string_view flags) { return FlagManager::GetFlag(FlagOf(flags, name)); }

void Show(std::string_view name, Vector3 position, Pointing pointing, std::string_view flags) {
    if (!IsShown(name, flags)) {
        FlagManager::SetFlag(FlagOf(flags, name), true);
        if (Actor* arrow = ActorFactory::CreateObject("YellowTutorialArrow")) {
            const engine::Object shell = (*arrowShells)[name] = arrow->GetShell();
            shell.SetName(name);
            // The direction is applied at creation only; to turn an arrow that is already up,
            // remove it and show it again.
            if (pointing == Pointing::UpRight) shell.Require<ActorShell>().HFlip();
        }
    }
    if (const engine::Object shell = arrowShells->Get(name)) shell.SetPosition(position);
}

void Remove(std::string_view name, std::string_view flags) {
    if (!IsShown(name, flags)) return;
    arrowShells->Get(name).Destroy();
    FlagManager::UnsetFlag(FlagOf(flags, name));
}

}  // namespace QuillonAdventures::TutorialArrow
