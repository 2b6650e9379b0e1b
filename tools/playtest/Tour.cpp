#include <set>

#include "core/Actor.h"
#include "core/Rules.h"
#include "dungeon/map/DungeonFactory.h"
#include "dungeon/run/AdventureController.h"
#include "engine/storage/Settings.h"
#include "frontend/debug/DebugConsole.h"
#include "heroes/consumables/ViewUseItem.h"
#include "playtest/Commands.h"
#include "playtest/Pictures.h"
#include "town/TownController.h"
#include "town/quests/QuestManager.h"
#include "ui/dungeon/DungeonCompleteView.h"
#include "ui/dungeon/ViewDungeon.h"
#include "ui/dungeon/ViewPickGear.h"
#include "ui/dungeon/ViewTargetedAbility.h"
#include "ui/framework/PieMenu.h"
#include "ui/framework/ViewManager.h"
#include "ui/framework/views/ViewFadeToBlack.h"
#include "ui/town/DungeonDetailsView.h"
#include "ui/town/QuestCompleteView.h"
#include "ui/town/SelectItemView.h"
#include "ui/town/ViewPickReward.h"

namespace QuillonAdventures::Playtest {
namespace {

// Walks through the game by short cuts, with a picture at each stop.
class Tour {
public:
    Tour(Driver& driver, std::filesystem::path folder, const HeldPictures& held, TourPart part)
        : driver_(driver), folder_(std::move(folder)), part_(part) {
        if (!held.Folder.empty()) stored_.emplace(held.Folder, folder_, held.Bless);
    }

    void Take(Report& report) {
        std::filesystem::create_directories(folder_);
        std::vector<Action> stops{[this] { Title(); }, [this] { Town(); }, [this] { Overlays(); },
                                  [this] { Dungeon(); }};
        Levels(stops);
        for (std::size_t stop = 0; stop < stops.size(); ++stop) {
            if (PartOf(stop) == part_.Number) stops[stop]();
        }
        report.Number("pictures", pictures_);
        if (stored_) stored_->Finish();
        if (part_.Of > 1) return;
        for (const std::string& view : registered_) {
            if (!pictured_.contains(view)) Log::Error("The tour has no picture of the view {}", view);
        }
    }

private:
    // The title's, the town's two and the dungeon's stops come before the levels.
    static constexpr std::size_t ViewStops = 4;

    // The stops of views open a part each. The town's two and the dungeon's each take as long as a dozen levels, so
    // in more parts than there are such stops they keep their parts to themselves, and the levels are dealt out
    // among the others: first the parts of levels alone, then the title's, whose stop is short.
    int PartOf(std::size_t stop) const {
        const int parts = part_.Of;
        if (stop < ViewStops || parts <= static_cast<int>(ViewStops)) return static_cast<int>(stop % parts) + 1;
        std::vector<int> dealt;
        for (int part = static_cast<int>(ViewStops) + 1; part <= parts; ++part) dealt.push_back(part);
        dealt.push_back(1);
        return dealt[(stop - ViewStops) % dealt.size()];
    }

    static ViewManager& Views() { return *ViewManager::Manager; }

    void Shoot(std::string_view name, float settle = 0.7f) {
        driver_.Wait(settle);
        const engine::Snapshot shot = driver_.Capture();
        const std::string file = fmt::format("{:03}-{}", ++pictures_, name);
        shot.SavePng(folder_ / (file + ".png"));
        if (stored_) stored_->Hold(shot, file);
        pictured_.insert(driver_.ViewID());
        for (const std::string& view : Views().ViewIDs()) registered_.insert(view);
    }

    void Visit(std::string_view view) {
        Views().SetView(view);
        Shoot(view);
    }

    void Title() {
        driver_.NewGame();
        driver_.Restart();
        Shoot("Title", 3);
        driver_.Press("b2");
        Shoot("Slots");
        driver_.Press("b1");
        Shoot("Difficulty");
        driver_.Press("b1");
        Shoot("Overwrite");
        driver_.Press("No");
        Visit("Credits");
    }

    // The town with its story told, so that every building and view is open.
    void EnterTown() {
        constexpr int StoryOver = 9999;
        driver_.EnterTown();
        DebugConsole::Execute("stage 9");
        TownController::NextTutorialStage(StoryOver);
        driver_.EnterTown();
        inTown_ = true;
    }

    void Town() {
        EnterTown();
        Shoot("WorldMap", 3);
        Expedition();
        for (const char* quest : {"Hills3", "Glacier1"}) QuestManager::AddQuest(quest);
        QuestManager::NewQuests().clear();
        for (const char* view : {"Quests", "Storage", "BuyItem", "BuyConsumable", "BuyAbility", "Shop"}) Visit(view);
        for (const std::string tab : {"Equipment", "Consumables"}) {
            driver_.Press("PickTab:" + tab);
            Shoot("Shop" + tab);
        }
        for (const char* view : {"PickClassAbility", "System", "Bindings", "Debug", "Decorate", "Town"}) Visit(view);
        Buildings();
    }

    void Expedition() {
        DungeonDetailsView::Dungeon = "Hills3";
        ViewPickReward::Dungeon = "Swamp2";
        SelectItemView::TypeFilter = "Weapon";
        for (const char* view : {"DungeonDetails", "PickClass", "PickEquipment", "SelectItem", "PickReward"})
            Visit(view);
    }

