/*
 * Brings up a town for a test and offers short ways to find, build, tap and command things in it.
 * SetUp starts a new game and goes through Visit, which tests also call themselves to have an
 * edited save read again. The static helpers go through TownController::Instance, so they work
 * only once the town has been entered.
 */
#pragma once

#include "core/Actor.h"
#include "core/Rules.h"
#include "presentation/Skeleton.h"
#include "story/TownStory.h"
#include "support/GameTest.h"
#include "town/TownController.h"
#include "town/map/TownCell.h"
#include "town/map/TownMap.h"
#include "ui/framework/PieMenu.h"
#include "ui/framework/ViewManager.h"

namespace QuillonAdventures {

// The town screen of a game whose story is over, so that no chat gets in the way.
class TownTest : public GameTest {
protected:
    using GameTest::GameTest;

    void SetUp() override {
        game.NewGame();
        // Has to stand between the two calls: NewGame begins the story afresh, and entering the
        // town acts on the stage it finds.
        TownController::NextTutorialStage(TownStory::FinalStage);
        Visit();
    }

    void Visit() {
        game.EnterTown();
        game.Wait(3);  // the curtains
        Town().Views->SetView("Town");
        game.Step(2);
    }

    void RestartAndVisit() {
        // Read before the restart, so that the same slot can be loaded after it. Actors held from
        // before belong to the old town; get them again with Find.
        const int slot = Rules::currentGameSlot;
        game.Restart();
        Rules::LoadGame(slot);
        Visit();
    }

    static TownController& Town() { return *TownController::Instance; }
    static TownCell& At(int x, int y) { return *Town().Map->GetCell(x, y); }
    static Actor& Find(std::string_view blueprint) {
        if (Actor* building = Town().FindBuilding(blueprint)) return *building;
        throw engine::Error("No {} stands in the town", blueprint);
    }
    // BuildBuilding hands back an ID, which is looked up without a check, so the place has to be
    // one where the blueprint can stand.
    static Actor& Build(std::string_view blueprint, int x, int y) {
        return *Town().FindBuildingByID(Town().BuildBuilding(blueprint, x, y, false, false));
    }
    static bool Shows(const Actor& actor, std::string_view bone) { return actor.GetSkeleton().HasNamedBone(bone); }

    void TapWorld(Vector3 point) { game.Tap(TownController::MainCamera().WorldToScreen(point)); }
    // Center is the tile's bottom tip, so half a tile height is added to hit its middle.
    void TapCell(int x, int y) { TapWorld(At(x, y).Center + Vector3(0, TownMap::TileHeight / 2, 0)); }

    std::vector<std::string> OpenMenu(const Actor& building) {
        TapCell(building.CurrentCell()->x, building.CurrentCell()->y);
        // A building may have no menu at all until it is tapped, so the pointer is tested first.
        game.Await(
            "the menu", [&] { return building.Menu && building.Menu->bActive(); }, 1);
        std::vector<std::string> commands;
        for (const PieMenuItem& item : building.Menu->menuItems) commands.push_back(item.command);
        return commands;
    }

    // Taps the building, and then the entry of its menu whose command begins so.
    void Choose(const Actor& building, std::string_view command) {
        const std::vector<std::string> commands = OpenMenu(building);
        const auto entry = std::ranges::find_if(commands, [&](const auto& each) { return each.starts_with(command); });
        if (entry == commands.end()) throw engine::Error("The menu has no {}", command);
        // Where a button lies depends on its index and on how many there are, so OpenMenu must
        // return every command in menu order.
        const Vector2 button = PieMenuManager::ButtonArea(entry - commands.begin(), commands.size()).Center();
        const Vector2 origin = TownController::MainCamera().WorldToScreen(building.Menu->Owner().Position());
        // The button's place is relative to the menu's owner, scaled with the menu, and its y runs
        // against the screen's.
        game.Tap(origin + Vector2(button.x, -button.y) * building.Menu->Scale());
        game.Wait(0.2f);
    }
};

}  // namespace QuillonAdventures
