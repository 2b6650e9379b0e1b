// The texts among the ViewEffects.

#include <algorithm>

#include "core/Actor.h"
#include "dungeon/map/Cell.h"
#include "engine/render/Plate.h"
#include "engine/render/Screen.h"
#include "engine/render/Template.h"
#include "engine/render/Text.h"
#include "engine/scene/Camera.h"
#include "engine/tween/Tween.h"
#include "presentation/AssetManager.h"
#include "presentation/SoundManager.h"
#include "presentation/SpriteManager.h"
#include "presentation/ViewEffects.h"
#include "presentation/effects/Temporary.h"
#include "ui/framework/WordWrap.h"
#include "ui/framework/controls/ViewResource.h"

namespace QuillonAdventures::ViewEffects {
namespace {

// The drift of banners and chat texts. A note passes none and stays where it was put.
const Vector3 Rising{0, 25, 0};

// The pieces that DismissScreenTexts takes down. A piece that ends by itself leaves a dead handle
// here until the next one is added.
engine::SceneLocal<std::vector<engine::Object>> screenTexts;

// Sweeps out dead handles before adding, so the list does not grow with each text shown. It gives
// back the handle it was passed, so that the call can be nested in FadeOut or Temporary::Add.
engine::Object Dismissible(engine::Object piece) {
    std::erase_if(*screenTexts, [](engine::Object shown) { return !shown; });
    return screenTexts->emplace_back(piece);
}

// The camera's position is read once, when the text is made. A piece does not follow the camera
// afterwards.
Vector3 OnScreen(Vector3 fromCenter) { return engine::Camera::Interface().Owner().Position() + fromCenter; }

// The font object must carry a Text. The words are set before the reference is returned, so a
// caller can measure them at once, as the ribbon and the gains do.
engine::Text& Write(engine::Object font, std::string_view words, Vector3 position) {
    auto& text = font.Require<engine::Text>();
    text.SetText(words);
    font.SetPosition(position);
    return text;
}

// The fade and the Temporary get the same number of seconds, so that the object's time is up just
// as it has become transparent.
void FadeOut(engine::Object object, float seconds, Vector3 drift = {}) {
    engine::Tween::FadeTo(object, 0, seconds);
    Temporary::Add(object, seconds, drift);
}

engine::Object ScreenSprite(std::string_view sprite, Vector3 fromCenter) {
    const engine::Object object = SpriteManager::CreateSprite(sprite, engine::Anchor::MiddleCenter);
    object.SetPosition(OnScreen(fromCenter));
    return object;
}

// Adds an icon and its gain to a row, and gives the x at which the next begins.
float AddGain(engine::Object row, float x, std::string_view resource, int amount) {
    constexpr float iconScale = 0.3f;
    // Pulls the gain 8 units back over its icon. With x at 0, an icon 100 wide takes 30, its gain
    // starts at 22, and if that is 40 wide the next icon starts at 30 + 40 + 8 = 78, which leaves
    // a gap of 16.
    constexpr float overlap = 8;

    const engine::Object icon =
        SpriteManager::CreateSprite(ViewResource::GetResourceSprite(resource), engine::Anchor::BottomCenter);
    auto& picture = icon.Require<engine::Sprite>();
    picture.Scale = Vector2(iconScale);
    icon.SetParent(row, {x, 0, -1});
    x += picture.Width() * iconScale;

    engine::Text& gain = Write(AssetManager::TinyFontInstance(), fmt::format("+{}", amount), {});
    // With this anchor x is the left edge of the lettering, which the sums here rely on.
    gain.Anchor = engine::Anchor::BottomLeft;
    gain.Owner().SetParent(row, {x - overlap, 0, -1});
    return x + gain.Width() + overlap;
}

}  // namespace

void FloatingBannerText(std::string_view text, Color top, Color bottom) {
    engine::Text& banner = Write(AssetManager::MediumFontInstance(), text, OnScreen({0, 0, 100}));
    banner.SetGradient(top, bottom);
    FadeOut(Dismissible(banner.Owner()), 5, Rising);
}

void FloatingBannerOnRibbon(std::string_view text, Color ink, float above) {
    // Room for the ribbon's rim and tails around the words, as under a level's name, and for a little of the level
    // beside the tails.
    constexpr Vector2 RibbonMargin{136, 30};
    constexpr float BehindWords = 1, WidestWords = 640, BesideTails = 24;
    const engine::Object font = AssetManager::MediumFontInstance();
    // A screen 800 wide leaves 800 - 136 - 48 = 616 for the words; one 1000 wide would leave 816,
    // so the limit of 640 holds instead.
    const float widest = std::min(WidestWords, engine::Screen::Width() - RibbonMargin.x - 2 * BesideTails);
    // The font is made first because the wrapping measures with the very Text that will show the
    // words.
    engine::Text& words = Write(font, ClipText(text, font.Require<engine::Text>(), widest), OnScreen({0, above, 100}));
    words.Outlined = words.Shadowed = false;
    words.SetColor(ink);
    const engine::Object ribbon = engine::Instantiate("Prefabs/LevelTitlePlate");
    ribbon.SetParent(words.Owner(), {0, 0, BehindWords});
    // Sized only now that the words are set: lettering of 300 by 40 gets a ribbon of 436 by 70. As
    // a child of the words the ribbon shares their position and their end.
    ribbon.Require<engine::Plate>().SetSize(words.Size() + RibbonMargin);
    FadeOut(Dismissible(words.Owner()), 5, Rising);
}

void NoteText(std::string_view text) {
    FadeOut(Dismissible(Write(AssetManager::TinyFontInstance(), text, OnScreen({0, 256, 100})).Owner()), 2);
}

void SplashText(std::string_view text, float duration) {
    const engine::Object splash = Write(AssetManager::MediumFontInstance(), text, OnScreen({0, 0, 1})).Owner();
    // The fade takes 5 seconds whatever the duration, so a splash of 2 seconds is taken away while
    // it can still be seen.
    engine::Tween::FadeTo(splash, 0, 5);
    Temporary::Add(Dismissible(splash), duration);
}

void SweepText(std::string_view text, float duration, float scale) {
    // The scale must not be zero, as both the height and the band's width are divided by it. At
    // scale 2 the sweep lies 125 below the middle instead of 250.
    const float height = -250 / scale;
    constexpr float width = 4000;
    constexpr float seconds = 3;

    SoundManager::PlaySound("Harp");
    const engine::Object caption = Write(AssetManager::MediumFontInstance(), text, OnScreen({0, height, 1})).Owner();
    // Depths 1, 2 and 5 put the caption in front, the glint behind it and the band at the back.
    const engine::Object band = ScreenSprite("AdventureUIAtlas1,Flashbg", {0, height, 5});
    const engine::Object glint = ScreenSprite("AdventureUIAtlas1,Flashsweep", {-width / 2, height, 2});
    // Divided here and multiplied again by the local scale below, so the band spans 4000 at any
    // scale and only its height changes.
    band.Require<engine::Sprite>().SetWidth(width / scale);
    for (const engine::Object piece : {caption, band, glint}) piece.SetLocalScale({scale, scale, 1});

    // A larger sweep lingers as much longer.
    engine::Tween::MoveBy(glint, {width, 0, 0}, seconds);
    for (const engine::Object fading : {caption, band}) engine::Tween::FadeTo(fading, 0, seconds * scale);
    // The three pieces have no common parent, so each needs its own end and its own place in the
    // list.
    for (const engine::Object piece : {caption, band, glint}) Temporary::Add(Dismissible(piece), duration);
}

void DismissScreenTexts() {
    // The list is emptied before the first piece is destroyed, so nothing changes it while the
    // loop runs.
    for (const engine::Object piece : std::exchange(*screenTexts, {})) piece.Destroy();
}

void FloatingChatText(const Actor& speaker, std::string_view text) {
    // A place in the world, not on the interface camera, and well in front of the level. The text
    // is not Dismissible, so DismissScreenTexts leaves it alone.
    const Vector3 overhead = speaker.WorldPosition() + Vector3(0, 64, -500);
    FadeOut(Write(AssetManager::SmallFontInstance(), text, overhead).Owner(), 4, Rising);
}

void FloatingResourceText(const Actor& over, std::string_view resources) {
    if (const Cell* cell = over.CurrentCell()) FloatingResourceText(cell->Center + Vector3(0, 32, -32), resources);
}

void FloatingResourceText(Vector3 position, std::string_view resources) {
    const engine::Object row = engine::Object::Create("FloatingResources");
    row.SetPosition(position + Vector3(-6, 0, 0));

    float x = 0;
    for (const std::string& entry : engine::SplitNonEmpty(resources, ',')) {
        // Each entry needs its colon: "Gold:5" gives the icon of Gold and "+5". Without one, front
        // and back are the same string and the name itself would be parsed as a number.
        const std::vector<std::string> nameAndAmount = engine::Split(entry, ':');
        x = AddGain(row, x, nameAndAmount.front(), engine::ParseInt(nameAndAmount.back()));
    }
    // The rise lasts a second longer than the fade, so the row is still climbing when it vanishes.
    engine::Tween::MoveBy(row, {0, 128, 0}, 4);
    FadeOut(row, 3);
}

}  // namespace QuillonAdventures::ViewEffects
