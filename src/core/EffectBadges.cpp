/*
 * Puts up, fills in, spaces out and takes down the marks of effects. Each mark is either a pair of
 * named bones on the carrier's skeleton or an image control on the "Dungeon" view, and nothing
 * here remembers which: later calls find it again by a name built from nEffect. That number must
 * therefore be set before Add and stay the same until Remove.
 */
#include "core/EffectBadges.h"

#include <algorithm>

#include "core/Actor.h"
#include "core/Effect.h"
#include "engine/render/Text.h"
#include "presentation/AssetManager.h"
#include "presentation/Skeleton.h"
#include "presentation/SpriteManager.h"
#include "ui/framework/ViewManager.h"
#include "ui/framework/controls/ViewImage.h"

namespace QuillonAdventures::EffectBadges {
namespace {

// Overhead, from the middle of an icon's slot.
constexpr float IconSpacing = 40;
constexpr Vector3 IconOffset{0, 63, -100};
constexpr Vector3 IconTurnsOffset{12, 62, -102};
constexpr Vector3 ShieldOffset{0, 78, -100};
constexpr float IconTurnsScale = 0.9f;

// On the dungeon screen, from its top left. The images close up as effects end: placed by their ever-growing
// numbers, a long run would push them off the screen.
constexpr float ImageSpacing = 64;
constexpr Vector3 FirstImageOffset{530, -40, -100};
constexpr Vector3 ImageTurnsOffset{-45, -45, -101};

std::string BadgeName(const Effect& effect) { return fmt::format("Effect{}", effect.nEffect); }
std::string TurnsName(const Effect& effect) { return fmt::format("EffectText{}", effect.nEffect); }

// Null while there is no view manager or no such view, so effects can come and go without the
// screen.
View* DungeonScreen() {
    const ViewManager* views = ViewManager::Manager;
    return views && views->HasView("Dungeon") ? &(*views)["Dungeon"] : nullptr;
}

ViewControl* ImageOf(const Effect& effect) {
    const View* screen = DungeonScreen();
    return screen ? screen->Controls().Get(BadgeName(effect)) : nullptr;
}

// Tries the overhead bone first, then the image's text; an empty object means that the effect
// shows no count.
engine::Object TurnsTextOf(const Actor& carrier, const Effect& effect) {
    if (const Bone* turns = carrier.GetSkeleton().GetNamedBone(TurnsName(effect))) return turns->BoneObject;
    const ViewControl* image = ImageOf(effect);
    return image ? image->Elements.Get("Text") : engine::Object{};
}

// Needs the dungeon screen to exist: AddImage is handed it, and Remove has just found a control on
// it. Effects without an image take no slot, so three images stand at x 530, 594 and 658 whatever
// lies between them in the list.
void ArrangeImages(const Actor& hero) {
    Vector3 offset = FirstImageOffset;
    for (const Effect* effect : hero.Effects()) {
        if (ViewControl* image = ImageOf(*effect)) {
            image->Offset = offset;
            offset.x += ImageSpacing;
        }
    }
    DungeonScreen()->InternalLayout();
}

void AddIcon(const Actor& hero, Effect& effect) {
    // Reached with no Icon when bForceDuration is set: the blank sprite still gives the turns a
    // slot to stand in.
    if (effect.Icon.empty()) effect.Icon = "BaseAtlas1,Blank";
    Skeleton& skeleton = hero.GetSkeleton();
    skeleton.AddNamedBone(BadgeName(effect), SpriteManager::CreateSprite(effect.Icon))->bFlippable = false;

    const engine::Object turns = AssetManager::TinyFontInstance();
    skeleton.AddNamedBone(TurnsName(effect), turns)->bFlippable = false;
    turns.SetLocalScale({IconTurnsScale, IconTurnsScale, 1});
    ArrangeIcons(hero);
}

void AddImage(const Actor& hero, const Effect& effect, View& screen) {
    auto& image =
        screen.Add<ViewImage>(BadgeName(effect), effect.Image, engine::Anchor::TopRight, ViewControlAnchor::TopLeft);
    image.AddElement("Text", AssetManager::SmallFontInstance())
        .SetParent(image.Element("ButtonFace"), ImageTurnsOffset);
    if (screen.bActive()) image.Enable();
    ArrangeImages(hero);
}

}  // namespace

void Add(const Actor& hero, Effect& effect) {
    if (!effect.Icon.empty() || effect.bForceDuration) {
        AddIcon(hero, effect);
    } else if (View* screen = DungeonScreen()) {
        AddImage(hero, effect, *screen);
    }
    // Comes last, since the text is looked up by name and has to exist by now.
    ShowTurnsLeft(hero);
}

void Remove(const Actor& carrier, const Effect& effect) {
    if (effect.nEffect < 0) return;
    carrier.GetSkeleton().DestroyNamedBone(BadgeName(effect));
    carrier.GetSkeleton().DestroyNamedBone(TurnsName(effect));
    // An effect shown by bones ends here. Past this line the dungeon screen is known to exist.
    if (!ImageOf(effect)) return;
    // The control goes before the rest are arranged, so that it takes no slot among them.
    DungeonScreen()->DestroyControl(BadgeName(effect));
    ArrangeImages(carrier);
}

void ShowTurnsLeft(const Actor& carrier) {
    for (const Effect* effect : carrier.Effects()) {
        if (effect->nEffect < 0 || effect->Duration < 1) continue;
        if (const engine::Object turns = TurnsTextOf(carrier, *effect)) {
            turns.Require<engine::Text>().SetText(std::to_string(effect->Duration));
        }
    }
}

void ArrangeIcons(const Actor& carrier) {
    const Skeleton& skeleton = carrier.GetSkeleton();
    const auto place = [&](std::string_view name, Vector3 offset) {
        if (Bone* bone = skeleton.GetNamedBone(name)) bone->SetOffset(offset);
    };
    const auto hasIcon = [&](const Effect* effect) { return skeleton.HasNamedBone(BadgeName(*effect)); };
    const auto running =
        std::ranges::count_if(carrier.Effects(), [&](const Effect* e) { return e->Duration > 0 && hasIcon(e); });

    // Centres the row on the carrier: one icon starts at 0, three start at (1 - 3) * 40 / 2 = -40
    // and go on to 0 and 40.
    Vector3 slot{static_cast<float>(1 - running) * IconSpacing / 2, 0, 0};
    for (const Effect* effect : carrier.Effects()) {
        // Placed before the icon test, so the shield follows the current slot even when its effect
        // has no icon.
        if (effect->DisplayName() == "Shielded") place("ShieldWall", slot + ShieldOffset);
        if (!hasIcon(effect)) continue;
        place(BadgeName(*effect), slot + IconOffset);
        place(TurnsName(*effect), slot + IconTurnsOffset);
        slot.x += IconSpacing;
    }
}

}  // namespace QuillonAdventures::EffectBadges
