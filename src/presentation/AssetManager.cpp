/*
 * Makes the plates and text objects that screens use, and chooses map and curtain art by the size
 * of the display. The Check functions read the resources ahead of use: fonts, atlases and
 * materials are found by listing folders, while templates come from a fixed table. The makers
 * instantiate a template by its path, some through Scaled, and keep nothing themselves. The art
 * functions all rest on Lowres, so that atlas, scale and curtain pictures agree with one another.
 */
#include "presentation/AssetManager.h"

#include <algorithm>
#include <filesystem>

#include "core/Rules.h"
#include "engine/render/Atlas.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/Template.h"
#include "engine/storage/Resources.h"

namespace QuillonAdventures::AssetManager {
namespace {

// Multiplies the scale the object already has, so a template's own scale is kept in proportion.
engine::Object Scaled(engine::Object object, float factor) {
    object.SetLocalScale(object.LocalScale() * factor);
    return object;
}

// Every template, with what the code that makes it counts on. The controls give a plate that is to be touched a
// collider of its own, so only the back of a shop's card and the collidable sprite take theirs from the template.
constexpr engine::TemplateNeeds Plate{.Plate = true, .Picture = true};
constexpr engine::TemplateNeeds TouchedPlate{.Plate = true, .Picture = true, .Collider = true};
// CheckTemplates reads just what is listed here, so a template that code starts to use needs a
// line too. Empty needs, as for SpritePrefab, still have the template checked.
constexpr std::pair<std::string_view, engine::TemplateNeeds> Templates[] = {
    {"Images/UI/BrownButtonPrefab", Plate},
    {"Images/UI/CardBackBorderPrefab", TouchedPlate},
    {"Images/UI/DungeonSelectBorderPrefab", Plate},
    {"Images/UI/ItemCardBorderPrefab", Plate},
    {"Images/UI/Results/ResultTileBorderPrefab", Plate},
    {"Images/UI/WhiteboxInsidePrefab", Plate},
    {"Images/UI/WhiteboxOutsidePrefab", Plate},
    {"Particles/GoldAura", {.Picture = true}},
    {"Prefabs/AbilityBorder1Prefab", Plate},
    {"Prefabs/BuildingBackplate", Plate},
    {"Prefabs/ChatDialog", Plate},
    {"Prefabs/CollidableSpritePrefab", {.Collider = true}},
    {"Prefabs/GenericButton", Plate},
    {"Prefabs/GenericDialog", Plate},
    {"Prefabs/HotkeyBorderPrefab", Plate},
    {"Prefabs/LevelTitlePlate", Plate},
    {"Prefabs/QuestBorderPrefab", Plate},
    {"Prefabs/ShopTitleBorder", Plate},
    {"Prefabs/SpritePrefab", {}},
    {"Prefabs/TownTutorialDialog", Plate},
    {"Prefabs/TutorialDialog", Plate},
    {"Prefabs/UpgradeBorderPrefab", Plate},
    {"Prefabs/WhiteRoundBorder2Prefab", Plate},
};

// The resource paths of the files of one kind in a folder of the resources, in order; "" is the resources' own.
std::vector<std::string> FilesIn(std::string_view folder, std::string_view extension) {
    std::vector<std::string> found;
    std::error_code unreadable;
    // The error code takes the place of exceptions: a missing folder gives an empty list, and a
    // failure midway ends the list with what was found so far. Subfolders are not entered.
    for (std::filesystem::directory_iterator entry(engine::Resources::Folder() / folder, unreadable), end;
         !unreadable && entry != end; entry.increment(unreadable)) {
        if (entry->path().extension() != extension) continue;
        // Drops the extension and keeps the folder, with forward slashes on every platform: a file
        // Plain.font in Fonts becomes Fonts/Plain. With an empty folder only the bare name is
        // left.
        found.push_back((std::filesystem::path(folder) / entry->path().stem()).generic_string());
    }
    // A directory is listed in no fixed order, so sorting makes the checks run in the same order
    // each time.
    std::ranges::sort(found);
    return found;
}

}  // namespace

void CheckFontsAndAtlases() {
    for (const std::string& font : FilesIn("Fonts", ".font")) engine::Font::Check(font);
    for (const std::string& atlas : FilesIn("_Atlases", ".atlas")) engine::Atlas::Check(atlas);
}

void CheckMaterials() {
    // The two folders need separate passes because FilesIn does not descend, and for the same
    // reason nothing in Materials is checked twice.
    for (const std::string_view folder : {"", "Materials"}) {
        for (const std::string& material : FilesIn(folder, ".material")) engine::Material::Check(material);
    }
}

void CheckTemplates() {
    for (const auto& [name, needs] : Templates) engine::CheckTemplate(name, needs);
}

engine::Object NewBorder(std::string_view templatePath) { return engine::Instantiate(templatePath); }
engine::Object BuildingBackplateInstance() { return NewBorder("Prefabs/BuildingBackplate"); }
// The same plate as a building's, so a change to that template shows in these dialogs too.
engine::Object GenericDialogInstance() { return BuildingBackplateInstance(); }
engine::Object ResultsBackplatePrefab() { return NewBorder("Images/UI/Results/ResultTileBorderPrefab"); }
engine::Object BrownButtonPrefab() { return NewBorder("Images/UI/BrownButtonPrefab"); }
engine::Object GenericButtonInstance() { return NewBorder("Prefabs/GenericButton"); }

engine::Object SuperTinyFontInstance() { return Scaled(TinyFontInstance(), 0.9f); }
engine::Object TinyFontInstance() { return engine::Instantiate("Fonts/FontPrefab_Titan16"); }
engine::Object SmallerFontInstance() { return Scaled(SmallFontInstance(), 0.8f); }
engine::Object SmallFontInstance() { return engine::Instantiate("Fonts/FontPrefab_Titan24"); }
engine::Object SMediumFontInstance() { return Scaled(MediumFontInstance(), 0.8f); }
engine::Object MediumFontInstance() { return engine::Instantiate("Fonts/FontPrefab_Titan32"); }

engine::Object MenuFontInstance() {
    // The same font serves both layouts, at 0.8 of its size on a large form factor and twice its
    // size elsewhere.
    return Scaled(engine::Instantiate("Fonts/FontPrefab_U64"), Rules::IsLargeFormFactor() ? 0.8f : 2.0f);
}

bool Lowres() {
    const engine::Screen::Display& display = engine::Screen::Device();
    // Both limits must hold: 1024 by 768 counts as low, but 1280 by 720 does not for its width,
    // nor 768 by 1024 for its height.
    return display.PixelWidth <= 1024 && display.PixelHeight <= 768;
}

std::string MapAtlasName() { return Lowres() ? "MapAtlas1Low" : "MapAtlas1High"; }
std::string GetMapSprite(std::string_view sprite) { return fmt::format("{},{}", MapAtlasName(), sprite); }
// Goes with the atlas that MapAtlasName picks: pictures from the High one are drawn at half scale,
// those from the Low one at full. Changing one without the other would alter the size of the map.
Vector2 GetMapScale() { return Vector2(Lowres() ? 1.0f : 0.5f); }

std::string GetCurtainCloseAnimation() { return "loading screen/curtains drawing"; }
std::string GetCurtainOpenAnimation() { return "loading screen/curtains opening"; }

ImageRemapTable GetCurtainRemap() {
    // An empty table replaces nothing, so the curtains keep the pictures their animation names. On
    // a low display only the top and left curtain pictures are exchanged.
    if (!Lowres()) return {};
    return {
        {"CurtainAtlas,loading screen_curtains_top_curtain", ImageRemapEntry("CurtainAtlasLow,small_top_curtain")},
        {"CurtainAtlas,loading screen_curtains_curtain_left", ImageRemapEntry("CurtainAtlasLow,small_curtain_left")},
    };
}

}  // namespace QuillonAdventures::AssetManager
