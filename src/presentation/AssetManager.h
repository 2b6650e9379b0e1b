#pragma once

#include "core/ImageRemap.h"
#include "core/Prelude.h"

// The ready-made objects that screens are built from, and the art that depends on the display's resolution.
namespace QuillonAdventures::AssetManager {

// Screens cannot be built without the templates, so the game reads each once before the title: one that is missing,
// empty, cut short or wrong, or lacks what its code counts on, throws one error naming the file, and the line where
// it has one.
void CheckTemplates();
// The same for every font and every atlas's index, whose pictures the templates name, so it comes first. A page is
// a picture, and is not read.
void CheckFontsAndAtlases();
// The same for every material, which lies among the resources or in their folder "Materials", and the picture that it
// names.
void CheckMaterials();

// Each call gives a new object with an engine::Plate.
engine::Object NewBorder(std::string_view templatePath);
engine::Object BuildingBackplateInstance();
engine::Object GenericDialogInstance();
engine::Object ResultsBackplatePrefab();
engine::Object BrownButtonPrefab();
engine::Object GenericButtonInstance();

// Each call gives a new object with an empty engine::Text. The sizes in between are scaled objects.
engine::Object SuperTinyFontInstance();
engine::Object TinyFontInstance();
engine::Object SmallerFontInstance();
engine::Object SmallFontInstance();
engine::Object SMediumFontInstance();
engine::Object MediumFontInstance();
engine::Object MenuFontInstance();

bool Lowres();
std::string MapAtlasName();
std::string GetMapSprite(std::string_view sprite);
Vector2 GetMapScale();

std::string GetCurtainCloseAnimation();
std::string GetCurtainOpenAnimation();
ImageRemapTable GetCurtainRemap();

}  // namespace QuillonAdventures::AssetManager
