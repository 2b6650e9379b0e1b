/*
 * Plays the short visual effects and sounds that abilities, potions and scrolls have in common.
 * The simplest ones start a one-off animation on a cell, with an offset and sometimes a delay;
 * others send sprites to the hero, throw shards or scale an actor's skeleton. None of them changes
 * health, turns or positions, so callers do that themselves. The last functions change the sprite
 * on the dungeon's Wait button, which keeps it until another is set.
 */
#include "heroes/common/Flourishes.h"

#include "core/Rules.h"
#include "dungeon/run/AdventureController.h"
#include "engine/render/Text.h"
#include "engine/tween/Tween.h"
#include "heroes/common/Hero.h"
#include "presentation/AssetManager.h"
#include "presentation/ParticleManager.h"
#include "presentation/Skeleton.h"
#include "presentation/SoundManager.h"
#include "presentation/SpriteManager.h"
#include "ui/framework/ViewManager.h"

namespace QuillonAdventures::Flourish {

void SmokePuff(const Cell& cell) { cell.PlayOneoffAnimation("dararazoz/smoke_puff", 0, {0, -24, -100}); }

// An actor that is not placed on a cell still makes the sound, but there is nowhere to show the
// smoke.
void Poof(const Actor& actor) {
    actor.PlaySound("poof");
    if (actor.CurrentCell()) SmokePuff(*actor.CurrentCell());
}

void CriticalHit(const Cell& cell, float delay) { cell.PlayOneoffAnimation("spells/critical_hit", delay, {0, 0, -10}); }

void GroundIce(const Cell& cell, float delay) { cell.PlayOneoffAnimation("spells/groundice", delay, {0, 0, -50}); }

void TeleportFlash(const Cell& cell) { cell.PlayOneoffAnimation("dararazoz/wizard_teleport", 0, {0, -54, -100}); }

void GrowIn(const Actor& actor, float seconds) {
    const engine::Object root = actor.GetSkeleton().SkeletonRoot();
    // Whatever tween still runs on the root is finished first, so that two of them do not work on
    // the same scale. The depth scale starts at 1, so only width and height grow.
    engine::Tween::Finish(root);
    engine::Tween::ScaleFrom(root, {0, 0, 1}, seconds);
}

void SendToHero(const Cell& from, std::string_view sprite, std::string_view sound, std::string_view extraData,
                Color color) {
    ParticleManager::AddSpliner(sprite, {from.Center.x, from.Center.y + 32, 5}, sound, 1, extraData, color);
}

void DrawLifeFrom(const Cell& cell, Color color) {
    constexpr const char* Drops[] = {"BaseAtlas1,splat1grey", "BaseAtlas1,splat2grey", "BaseAtlas1,splat3grey"};
    // Each of the four drops picks its picture separately, so pictures may repeat. The empty sound
    // and extra data make them plain decoration.
    for (int i = 0; i < 4; ++i) SendToHero(cell, Rules::Pick(Drops), "", "", color);
}

void IceChips(const Cell& cell) {
    SoundManager::PlaySound("Shatter");
    for (const char* shard :
         {"AdventureUIAtlas1,iceshard1", "AdventureUIAtlas1,iceshard2", "AdventureUIAtlas1,iceshard3"}) {
        // Angle, speed and spin are rolled anew for each shard, so the three fly apart. The angles
        // spread evenly to both sides of 90.
        const float angle = Rules::Random(45, 135);
        const float speed = Rules::Random(200, 500);
        const float spin = Rules::Random(1, 720);
        ParticleManager::AddProjectile(shard, cell.Center - Vector3(0, 0, 300), angle, speed, {0, -800, 0}, 1, spin, 1);
    }
}

// The points keep the order of the cells, so the caller's list decides the path of the bolt. An
// empty list gives no points.
std::vector<Vector3> BoltPoints(const CellList& cells, float depth) {
    std::vector<Vector3> points;
    for (const Cell* cell : cells) points.push_back(cell->Center + Vector3(0, 18, -depth));
    return points;
}

void ShowCounter(Actor& actor, const std::string& name, Vector3 offset, int count, float scale) {
    Skeleton& skeleton = actor.GetSkeleton();
    Bone* label = skeleton.GetNamedBone(name);
    // Offset and scale count only when the label is first made. Later calls with the same name
    // find the bone and change nothing but its number.
    if (!label) {
        label = skeleton.AddNamedBone(name, AssetManager::TinyFontInstance());
        label->bFlippable = false;
        label->SetOffset(offset);
        label->BoneObject.SetLocalScale({scale, scale, 1});
    }
    label->BoneObject.Require<engine::Text>().SetText(std::to_string(count));
}

// The face is looked up on each call and not kept, because the Dungeon view can be recreated
// during a run, as the identity crisis potion does.
engine::Object WaitButtonFace() { return (*Hero::Dungeon().Views)["Dungeon"]["Wait"].Element("ButtonFace"); }

void ShowOnWaitButton(const std::string& sprite) { SpriteManager::SetSprite(WaitButtonFace(), sprite); }

void ResetWaitButton() { ShowOnWaitButton("AdventureUIAtlas1,button_wait"); }

}  // namespace QuillonAdventures::Flourish
