#pragma once

#include <optional>

#include "core/Prelude.h"
#include "core/Vector2i.h"
#include "engine/render/Atlas.h"
#include "engine/render/Sprite.h"

// Turns sprite names ("Atlas,sprite") into pictures and scene objects. A name that cannot be resolved throws,
// except where an operation says otherwise. The objects made here carry an engine::Sprite.
namespace QuillonAdventures::SpriteManager {

void AddAtlas(std::string_view name, const engine::Atlas& atlas);  // throws when the name is taken
void VerifyAtlas(std::string_view atlas);  // loads it ahead of its first use; a missing one is logged
const engine::Atlas& GetAtlas(std::string_view atlas);
int GetSpriteIndex(std::string_view atlas, std::string_view sprite);
int GetSpriteID(std::string_view atlas, std::string_view sprite);  // the same, but logs before it throws
const engine::AtlasElement& GetPicture(std::string_view atlas, std::string_view sprite);
const engine::AtlasElement& GetPicture(std::string_view spriteName);
const engine::AtlasElement* FindPicture(std::string_view spriteName);  // null when there is none
// The index of an atlas as its file is now, without its pages (engine::Atlas::ReadIndex); null when there is none.
const engine::Atlas* ReadIndex(std::string_view atlas);
Vector2i GetSpriteSize(std::string_view atlas, std::string_view sprite);
Vector2i GetSpriteSize(std::string_view spriteName);

// Changing a picture. A dead handle is ignored; a failure is logged and the old picture stays.
// A name without a comma is the path of a plain image, for an object made by CreateDumbSprite.
void SetSprite(engine::Object object, std::string_view spriteName);
void SetSprite(engine::Object object, std::string_view atlas, std::string_view sprite);
void SetSprite(engine::Object object, std::string_view atlas, int index);
// These leave alone an object that already shows the picture, so a size given to it is kept.
void SetSpriteCheck(engine::Object object, std::string_view spriteName);
void SetSpriteCheck(engine::Object object, std::string_view atlas, std::string_view sprite);
void SetSpriteCheck(engine::Object object, std::string_view atlas, int index);
void SetSpriteBorder(engine::Object plate, std::string_view atlas, std::string_view sprite);

// Making sprites. Each is named after its picture; an empty name shows nothing.
// Reusable ones come from a pool and go back to it through ReleaseSprite or with the scene.
engine::Object CreateSprite(std::string_view spriteName);  // bottom centre; logs a failure and gives a dead handle
engine::Object CreateSprite(std::string_view spriteName, engine::Anchor anchor, bool reusable = false);
engine::Object CreateSprite(std::string_view spriteName, engine::Anchor anchor, Vector2 scale, Color color,
                            bool reusable);
engine::Object CreateReusableSprite(std::string_view spriteName);  // bottom centre
engine::Object CreateEmptySprite();
engine::Object CreateCollidableSprite(std::string_view spriteName, engine::Anchor anchor = engine::Anchor::MiddleCenter,
                                      bool reusable = false);
engine::Object CreateReusableCollidableSprite(std::string_view spriteName, engine::Anchor anchor);
engine::Object CreateCollidableEmptySprite();
engine::Object CreateDumbSprite(std::string_view imagePath);  // carries a DumbSprite and its engine::Mesh

// Every handle to a released sprite goes dead. Reusable sprites of either kind go back to their own pool.
void ReleaseSprite(engine::Object sprite);
void ReleaseSprites(std::span<const engine::Object> sprites);  // the same, but at once
void Release();  // all pooled sprites, and the atlases that were looked up
// The pages of an atlas that the scene is done with go once no frame shows them, and are read again if needed.
void LetGoOfPages(std::string_view atlas);

// Whether the world point falls on a painted pixel of the object's sprite.
bool PixelPerfectHitTest(Vector2 worldPoint, engine::Object sprite);

}  // namespace QuillonAdventures::SpriteManager
