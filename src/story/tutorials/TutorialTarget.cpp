/*
 * Brings the arrow into line with the screen in each frame, with the named bone on the building's
 * skeleton as the sole record of whether it exists. Unregister removes the bone too, so the arrow
 * does not outlive the part.
 */
#include "core/Actor.h"
#include "core/IPart.h"
#include "core/blueprints/ActorFactory.h"
#include "engine/tween/Tween.h"
#include "presentation/Skeleton.h"
#include "ui/framework/PieMenu.h"
#include "ui/framework/ViewManager.h"

namespace QuillonAdventures {

// Hangs a bobbing arrow over a building, while nothing covers the town.
class TutorialTarget : public IPart {
public:
    void Unregister(Actor& owner) override { owner.GetSkeleton().DestroyNamedBone(ArrowBone); }

    void Update() override {
        Skeleton& skeleton = ParentObject().GetSkeleton();
        if (!ViewManager::Manager->IsCurrent("Town") || PieMenuManager::Instance().bActive()) {
            skeleton.DestroyNamedBone(ArrowBone);
        } else if (const Bone* arrow = skeleton.GetNamedBone(ArrowBone)) {
            // A new punch starts only when the last has ended, so the bobs follow one another
            // instead of piling up.
            if (!engine::Tween::IsRunning(arrow->BoneObject))
                engine::Tween::PunchPosition(arrow->BoneObject, {0, 32, 0}, 0.75f);
        } else if (Actor* made = ActorFactory::CreateObject("YellowTutorialArrow")) {
            skeleton.AddNamedBone(ArrowBone, made->GetShell())->SetOffset({0, 64, -10});
        }
    }

private:
    static constexpr std::string_view ArrowBone = "TutorialTarget";
};

REGISTER_PART(TutorialTarget);

}  // namespace QuillonAdventures
