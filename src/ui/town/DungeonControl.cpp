/*
 * Draws one dungeon on the world map and runs its reward chest. OnEnabled works out Unlocked
 * before ShowRecord and ShowStars, which both read it, and ShowStars may place the chest that the
 * selected command then depends on. Progress is kept as game state integers whose names start with
 * the dungeon's id: which stars were revealed, whether the chest was opened and whether its award
 * is due. OpenChest sets the last two, and CheckMegaAward looks at the award shortly after opening
 * and after each enabling, so that one still due is offered again.
 */
#include "ui/town/DungeonControl.h"

#include <algorithm>
#include <cmath>

#include "core/Rules.h"
#include "dungeon/map/DungeonFactory.h"
#include "engine/tween/Tween.h"
#include "heroes/ClassManager.h"
#include "presentation/ParticleManager.h"
#include "presentation/SoundManager.h"
#include "town/TownController.h"
#include "town/quests/QuestFactory.h"
#include "town/quests/QuestManager.h"
#include "ui/framework/Controls.h"
#include "ui/town/HeroRoster.h"
#include "ui/town/ScreenPieces.h"
#include "ui/town/ViewPickReward.h"

namespace QuillonAdventures {
namespace {

constexpr float MapArtScale = 0.5f;    // the map's sprites are drawn at twice their size
constexpr int SentToTheWoods = -4000;  // the story stage that opens the first dungeon early
constexpr float StarRadius = 45;
constexpr float StarSpacing = 30;  // degrees
constexpr float RevealDelay = 2;
constexpr float AwardDelay = 0.5f;

// By ClassRecord.
constexpr std::string_view MapStars[] = {"MapAtlas1,star_empty", "MapAtlas1,star_silver", "MapAtlas1,star_gold",
                                         "MapAtlas1,star_red"};

struct NodeLook {
    std::string_view Plain, Lit;
};
constexpr NodeLook LockedLook{"MapAtlas1,location_grey", "MapAtlas1,location_grey_light"};
constexpr NodeLook UnwonLook{"MapAtlas1,location_red", "MapAtlas1,location_red_light"};
constexpr NodeLook WonLook{"MapAtlas1,location_gold", "MapAtlas1,location_gold_light"};
constexpr NodeLook MasteredLook{"MapAtlas1,location_green", "MapAtlas1,location_green_light"};

NodeLook LookOfRecord(std::string_view dungeon) {
    if (!Rules::WonDungeonOnAnyLevel(dungeon)) return UnwonLook;
    return Rules::WonDungeonWithEveryClass(dungeon) ? MasteredLook : WonLook;
}

// A chest that holds a building shows a token of it among fewer coins.
void SpillChest(std::string_view dungeon, Vector3 position) {
    const auto spill = [&](std::string_view sprite, int count) {
        for (int i = 0; i < count; ++i) {
            const float angle = Rules::Random(45, 135), speed = Rules::Random(700, 1000);
            ParticleManager::AddProjectile(sprite, position, angle, speed, {0, -1800, 0}, 1, 0, 1);
        }
    };
    // Contains matches Woods1 and other ids with that word; the other two tests match one id each.
    // A token goes with 7 coins, 8 pieces in total, while other chests spill 31 coins.
    const bool iron = engine::Contains(dungeon, "Woods") || dungeon == "Swamp2";
    const bool tome = dungeon == "Hills2";
    if (iron || tome) spill(iron ? "TownUIAtlas1,icon_iron_bar" : "BaseAtlas1,Tome", 1);
    spill("TownUIAtlas1,icon_coin", iron || tome ? 7 : 31);
}

}  // namespace

DungeonControl::DungeonControl(std::string_view dungeon, std::string_view previous, Vector3 offset, bool forceUnlock,
                               int minimumTutorial)
    : ViewControl(MidCenter, offset),
      Dungeon(dungeon),
      Previous(previous),
      bForceUnlock(forceUnlock),
      MinimumTutorial(minimumTutorial) {}

ButtonControl& DungeonControl::Icon() const { return Child<ButtonControl>("Icon"); }

// The opened chest stays a child of the icon, so its presence alone does not mean that it can
// still be opened.
bool DungeonControl::ChestWaits() const { return Icon().HasChild("Chest") && !bChestOpened; }

void DungeonControl::Create() {
    Scale = ByFormFactor(1, 1.4f);
    // A Scale of 1.4 draws the map art at 0.7; offsets and the shadow use Scale itself.
    const float artScale = Scale * MapArtScale;
    auto& icon =
        Add<ButtonControl>("Icon", UnwonLook.Plain, MidCenter, Vector3(), "Command-SelectDungeon:" + Dungeon, artScale);
    icon.HighlightOffset = {-11, 0, 0};
    Width = icon.Width;
    Height = icon.Height;

    Add<ViewImage>("Shadow", "MapAtlas1,location_shadow", MidCenter, Vector3(0, 0, 6), Scale);
    Add<ViewImage>("Ring", "MapAtlas1,location_white_circle", MidCenter, Vector3(0, 0, 5), artScale);
    auto& label =
        Add<ViewLabel>("Label", "", Rules::IsSmallFormFactor() ? Medium : Tiny, MidCenter, Vector3(0, 52 * Scale, -1));
    label.SetFontScale(ByFormFactor(1.15f, 0.8f));
    for (const auto& heroClass : ClassManager::Class.Keys()) {
        // One star for each class, locked ones too, so that ShowStars has a control to fill when a
        // class is unlocked later.
        Add<ViewImage>("Star" + heroClass, BlankSprite, MidCenter, Vector3(), artScale);
    }
}

bool DungeonControl::MayEnter() const {
    const int stage = TownController::TutorialStage();
    if (Dungeon == "Woods1" && stage == SentToTheWoods) return true;
    // Forcing waives the win in the previous dungeon, not the story stage.
    return stage >= MinimumTutorial && (bForceUnlock || Previous.empty() || Rules::WonDungeonOnAnyLevel(Previous));
}

void DungeonControl::OnEnabled() {
    CheckMissives();
    Unlocked = MayEnter();
    ShowRecord();
    ShowStars();
    // Decided after ShowStars, which may just have placed the chest.
    SelectedCommand = (ChestWaits() ? "Command-MegaChest" : "Command-SelectDungeon:") + Dungeon;
    InternalLayout();
}

void DungeonControl::AfterEnabled() {
    if (bChestOpened) Icon()["Chest"].Disable();
    After(AwardDelay, [this] { CheckMegaAward(); });
}

void DungeonControl::OnDisable() {
    ForEachChild([](ViewControl& child) {
        if (!child.ID.starts_with("Star")) return;
        // Ends a reveal fade cut short by leaving, before the star is hidden.
        engine::Tween::Finish(child.Element("ButtonFace"));
        child.Hide();
    });
}

void DungeonControl::ShowPicture(std::string_view id, std::string_view sprite) const {
    Child<ViewImage>(id).SetImage(sprite).SetScale(Scale * MapArtScale, Scale * MapArtScale);
}

void DungeonControl::ShowRecord() {
    const NodeLook look = Unlocked ? LookOfRecord(Dungeon) : LockedLook;
    Icon().BaseSprite = look.Plain;
    Icon().SetImage(look.Plain);
    Icon().SetHighlightImage(look.Lit);
    ShowPicture("Ring", Unlocked ? "MapAtlas1,location_white_circle" : "MapAtlas1,location_grey_circle");
    for (const auto& [id, child] : Controls) {
        if (id.starts_with("Dot")) ShowPicture(id, Unlocked ? "MapAtlas1,dot_white" : "MapAtlas1,dot_grey");
    }
    // The easy level's title stands for the dungeon on any level; a missing blueprint leaves the
    // label empty.
    const DungeonBlueprint* blueprint = DungeonFactory::Find(Dungeon + "_Easy");
    Child<ViewLabel>("Label").SetText(Unlocked && blueprint ? blueprint->Title : "");
}

// The stars of the unlocked classes hang in an arc under the button.
void DungeonControl::ShowStars() {
    const auto classes = ClassManager::Class.Keys();
    // Centres the arc on -90 degrees, straight down. Four unlocked classes start at 15 * 3 - 90 =
    // -45 and go on to -75, -105 and -135; one alone sits at -90. Locked classes take no step, so
    // they leave no gap.
    float angle = StarSpacing / 2 * (std::ranges::count_if(classes, ClassManager::IsClassUnlocked) - 1) - 90;
    for (const auto& heroClass : classes) {
        if (!Unlocked || !ClassManager::IsClassUnlocked(heroClass)) {
            ShowPicture("Star" + heroClass, BlankSprite);
            continue;
        }
        const ClassRecord record = RecordOf(Dungeon, heroClass);
        ShowPicture("Star" + heroClass, MapStars[static_cast<int>(record)]);
        // The cosine is negated so that the arc runs from left to right: at -45 degrees with
        // radius 45 the star is at about (-32, -32).
        const float radians = angle * engine::Pi / 180, radius = StarRadius * Scale;
        (*this)["Star" + heroClass].Offset = {-radius * std::cos(radians), radius * std::sin(radians), -2};
        angle -= StarSpacing;
        if (record != ClassRecord::None) {
            RevealStar(heroClass);
            PlaceChest();
        }
    }
}

void DungeonControl::RevealStar(const std::string& heroClass) {
    const std::string revealed = Dungeon + heroClass + "_Reveal";
    if (Rules::GetGamestateInt(revealed) != 0) return;
    // Stored before the fade, so a reveal is played once for a dungeon and class. If the delayed
    // part does not run, the next ShowStars restores the size through ShowPicture, without the
    // fade.
    Rules::SetGamestateInt(revealed, 1);

    // Scaled away, since enabling the star makes it opaque.
    auto& star = Child<ViewImage>("Star" + heroClass);
    star.SetScale(0, 0);
    After(RevealDelay, [this, &star] {
        ShowPicture(star.ID, std::string(star.Image()));
        engine::Tween::FadeFrom(star.Element("ButtonFace"), 0, 1);
        SoundManager::PlaySound("starreveal");
    });
}

// Low beside the button: any higher and it covers the end of the title.
void DungeonControl::PlaceChest() {
    if (Rules::GetGamestateInt(Dungeon + "_MegaChest") != 0 || Icon().HasChild("Chest")) return;
    Icon()
        .Add<ButtonControl>("Chest", "BaseItemAtlas1,GoldChestClosed", MidCenter, Vector3(80 * Scale, 8, -50),
                            "TapCommand{nopunch}-MegaChest" + Dungeon)
        .Enable();
}

bool DungeonControl::OnCommand(std::string_view command) {
    if (command != "MegaChest" + Dungeon) return false;
    // A repeated command is still consumed but opens nothing, so the chest pays once.
    if (Icon().HasChild("Chest") && Rules::GetGamestateInt(Dungeon + "_MegaChest") == 0) OpenChest();
    return true;
}

void DungeonControl::OpenChest() {
    // Must come before the flag is set: Highlight picks its target by ChestWaits, and would
    // otherwise clear the icon and leave the chest lit.
    Highlight(false, false);
    bChestOpened = true;
    SelectedCommand = Icon().Command;

    auto& chest = Icon().Child<ButtonControl>("Chest");
    chest.BaseSprite = "BaseItemAtlas1,GoldChestOpen";
    chest.SetImage(chest.BaseSprite);
    engine::Tween::FadeTo(chest.Element("ButtonFace"), 0, 1.25f);
    SpillChest(Dungeon, chest.Position());
    SoundManager::PlaySound("Coin");

    // In this order, so that an interruption cannot lose the reward.
    Rules::SetGamestateInt(Dungeon + "_MegaAward", 1);
    // From here PlaceChest makes no new chest and OnCommand opens none, while CheckMegaAward goes
    // on offering the prize on later visits for as long as _MegaAward is positive.
    Rules::SetGamestateInt(Dungeon + "_MegaChest", 1);
    After(AwardDelay, [this] { CheckMegaAward(); });
}

void DungeonControl::CheckMegaAward() {
    if (Rules::GetGamestateInt(Dungeon + "_MegaAward") <= 0) return;
    ViewPickReward::Dungeon = Dungeon;
    SoundManager::PlaySound("Win");
    View->Manager->SetView("PickReward");
}

void DungeonControl::CheckMissives() {
    QuestManager::Update();
    // A quest id without a blueprint counts as not needing this dungeon.
    const bool needed = std::ranges::any_of(QuestManager::ActiveQuests(), [this](const std::string& id) {
        const QuestBlueprint* quest = QuestFactory::Quests.Find(id);
        return quest && quest->Dungeon == Dungeon;
    });
    if (!needed) {
        Icon().DestroyControl("Missive");
    } else if (!Icon().HasChild("Missive")) {
        auto& missive = Icon().Add<ButtonControl>("Missive", "TownUIAtlas1,icon_message", MidCenter,
                                                  Vector3(-62 * Scale, 12, -20), "Command-Quests", Scale * MapArtScale);
        // This can run on a control that is already enabled, whose new child then has to be
        // enabled by hand.
        if (bEnabled) missive.Enable();
        InternalLayout();
    }
}

void DungeonControl::Highlight(bool enable, bool doSounds) {
    (ChestWaits() ? Icon()["Chest"] : Icon()).Highlight(enable, false);
    // The child is told to be silent, so the click comes from here once.
    if (enable && doSounds) SoundManager::PlaySound("blip_click");
}

}  // namespace QuillonAdventures
