#include <algorithm>

#include "core/Actor.h"
#include "core/blueprints/ActorBlueprint.h"
#include "dungeon/run/AdventureController.h"
#include "dungeon/run/Combat.h"
#include "engine/render/Sprite.h"
#include "presentation/Skeleton.h"
#include "presentation/SpriteManager.h"

namespace QuillonAdventures {
namespace {

constexpr float FoeBarWidth = 49, FoeBarMiddleWidth = 41, FoeBarLeft = -24;

float FoeBarHeight(const Actor& actor) { return -16.0f - actor.GetBlueprint().GetIntTag("YCellOffset"); }

// Shows a sprite on a named bone that does not turn with the actor, making the bone if need be.
engine::Sprite& Pin(const Actor& actor, std::string_view name, std::string_view sprite, Vector3 offset) {
    Skeleton& skeleton = actor.GetSkeleton();
    Bone* bone = skeleton.GetNamedBone(name);
    if (bone) {
        SpriteManager::SetSprite(bone->BoneObject, sprite);
    } else {
        bone = skeleton.AddNamedBone(name, SpriteManager::CreateSprite(sprite, engine::Anchor::MiddleCenter), false);
        bone->bFlippable = false;
    }
    bone->SetOffset(offset);
    return bone->BoneObject.Require<engine::Sprite>();
}

}  // namespace

void Combat::UpdateHearts() {
    if (!Created_ || ParentObject().Dead) return;
    if (IsPlayer()) {
        DrawStoneHearts();
    } else if (!ParentObject().HasTag("NoCombatHearts")) {
        DrawHealthBar();
    }
}

// One heart for every two points, in a row under the hero.
void Combat::DrawStoneHearts() {
    constexpr int Spacing = 17;
    const Actor& hero = ParentObject();
    // The hero is made as any other fighter, and so begins with a bar.
    for (const std::string& name : hero.GetSkeleton().NamedBones.Keys()) {
        if (name.starts_with("Health") || name.starts_with("Stone_Heart")) hero.GetSkeleton().DestroyNamedBone(name);
    }
    int x = StoneHealth_ == 1 ? 0 : Spacing / 2 - StoneHealth_ / 2 * Spacing / 2;
    for (int left = StoneHealth_; left > 0; left -= 2, x += Spacing) {
        const char* sprite = left == 1 ? "AdventureUIAtlas1,StoneHeartHalf" : "AdventureUIAtlas1,StoneHeart";
        Pin(hero, "Stone_Heart" + std::to_string(left), sprite, {x, -24, -5});
    }
}

void Combat::DrawHealthBar() {
    const Actor& self = ParentObject();
    const float y = FoeBarHeight(self);
    const float share = MaxHealth_ > 0 ? engine::Clamp01(static_cast<float>(Health_) / MaxHealth_) : 1;
    Pin(self, "HealthBackground", "AdventureUIAtlas1,monster_health_bg", {0, y, 0});
    Pin(self, "HealthLeft", "AdventureUIAtlas1,monster_health_fill_end", {FoeBarLeft, y, -1});
    Pin(self, "HealthRight", share == 1 ? "AdventureUIAtlas1,monster_health_fill_end_right" : "BaseAtlas1,Blank",
        {23, y, -1});
    Pin(self, "HealthMid", "AdventureUIAtlas1,monster_health_fill_middle", {(share - 1) * FoeBarMiddleWidth / 2, y, -1})
        .SetWidth(share * FoeBarMiddleWidth);
}

// Keeps the tick on a monster's bar where one average blow of the hero would reach.
void Combat::Update() {
    const AdventureController* run = AdventureController::Controller();
    const Actor& self = ParentObject();
    if (!run || IsPlayer() || self.Dead || MaxHealth_ < 1) return;
    const int low = run->GetDisplayLowerDamage(), high = run->GetDisplayUpperDamage();
    if (low == LastLowDamage_ && high == LastHighDamage_) return;
    LastLowDamage_ = low;
    LastHighDamage_ = high;
    if (self.HasTag("NoCombatHearts")) return;

    const float reach = std::min((low + high) / 2.0f * FoeBarWidth / MaxHealth_, FoeBarWidth);
    Pin(self, "DamageTick", "AdventureUIAtlas1,damagetick", {FoeBarLeft + reach, FoeBarHeight(self) + 2, -1.1f});
}

}  // namespace QuillonAdventures
