/*
 * Sorts items by their blueprint tags and puts dressed, animated dolls on cards. NewDressedDoll
 * swaps sprites of an animation, hangs the result from the card's face and adds a component that
 * copies the face's state to the doll in each late update. TurnCardOver rotates a face, which such
 * a doll then follows.
 */
#include "ui/town/CardPieces.h"

#include "core/blueprints/ActorFactory.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "presentation/animation/SpriterAnimationBone.h"
#include "presentation/animation/SpriterAnimationManager.h"

namespace QuillonAdventures {
namespace {

// A shell only carries its animation about. This makes the doll shrink, turn, vanish and be cut off with its card
// as well.
class DollOnCard final : public engine::Component {
public:
    DollOnCard(SpriterAnimationBone& doll, float scale) : doll_(doll), scale_(scale) {}

    void LateUpdate() override {
        const engine::Object shell = Owner();
        // A point at the scale, taken to world space, carries the card's size and turn: with scale
        // 0.5 on a card of size 1 turned 60 degrees, x is 0.25 and y stays 0.5. Past 90 degrees x
        // is negative, which hides the doll on the card's back.
        const Vector3 size = shell.ToWorld({scale_, scale_, 0}) - shell.Position();
        const engine::Drawable& card = shell.Parent().Require<engine::Drawable>();
        const bool shown = size.x > 0 && card.Alpha() > 0;
        if (shown) doll_.BoneObject.SetLocalScale({size.x, size.y, 1});
        doll_.SetVisible(shown);
        for (engine::Drawable* piece : doll_.BoneObject.DrawablesInTree()) piece->Clip = card.Clip;
    }

private:
    SpriterAnimationBone& doll_;
    float scale_;
};

}  // namespace

const ActorBlueprint& ItemBlueprint(std::string_view item) {
    if (const ActorBlueprint* blueprint = ActorFactory::FindBlueprint(item)) return *blueprint;
    throw engine::Error("There is no item \"{}\"", item);
}

ItemKind KindOf(const ActorBlueprint& item) {
    // The first tag found wins, so an item tagged both accessory and armour is an accessory, as is
    // one with none of the tags.
    if (item.HasTag("IsAccessory")) return ItemKind::Accessory;
    if (item.HasTag("IsConsumable")) return ItemKind::Consumable;
    if (item.HasTag("IsArmor")) return ItemKind::Armor;
    return item.HasTag("IsWeapon") ? ItemKind::Weapon : ItemKind::Accessory;
}

bool IsFlask(const ActorBlueprint& item) {
    return KindOf(item) == ItemKind::Consumable || item.Name == "Accessory_AlchemistsVial";
}

Vector2 CardOffsetOf(const ActorBlueprint& item) {
    const auto pieces = engine::Split(item.GetTag("CardOffset"), ',');
    // "12,-8" gives (12, -8); a missing or unreadable half drops both numbers, and pieces after
    // the second are ignored.
    if (pieces.size() < 2) return {};
    const auto x = engine::TryParseInt(pieces[0]), y = engine::TryParseInt(pieces[1]);
    return x && y ? Vector2(*x, *y) : Vector2();
}

engine::Object NewDressedDoll(const ActorBlueprint& armor, engine::Object face, float feet, float scale) {
    ImageRemapTable outfit;
    outfit.emplace("DollAtlas,dressing doll_chest_chest_farmer_6", armor.GetTag("DollImage", armor.GetTag("Image")));
    if (armor.HasTag("DollHat")) outfit.emplace("DollAtlas,dressing doll_head_hat_empty", armor.GetTag("DollHat"));
    SpriterAnimationBone* doll =
        SpriterAnimationManager::GetAnimation("dressing doll/doll_idle").CreateBone(std::move(outfit));
    const engine::Object shell = doll->GetShell();
    // The parent comes first, since DollOnCard reads a Drawable from it.
    shell.SetParent(face, {0, feet, -10});
    shell.Add<DollOnCard>(*doll, scale);
    return shell;
}

void TurnCardOver(engine::Object face) {
    // The turn is relative: begun at 70 degrees it would stop at 250, not on a face.
    engine::Tween::Finish(face);
    engine::Tween::RotateBy(face, {0, 180, 0}, 0.5f);
}

}  // namespace QuillonAdventures
