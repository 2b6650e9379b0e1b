/*
 * Turns names of the form "atlas,sprite" into atlas pictures and puts them on sprites, whether
 * new, pooled or already in the scene. A name is split, its atlas is found or loaded by FindAtlas,
 * and the element is looked up there; Atlases and Pictures remember the results as plain pointers.
 * The Get functions throw on an unknown name, the Find functions return null for it, and changing
 * a sprite by name logs it and keeps the old picture. Release ends a scene: it takes back the
 * pooled objects and empties both tables.
 */
#include "presentation/SpriteManager.h"

#include <algorithm>
#include <iterator>

#include "engine/render/Atlas.h"
#include "engine/render/Plate.h"
#include "engine/render/Template.h"
#include "engine/render/Texture.h"
#include "engine/scene/ObjectPool.h"
#include "engine/storage/Resources.h"
#include "frontend/debug/DebugConsole.h"
#include "presentation/DumbSprite.h"

namespace QuillonAdventures::SpriteManager {
namespace {

// Both parts are views into the name that was split, so they must not outlive it.
struct SpriteName {
    std::string_view Atlas, Sprite;
};

// Anything after a second comma is ignored.
std::optional<SpriteName> SplitName(std::string_view name) {
    const std::size_t comma = name.find(',');
    if (comma == name.npos) return std::nullopt;
    const std::string_view rest = name.substr(comma + 1);
    // For "A,b,c" the atlas is "A", rest is "b,c" and the sprite is "b". Without a second comma,
    // find gives npos and substr takes the whole rest.
    return SpriteName{name.substr(0, comma), rest.substr(0, rest.find(','))};
}

SpriteName RequireName(std::string_view name) {
    if (const auto parts = SplitName(name)) return *parts;
    throw engine::Error("\"{}\" is not a sprite name: it has no atlas", name);
}

// Unknown atlases are not remembered, so asking for one searches the folders again each time.
engine::StringMap<const engine::Atlas*> Atlases;
// By whole sprite names: a level asks for the same few dozen pictures thousands of times.
engine::StringMap<const engine::AtlasElement*> Pictures;

// A null result means that this folder has no such atlas, and the search goes on. An exception
// means that loading failed; it is logged and passed on, which ends the search.
const engine::Atlas* LoadAtlas(std::string_view folder, std::string_view name) {
    try {
        return engine::Atlas::Find(fmt::format("{}{}", folder, name));
    } catch (const std::exception&) {
        Log::Error("Error with atlas {}", name);
        throw;
    }
}

// Searched in this order; the first folder that has the atlas wins.
constexpr std::string_view AtlasFolders[] = {"_Atlases/", "Images/_Atlases/"};

// The sharp world map and the main menu's background are painted over the whole screen and never small, so their
// pages take no mipmaps, which for pages of their size would cost more than any other picture. The other pages of
// their atlases hold pictures drawn small, the menu's arrow among them, which need theirs.
constexpr SpriteName Backdrops[] = {{"MapAtlas1High", "worldmap_wide"}, {"MainMenuAltas1", "bg 1"}};

const engine::Atlas* FindAtlas(std::string_view name) {
    if (const auto known = Atlases.find(name); known != Atlases.end()) return known->second;

    for (const std::string_view folder : AtlasFolders) {
        if (const engine::Atlas* atlas = LoadAtlas(folder, name)) {
            // Done before the atlas is registered and handed out, so its first user already finds
            // the page marked. An atlas given straight to AddAtlas does not pass through here.
            for (const auto& [backdropAtlas, backdrop] : Backdrops) {
                if (backdropAtlas != name) continue;
                if (const engine::AtlasElement* element = atlas->Element(backdrop); element && element->Page)
                    element->Page->SetBackdrop();
            }
            // This cannot meet a duplicate, as the lookup at the top has found the name to be
            // free.
            AddAtlas(name, *atlas);
            return atlas;
        }
    }
    return nullptr;
}

engine::Object NewPlainSprite() { return engine::Instantiate("Prefabs/SpritePrefab"); }
engine::Object NewCollidableSprite() { return engine::Instantiate("Prefabs/CollidableSpritePrefab"); }

engine::ObjectPool PlainSprites(NewPlainSprite);
engine::ObjectPool CollidableSprites(NewCollidableSprite);

// The name is resolved before an object is taken, so that a bad one leaves nothing behind.
template <class Source>
engine::Object Build(std::string_view spriteName, engine::Anchor anchor, Source takeObject) {
    // An empty name is allowed and gives a sprite without a picture; an unknown one throws here.
    const engine::AtlasElement* picture = spriteName.empty() ? nullptr : &GetPicture(spriteName);
    const engine::Object object = takeObject();
    auto& sprite = object.Require<engine::Sprite>();
    // An object from the pool still has the settings of its last user, so it is reset before the
    // new ones go on.
    sprite.Reset();
    sprite.Anchor = anchor;
    sprite.SetPicture(picture);
    // The object is named up to the second comma: "A,b,c" gives "A,b". Without any comma, npos + 1
    // wraps to 0, the second search finds nothing either, and the whole name is used.
    object.SetName(spriteName.substr(0, spriteName.find(',', spriteName.find(',') + 1)));
    return object;
}

// The picture is looked up before change runs, so an unknown name leaves the object as it was.
// Exceptions other than engine::Error pass through to the caller.
template <class Change>
void ChangePicture(engine::Object object, std::string_view atlas, std::string_view sprite, Change change) {
    if (!object) return;
    try {
        change(&GetPicture(atlas, sprite));
    } catch (const engine::Error& error) {
        Log::Error("Error setting sprite: {},{} : {}", atlas, sprite, error.what());
    }
}

}  // namespace

void AddAtlas(std::string_view name, const engine::Atlas& atlas) {
    DebugConsole::Log(fmt::format("Adding atlas: {}", name));
    // The atlas is kept by address and must live until Release. On a duplicate, emplace keeps the
    // first entry, so the throw leaves the table unchanged.
    if (!Atlases.emplace(name, &atlas).second) throw engine::Error("There is already an atlas \"{}\"", name);
    DebugConsole::Log(fmt::format("Done adding atlas: {}", name));
}

void VerifyAtlas(std::string_view atlas) {
    // The check also loads and registers the atlas if this is its first use.
    if (!FindAtlas(atlas)) Log::Error("Tried to access unknown atlas: {}", atlas);
}

const engine::Atlas& GetAtlas(std::string_view atlas) {
    if (const engine::Atlas* found = FindAtlas(atlas)) return *found;
    throw engine::Error("Tried to access unknown atlas: {}", atlas);
}

int GetSpriteIndex(std::string_view atlas, std::string_view sprite) {
    const int index = GetAtlas(atlas).IndexOf(sprite);
    // IndexOf reports a missing sprite as a negative number, which is turned into an exception
    // here so that it cannot be taken for a position.
    if (index < 0) throw engine::Error("Tried to access unknown sprite: {} @ {}", atlas, sprite);
    return index;
}

int GetSpriteID(std::string_view atlas, std::string_view sprite) {
    // The log entry comes in addition: the result, or the exception for a missing sprite, comes
    // from GetSpriteIndex.
    if (!GetAtlas(atlas).Element(sprite)) Log::Error("Tried to access unknown sprite: {} @ {}", atlas, sprite);
    return GetSpriteIndex(atlas, sprite);
}

const engine::AtlasElement& GetPicture(std::string_view atlas, std::string_view sprite) {
    if (const engine::AtlasElement* picture = GetAtlas(atlas).Element(sprite)) return *picture;
    throw engine::Error("Tried to access unknown sprite: {} @ {}", atlas, sprite);
}

const engine::AtlasElement& GetPicture(std::string_view spriteName) {
    if (const auto known = Pictures.find(spriteName); known != Pictures.end()) return *known->second;
    const auto [atlas, sprite] = RequireName(spriteName);
    const engine::AtlasElement& picture = GetPicture(atlas, sprite);
    // Stored after a successful lookup, so a bad name throws again on each call. The key is the
    // whole name: "A,b" and "A,b,c" take two entries for one picture.
    Pictures.emplace(spriteName, &picture);
    return picture;
}

// A name without a comma, an unknown atlas and an unknown sprite all give null. The atlas is still
// loaded if needed, but the picture is not added to Pictures.
const engine::AtlasElement* FindPicture(std::string_view spriteName) {
    const auto name = SplitName(spriteName);
    const engine::Atlas* atlas = name ? FindAtlas(name->Atlas) : nullptr;
    return atlas ? atlas->Element(name->Sprite) : nullptr;
}

// Looks in the same folders as FindAtlas but registers nothing, so the atlas can still be added
// later.
const engine::Atlas* ReadIndex(std::string_view atlas) {
    for (const std::string_view folder : AtlasFolders) {
        if (const engine::Atlas* index = engine::Atlas::ReadIndex(fmt::format("{}{}", folder, atlas))) return index;
    }
    return nullptr;
}

Vector2i GetSpriteSize(std::string_view atlas, std::string_view sprite) {
    // Rounded first because the cast cuts off fractions: a width of 15.6 gives 16, not 15.
    const Vector2 size = glm::round(GetPicture(atlas, sprite).Size);
    return {static_cast<int>(size.x), static_cast<int>(size.y)};
}

Vector2i GetSpriteSize(std::string_view spriteName) {
    const auto [atlas, sprite] = RequireName(spriteName);
    return GetSpriteSize(atlas, sprite);
}

void SetSprite(engine::Object object, std::string_view spriteName) {
    if (const auto name = SplitName(spriteName)) {
        SetSprite(object, name->Atlas, name->Sprite);
    } else if (object) {
        // A name without a comma is taken as the path of an image, which needs an object with a
        // DumbSprite, such as one from CreateDumbSprite.
        engine::Guarded("Error setting sprite: ", [&] { object.Require<DumbSprite>().LoadImage(spriteName); });
    }
}

void SetSprite(engine::Object object, std::string_view atlas, std::string_view sprite) {
    ChangePicture(object, atlas, sprite, [&](auto* picture) { object.Require<engine::Sprite>().SetPicture(picture); });
}

// Unlike the version by name, this one does not catch errors: an unknown atlas throws to the
// caller.
void SetSprite(engine::Object object, std::string_view atlas, int index) {
    if (object) object.Require<engine::Sprite>().SetPicture(&GetAtlas(atlas).Elements().at(index));
}

void SetSpriteCheck(engine::Object object, std::string_view spriteName) {
    // A name without a comma is ignored here, while SetSprite would load it as an image.
    if (const auto name = SplitName(spriteName)) SetSpriteCheck(object, name->Atlas, name->Sprite);
}

void SetSpriteCheck(engine::Object object, std::string_view atlas, std::string_view sprite) {
    ChangePicture(object, atlas, sprite, [&](auto* picture) {
        auto& shown = object.Require<engine::Sprite>();
        // Comparing addresses is enough to tell whether the sprite already shows this element, and
        // SetPicture is then spared.
        if (shown.Picture() != picture) shown.SetPicture(picture);
    });
}

void SetSpriteCheck(engine::Object object, std::string_view atlas, int index) {
    if (object && object.Require<engine::Sprite>().Picture() != &GetAtlas(atlas).Elements().at(index)) {
        SetSprite(object, atlas, index);
    }
}

void SetSpriteBorder(engine::Object plate, std::string_view atlas, std::string_view sprite) {
    ChangePicture(plate, atlas, sprite, [&](auto* picture) { plate.Require<engine::Plate>().SetPicture(picture); });
}

engine::Object CreateSprite(std::string_view spriteName) {
    try {
        // The overload with an anchor throws on a bad name; this one logs it and returns an empty
        // object, which callers have to expect.
        return CreateSprite(spriteName, engine::Anchor::BottomCenter);
    } catch (const engine::Error& error) {
        Log::Error("{} -> {}", spriteName, error.what());
        return {};
    }
}

// A reusable sprite comes from the pool and goes back through ReleaseSprite, or at the latest
// through Release.
engine::Object CreateSprite(std::string_view spriteName, engine::Anchor anchor, bool reusable) {
    return Build(spriteName, anchor, [&] { return reusable ? PlainSprites.Take() : NewPlainSprite(); });
}

engine::Object CreateSprite(std::string_view spriteName, engine::Anchor anchor, Vector2 scale, Color color,
                            bool reusable) {
    const engine::Object object = CreateSprite(spriteName, anchor, reusable);
    auto& sprite = object.Require<engine::Sprite>();
    // Scale and colour have to come after the creation, which resets the sprite.
    sprite.Scale = scale;
    sprite.SetColor(color);
    return object;
}

engine::Object CreateReusableSprite(std::string_view spriteName) {
    return CreateSprite(spriteName, engine::Anchor::BottomCenter, true);
}

engine::Object CreateEmptySprite() { return CreateSprite({}, engine::Anchor::MiddleCenter); }

engine::Object CreateCollidableSprite(std::string_view spriteName, engine::Anchor anchor, bool reusable) {
    const engine::Object object =
        Build(spriteName, anchor, [&] { return reusable ? CollidableSprites.Take() : NewCollidableSprite(); });
    // Set on each call, so that an object from the pool is collidable whatever its last user did.
    object.SetCollidable(true);
    return object;
}

engine::Object CreateReusableCollidableSprite(std::string_view spriteName, engine::Anchor anchor) {
    return CreateCollidableSprite(spriteName, anchor, true);
}

engine::Object CreateCollidableEmptySprite() { return CreateCollidableSprite({}); }

engine::Object CreateDumbSprite(std::string_view imagePath) {
    const engine::Object object = engine::Object::Create("DumbSprite");
    object.Add<DumbSprite>().LoadImage(imagePath);
    return object;
}

// For reusable plain sprites. Collidable ones belong to the other pool, which takes its objects
// back in Release.
void ReleaseSprite(engine::Object sprite) { PlainSprites.Return(sprite); }

void ReleaseSprites(std::span<const engine::Object> sprites) { PlainSprites.Return(sprites); }

// The atlases and their pictures are forgotten too: each is registered afresh on its next use in the new scene.
void Release() {
    PlainSprites.ReturnAll();
    CollidableSprites.ReturnAll();
    // The pictures point into the atlases, so both tables are emptied together. If Atlases kept
    // its entries, adding an atlas of the same name in the new scene would throw.
    Atlases.clear();
    Pictures.clear();
}

// The atlas stays registered, and is loaded first if it was not. Elements can share a page, so
// LetGo may be called several times for one page.
void LetGoOfPages(std::string_view atlas) {
    const engine::Atlas* found = FindAtlas(atlas);
    if (!found) return;
    for (const engine::AtlasElement& element : found->Elements()) {
        if (element.Page) element.Page->LetGo();
    }
}

bool PixelPerfectHitTest(Vector2 worldPoint, engine::Object object) {
    const auto* sprite = object ? object.Get<engine::Sprite>() : nullptr;
    if (!sprite) return false;

    const Vector2 point(object.ToLocal({worldPoint, 0}));
    const Rect bounds = sprite->Bounds();
    // Clamping leaves a point within the bounds unchanged, so a coordinate that differs lies
    // outside: with x from 0 to 10, 12 is clamped to 10 and differs, while 10 on the edge does
    // not.
    const auto outside = glm::notEqual(point, glm::clamp(point, bounds.Min(), bounds.Max()));
    // The warning does not decide the result, which comes from IsPaintedAt in either case. When
    // both coordinates are outside, x is the one named.
    if (glm::any(outside)) Log::Warning("Nohit: Outside of {} bounds", outside.x ? "x" : "y");
    return sprite->IsPaintedAt(point);
}

}  // namespace QuillonAdventures::SpriteManager
