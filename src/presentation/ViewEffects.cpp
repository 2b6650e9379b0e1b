// The effects that happen to actors and cameras. Texts are in ViewTexts.cpp and the curtains in Curtains.cpp.

#include "presentation/ViewEffects.h"

#include "core/Actor.h"
#include "core/Rules.h"
#include "dungeon/map/Cell.h"
#include "dungeon/run/ActorPhysics.h"
#include "engine/scene/Camera.h"
#include "engine/tween/Tween.h"
#include "presentation/Skeleton.h"
#include "presentation/SoundManager.h"
#include "presentation/effects/Murderboat.h"
#include "ui/framework/ViewManager.h"

namespace QuillonAdventures::ViewEffects {
namespace {

// What one splatter passes on to the cell: how many droplets, and their life and speed. The slime
// and web effects build theirs in place.
struct Spray {
    int Droplets;
    float Life;
    float Speed;
};

constexpr Spray Gush{70, 1.5f, 1.5f};
constexpr Spray Spurt{12, 1.5f, 1.5f};

// The tag holds red, green and blue split by commas, so "0.2,0.8,0.1" gives a green. Two or four
// parts throw, no tag means dark red, and the alpha is 1 either way.
Color BloodColor(const Actor& actor) {
    if (!actor.HasTag("BloodColor")) return {0.722f, 0.074f, 0.203f, 1};
    const std::vector<std::string> rgb = engine::Split(actor.GetTag("BloodColor"), ',');
    if (rgb.size() != 3) throw engine::Error("The BloodColor of {} needs three numbers", actor.Blueprint);
    return {engine::ParseFloat(rgb[0]), engine::ParseFloat(rgb[1]), engine::ParseFloat(rgb[2]), 1};
}

// The droplets belong to the cell, so an actor that stands in none sheds nothing.
void Splatter(const Actor& actor, Color color, Spray spray) {
    const Cell* cell = actor.CurrentCell();
    if (cell) cell->Bloodsplatter(color, spray.Droplets, spray.Life, spray.Speed, "droplet");
}

// The body may already have been taken, in which case there is nothing to fling and the call does
// nothing.
void CutLoose(const Actor& actor, Murderboat::Style style, float life) {
    if (Bone* body = actor.GetSkeleton().TakeBody()) body->BoneObject.Add<Murderboat>(*body, style, life);
}

}  // namespace

void Bloodsplatter(Actor& actor) { Splatter(actor, BloodColor(actor), Gush); }

void Websplatter(Actor& actor) { Splatter(actor, Colors::White, {10, 1, 1.5f}); }

void SlimeSplatter(Actor& actor, Color color, int amount) { Splatter(actor, color, {amount, 1, 1.25f}); }

void Murder(Actor& actor, bool bloodOnly) {
    const std::string style = actor.GetTag("Murderstyle");
    // Just the exact value "Splatter" brings the 70 droplets of a Gush; any other style gets the
    // 12 of a Spurt. The flight below reads the same tag, but asks for "Doorway".
    Splatter(actor, BloodColor(actor), style == "Splatter" ? Gush : Spurt);
    if (!bloodOnly) CutLoose(actor, style == "Doorway" ? Murderboat::Style::Doorway : Murderboat::Style::Flung, 0.35f);
}

void Doorway(Actor& actor) {
    SoundManager::PlaySound("Door");
    actor.pPhysics()->HurryWalk();
    CutLoose(actor, Murderboat::Style::Doorway, 1);
    actor.GetSkeleton().DestroyNamedBone("ExtraBone1");
}

void ShakeView() {
    // A game that has no such setting counts as 1, so the view shakes until a 0 is stored.
    if (Rules::GetGamestateInt("EnableShake", 1) == 0) return;
    engine::Tween::PunchRotation(engine::Camera::Main().Owner(), {0, 0, 20}, 0.45f);
}

void ShakeCompass() {
    if (Actor* hero = IPart::Player())
        hero->PlayOneoffOverlayAnimation("hour glass/hourglass_turning", 0, {0, 96, -20});

    const ViewManager* views = ViewManager::Manager;
    // The hero's overlay above plays whether or not there is a button to shake. The view and its
    // child are tested before they are fetched, since the dungeon screen may not be up.
    if (!views || !views->HasView("Dungeon")) return;
    const View& dungeon = (*views)["Dungeon"];
    if (!dungeon.HasChild("Wait")) return;
    engine::Tween::PunchRotation(dungeon.Child<ViewControl>("Wait").Element("ButtonFace"), {0, 0, 25}, 0.5f);
}

}  // namespace QuillonAdventures::ViewEffects