    // Every entry of the farm's menu, and the farm being moved.
    void Buildings() {
        Actor& farm = *TownController::Instance->FindBuilding("Farm");
        TownController::Instance->ClickBuilding(farm);
        Shoot("PieMenu");
        PieMenuManager::Instance().CloseAll();
        for (const PieMenuItem& item : std::vector(farm.Menu->menuItems)) {
            Views().FireCommand(item.command);
            if (!pictured_.contains(driver_.ViewID())) Shoot(driver_.ViewID());
            Views().SetView("Town");
        }
        Views().SetView("Decorate");
        Views().FireCommand("Command:MoveBuilding=" + farm.ID);
        Shoot("PlaceBuilding");
        Views().FireCommand("BuildCancel");
        Views().SetView("Town");
    }

    // Goes on from the town's views where a part of the tour holds them too, or enters the town afresh.
    void Overlays() {
        if (!inTown_) EnterTown();
        const std::pair<std::string_view, Action> overlays[] = {
            {"Message", [] { Rules::CheckResources("Gold:999999"); }},
            {"DecorationUnlocked", [] { Views().ShowDecorateDialog("Cottage", "A snug little house."); }},
            {"QuestComplete",
             [] {
                 QuestCompleteView::Quest = "Goat1";
                 Views().SetView("QuestComplete");
             }},
            {"Chat", [] { Views().ShowChat("CouncilMoot1"); }},
            {"StoryPicture",
             [] { Views().GetView<ViewFadeToBlack>()->Show({}, -1, "SepiaAtlas,end_dialog_bg_large"); }},
            {"HintAndConsole", [] {
                 QuestManager::TutorialText = "Tap the map to set out.";
                 DebugConsole::SetOpen(true);
                 DebugConsole::Execute("loot");  // the same on any machine, unlike "sys", which names folders
             }}};
        for (const auto& [name, open] : overlays) {
            open();
            Shoot(name, 2);
            Views().SetView("Town");
            driver_.Wait(2);
        }
    }

    void Dungeon() {
        driver_.EnterDungeon("Woods1_Easy");
        Shoot("Dungeon", 3);
        AdventureController::Controller()->GrantXP(1000);
        for (const char* view : {"LevelUp", "Inventory", "System", "Debug", "BuyKeys"}) Visit(view);

        Views().GetView<ViewPickGear>()->SetNewItem("Pitchfork_Flaming");
        Visit("PickGear");
        Shoot("PickGearTurned", 1);  // once the cards have turned by themselves
        Views().SetView("Dungeon");
        Views().GetView<ViewUseItem>()->SetItem("FireballScroll");
        Views().ShowViewAsPopup("UseItem");
        Shoot("UseItem");
        driver_.Perform("Use");
        Shoot("TargetedAbility");
        AimedShapes();
        CompassLayouts();
        Results();
    }

    void AimedShapes() {
        using enum TargetedAbilityShape;
        auto& aim = *Views().GetView<ViewTargetedAbility>();
        for (const TargetedAbilityShape shape : {Square, Cone, Line}) {
            aim.Shape = shape;
            aim.Range = 3;
            aim.Radius = shape == Line ? 0 : 1;
            Views().SetView("TargetedAbility");
            driver_.Perform("South");
            Shoot("Aim");
        }
    }

    void CompassLayouts() {
        for (int layout = ViewDungeon::SwipeLayout; layout >= ViewDungeon::MediumLayout; --layout) {
            engine::Settings::SetInt("CompassSize", layout);
            Views()["Dungeon"].Recreate();
            Visit("Dungeon");
        }
    }

    // With an award of every kind, as the list drifts by and where it stops, with the gold in sight.
    void Results() {
        AdventureController::Controller()->AwardsCollected = {"B:Forge", "S:UA_T_FiT", "J:5", "M:TownFrog", "G:250"};
        Views().GetView<DungeonCompleteView>()->bWon = DungeonFinishState::Won;
        Views().SetView("DungeonComplete");
        for (const float seconds : {0.7f, 4.0f, 4.0f, 8.0f}) Shoot("DungeonComplete", seconds);
    }

    // The first level of each set of builder words, with all of it in sight.
    void Levels(std::vector<Action>& stops) {
        std::set<std::string> kinds;
        for (const auto& [id, dungeon] : DungeonFactory::Dungeons()) {
            for (const auto& [number, level] : dungeon.LevelBlueprints) {
                if (!kinds.insert(level.Builders).second) continue;
                stops.emplace_back([this, id, number] {
                    driver_.EnterDungeon(id, "Farmer", number);
                    if (!id.starts_with("Tutorial")) DebugConsole::Execute("scout");
                    Shoot(fmt::format("{}-{}", id, number), 2.5f);
                });
            }
        }
    }

    Driver& driver_;
    const std::filesystem::path folder_;
    const TourPart part_;
    std::optional<StoredPictures> stored_;
    int pictures_ = 0;
    bool inTown_ = false;
    std::set<std::string> registered_;
    // The first shows nothing, nothing opens the second, and the third is never the current view.
    std::set<std::string> pictured_{"Blank", "GameOver", "_Tutorial"};
};

}  // namespace

void RunTour(Driver& driver, Report& report, const std::filesystem::path& folder, const HeldPictures& held,
             TourPart part) {
    Tour(driver, folder, held, part).Take(report);
}

}  // namespace QuillonAdventures::Playtest
