// The names that code puts together, spelt out. "{a|b}" stands for each of its choices and "{1..3}" for each number.

#include "playtest/content/Ledger.h"

namespace QuillonAdventures::Playtest {
namespace {

constexpr std::string_view ComputedSprites[] = {
    "AdventureUIAtlas1,health_bar_animation_{1..7}",
    "AdventureUIAtlas1,icon_{|no_}stamina_{1..5}",
    "BaseAtlas1,splat{1..3}grey",
    "BaseAtlas1,splatter{1..5}",
    "ChristmasAtlas,confetti{1..3}",
    "DungeonAtlas1,vase_1_particle_{1..3}",
    "LeafAtlas1,{g|f|fc|s|sc|h|i|ic}_leaf{1..10}",
    "MapAtlas1{Low|High},worldmap_wide",
    "dararazoz_animation,iceblock{|_large|_xlarge}{|cracked}",

    "DungeonAtlas1,tile_forest_tree{1..3}{|_red|_yellow}",
    "DungeonAtlas1,cave_wall{1..4}",
    "TutorialAtlas1,tile_forest_tree{1..3}_blue",
    "RedCaveAtlas,cave_wall{1..4}_red",
    "BlueCaveAtlas,cave_wall{1..4}_blue",
    "DungeonAtlasIce,{|blue_}ice_wall{1..4}",
    "DungeonAtlasIce,{|purple_}ice_cave_wall_{1..4}",
    "DungeonAtlas3,swamp_cave_wall_{1..4}",
    ("{DungeonAtlas3,|BlueSwampAtlas,blue_|YellowSwampAtlas,yellow_}water_{middle|left|right|bottom|left_right|"
     "left_bottom|right_bottom|left_right_bottom|top|top_left|top_right|top_bottom|top_left_bottom|top_right_bottom|"
     "top_emptyleft|top_emptyright|top_emptysides|surrounded}"),
    "{SwampTreeAtlas|BogAtlas1},tree{1..3}_{1..3}",
    "SwampTreeAtlas,ground_{1..3}_tree",
    "BogAtlas1,ground{1..3}{|_tree}",
    "BogAtlas1,pool_1x1{|.png_color2|_color3}",
    "BogAtlas1,pool_{2x2|3x3}{|_color2|_color3}",
    "{DungeonAtlas2,|RedHillsAtlas,red_}{grass|sky}_tile",
    "{DungeonAtlas2,|RedHillsAtlas,red_}{ubent|side}_{up|down|left|right}",
    "{DungeonAtlas2,|RedHillsAtlas,red_}{indent|corner}_{left|right}_{up|down}",
};

constexpr std::string_view ComputedResources[] = {
    "{Lightning|Arrow|Rope|Tounge}Material", "LightningMaterialPurple",         "Skins/button_{a|b|x|y|start|back}",
    "Skins/{bumper|trigger}_{left|right}",   "Skins/dpad_{up|down|left|right}", "Skins/stick_{left|right}{|_click}",
};

constexpr std::string_view ComputedBlueprints[] = {
    "{Baby|Big}{Yellow|Blue|Red|Black|Purple|Ice}Slime_{EASY|HARD|SAVAGE}",
    "{Baby|Poison|Voider|Ice}Spider_{EASY|HARD|SAVAGE}",
    "{Frog|PurpleFrog|GoatfolkMauler|BizGoatfolk|Wisp|LilypadWisp|TreeBoss|DemonBoss}_{EASY|HARD|SAVAGE}",
};

constexpr std::string_view ComputedTables[] = {
    "ChestContents_{Farmer|Archer|Thief|Warrior|Wizard|Vampire}_{1..3}",
    "{SummoningScroll|GoatDoor}_{EASY|HARD|SAVAGE}",
};

constexpr std::string_view ComputedAnimations[] = {"hills tower/tower_charge{1..5}"};

std::vector<std::string> ChoicesIn(std::string_view braces) {
    const std::size_t dots = braces.find("..");
    if (dots == braces.npos) return engine::Split(braces, '|');

    std::vector<std::string> numbers;
    for (int n = engine::ParseInt(braces.substr(0, dots)); n <= engine::ParseInt(braces.substr(dots + 2)); ++n) {
        numbers.push_back(std::to_string(n));
    }
    return numbers;
}

void RequireEach(Ledger& ledger, ContentKind kind, std::string_view pattern) {
    const std::size_t open = pattern.rfind('{');
    if (open == pattern.npos) return ledger.Require(kind, std::string(pattern), "A computed name");

    const std::size_t close = pattern.find('}', open);
    for (const std::string& choice : ChoicesIn(pattern.substr(open + 1, close - open - 1))) {
        RequireEach(ledger, kind, fmt::format("{}{}{}", pattern.substr(0, open), choice, pattern.substr(close + 1)));
    }
}

}  // namespace

void RequireComputedNames(Ledger& ledger) {
    for (const std::string_view name : ComputedSprites) RequireEach(ledger, ContentKind::Sprite, name);
    for (const std::string_view name : ComputedResources) RequireEach(ledger, ContentKind::Resource, name);
    for (const std::string_view name : ComputedBlueprints) RequireEach(ledger, ContentKind::Blueprint, name);
    for (const std::string_view name : ComputedTables) RequireEach(ledger, ContentKind::Table, name);
    for (const std::string_view name : ComputedAnimations) RequireEach(ledger, ContentKind::Animation, name);
}

// Ability icons, shop tabs and the town's ground tiles have a second look, named after the first.
void RequireSecondLooks(Ledger& ledger) {
    for (const std::string& sprite : ledger.Names(ContentKind::Sprite)) {
        if (!ledger.IsUsed(ContentKind::Sprite, sprite)) continue;
        if (sprite.starts_with("FarmerAbilityAtlas,") && sprite.ends_with("_highlight")) {
            ledger.Require(ContentKind::Sprite, engine::ReplaceAll(sprite, "_highlight", ""), sprite);
        }
        ledger.Mention(sprite + "_pressed");
        ledger.Mention(engine::ReplaceAll(sprite, "TownTileAtlas1", "TownBaseAtlas1") + "_b");
    }
}

}  // namespace QuillonAdventures::Playtest
