// The stage curtains of the ViewEffects, which hide every change of scene.

#include "core/Actor.h"
#include "core/blueprints/ActorFactory.h"
#include "engine/base/Time.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Camera.h"
#include "presentation/AssetManager.h"
#include "presentation/Skeleton.h"
#include "presentation/SpriteManager.h"
#include "presentation/ViewEffects.h"
#include "presentation/animation/SpriterAnimationBone.h"

namespace QuillonAdventures::ViewEffects {
namespace {

enum class CurtainSide { Left, Right };

void PlayCurtain(CurtainSide side, const std::string& animation, float delay, Action after = {}) {
    constexpr float drawnForAspect = 4.0f / 3;
    constexpr float nextFrame = 1e-4f;

    Actor* half = ActorFactory::CreateActor("FreezeIdleObject");
    if (!half) return engine::RunOnce(after);
    half->SetPosition(engine::Camera::Interface().Owner().Position() + Vector3(0, 2, 1));

    Skeleton& skeleton = half->GetSkeleton();
    skeleton.ImageRemap = AssetManager::GetCurtainRemap();
    if (side == CurtainSide::Right) skeleton.SetFlip(SkeletonAnimationFlipSetting::Flipped);

    // A finished curtain hangs for one more frame, or the old scene would flash up before the new one loads.
    SpriterAnimationBone* cloth = half->PlaySpriterAnimation(animation, [half, after]() mutable {
        half->After(engine::Time::Delta() + nextFrame, [half] { half->Destroy(); });
        engine::RunOnce(after);
    });
    cloth->BoneObject.SetLocalScale({engine::Screen::Width() / engine::Screen::Height() / drawnForAspect, 1, 1});
    cloth->Delay = delay;
}

// Once open, the curtains are not wanted again until the scene ends.
void LetGoOfCurtains() {
    SpriteManager::LetGoOfPages("CurtainAtlas");
    if (AssetManager::Lowres()) SpriteManager::LetGoOfPages("CurtainAtlasLow");
}

}  // namespace

void CloseCurtains(Action after) {
    PlayCurtain(CurtainSide::Left, AssetManager::GetCurtainCloseAnimation(), 0, std::move(after));
    PlayCurtain(CurtainSide::Right, AssetManager::GetCurtainCloseAnimation(), 0);
}

// The loading screen, which the closed curtains show until the scene is set up, is over by then.
void OpenCurtains(float delay) {
    if (engine::Texture* loading = engine::Texture::Find("Animations/loading screen/curtains_drawn")) loading->LetGo();
    PlayCurtain(CurtainSide::Left, AssetManager::GetCurtainOpenAnimation(), delay, LetGoOfCurtains);
    PlayCurtain(CurtainSide::Right, AssetManager::GetCurtainOpenAnimation(), delay);
}

}  // namespace QuillonAdventures::ViewEffects
