/*
 * Opens each screen of a table in a fresh game, drags its panel far past the end and measures
 * where the panel and its lowest row come to rest. A table entry stocks the game and picks the tab
 * before the view is set, and says whether the list is short enough to stay put. The whole table
 * runs once per form factor, given by the test's parameter. Two helpers do the measuring: one
 * finds how low a row reaches with all that it holds, the other finds the rectangle that its
 * drawing is clipped to.
 */
#include <gmock/gmock.h>

#include <functional>

#include "core/Rules.h"
#include "core/blueprints/ActorFactory.h"
#include "engine/render/Drawable.h"
#include "playtest/Driver.h"
#include "town/quests/QuestManager.h"
#include "ui/framework/ViewManager.h"
#include "ui/framework/ViewPanel.h"
#include "ui/store/ShopStock.h"
#include "ui/store/ShopView.h"
#include "ui/store/StorageView.h"

namespace QuillonAdventures {
namespace {

// One screen to try. Fill runs in town but before the view is set, so that the view opens on the
// goods and tab it has chosen.
struct List {
    const char* Name;
    const char* View;
    const char* Panel;
    std::function<void()> Fill;
    // True demands that the panel's offset is unchanged after the drags, false that it has grown.
    bool Fits;  // on both form factors
};

// Hands over the name of each blueprint that starts with "Pitchfork_": the storage entry adds
// these items, the shop entry unlocks them.
void ForEachPitchfork(const std::function<void(const std::string&)>& act) {
    for (const ActorBlueprint* item : ActorFactory::Blueprints()) {
        if (item->Name.starts_with("Pitchfork_")) act(item->Name);
    }
}

const List Lists[] = {
    {"storage", "Storage", "BuildingPanel",
     [] {
         ForEachPitchfork(Rules::AddItem);
         // The tab is shared state, so each Storage and Shop entry sets its own and leans on
         // nothing that an earlier entry left.
         StorageView::Tab = "Equipment";
         StorageView::Class = "Farmer";
     },
     false},
    {"storage, one card", "Storage", "BuildingPanel",
     [] {
         Rules::AddItem("HealthPotion");
         StorageView::Tab = "Consumables";
     },
     true},
    {"shop's boosts", "Shop", "BuildingPanel", [] { ShopView::Tab = "Skills"; }, false},
    {"shop's gear", "Shop", "BuildingPanel",
     [] {
         ForEachPitchfork(Rules::UnlockItem);
         ShopView::Tab = "Equipment";
         ShopView::Class = "Farmer";
     },
     false},
    {"shop's gear, one row", "Shop", "BuildingPanel",
     [] {
         Rules::UnlockItem("Pitchfork_Flaming");
         ShopView::Tab = "Equipment";
         ShopView::Class = "Farmer";
         // An empty shelf would fit without proving anything, and more than two items are refused
         // as well. A failed ASSERT here leaves only this lambda; the test itself goes on.
         ASSERT_THAT(ShopStock::Equipment("Farmer"), testing::SizeIs(testing::AllOf(testing::Ge(1), testing::Le(2))));
     },
     true},
    {"shop's consumables", "Shop", "BuildingPanel",
     [] {
         for (const ActorBlueprint* item : ActorFactory::Blueprints()) {
             if (item->HasTag("IsConsumable")) Rules::UnlockItem(item->Name);
         }
         ShopView::Tab = "Consumables";
         ASSERT_GT(ShopStock::Consumables().size(), 6u);
     },
     false},
    {"quests", "Quests", "QuestPanel",
     [] {
         for (const char* quest : {"POBB1", "Goat1", "Tree1", "Swamp1", "Swamp2", "Swamp3", "Hills1", "Hills2"})
             QuestManager::AddQuest(quest);
     },
     false},
    {"one quest", "Quests", "QuestPanel", [] { QuestManager::AddQuest("Goat1"); }, true},
    {"settings", "System", "Settings", [] {}, false},
    {"controls", "Bindings", "Settings", [] {}, false},
};

// The lowest edge of a control and of what it holds, as a row may hold a button that stands out below it.
float LowestEdge(ViewControl& control) {
    // Position is the control's centre and y grows upward. A row centred at 100 and 40 high
    // reaches down to 80; an enabled child centred at 78 and 20 high reaches 68, so the answer is
    // 68.
    float lowest = control.Position().y - control.Height / 2;
    control.ForEachChild([&](ViewControl& child) {
        // A child that is off is skipped along with everything beneath it.
        if (child.bEnabled) lowest = std::min(lowest, LowestEdge(child));
    });
    return lowest;
}

// Searches depth first, a control's own drawables before its children, and takes the first clip it
// meets to stand for the whole row. Empty if nothing in the tree is clipped.
std::optional<Rect> CutOf(const ViewControl& control) {
    for (const engine::Object element : control.Elements.Values()) {
        for (const engine::Drawable* drawable : element.DrawablesInTree())
            if (drawable->Clip) return drawable->Clip;
    }
    std::optional<Rect> cut;
    for (const ViewControl* child : control.Controls.Values()) {
        if (!cut) cut = CutOf(*child);
    }
    return cut;
}

class ListEndsTest : public testing::TestWithParam<bool> {};

// Dragged on far past its end, a list stops where its lowest row shows whole in the room that it is drawn in, not
// before and not after; a list that fits stays where it stands.
TEST_P(ListEndsTest, AListStopsWithItsLastRowWhollyInSight) {
    const bool phone = GetParam();
    for (const List& list : Lists) {
        SCOPED_TRACE(list.Name);
        // A new game for each entry, so that items and quests of one list don't lengthen the next.
        Playtest::Driver game({.Width = phone ? 1280 : 1024, .Height = phone ? 720 : 768, .Phone = phone});
        game.NewGame();
        Rules::SetGamestateInt("TownTutorialStage", 9);  // waiting for the first reward: no chat comes between
        game.EnterTown();
        list.Fill();
        game.Wait(2);  // the curtains
        ViewManager::Manager->SetView(list.View);
        game.Step(2);
        // The cast to a reference throws if the named control is no ViewPanel, rather than going
        // on with a wrong one.
        auto& panel = dynamic_cast<ViewPanel&>((*ViewManager::Manager->CurrentView)[list.Panel]);
        const float resting = panel.Offset.y;
        const float middle = ViewControl::ScreenWidth() / 2;
        // Twelve drags of 500 upward come to 6000, meant to be far more than any of these lists
        // needs.
        for (int drag = 0; drag < 12; ++drag) game.Drag({middle, 260}, {middle, 760});
        game.Wait(1);
        EXPECT_THAT(game.Logged.Errors, testing::IsEmpty());
        if (list.Fits) {
            EXPECT_EQ(panel.Offset.y, resting);
            continue;
        }
        EXPECT_GT(panel.Offset.y, resting);

        ViewControl* last = nullptr;
        panel.ForEachChild([&](ViewControl& row) {
            // The lowest row is found by measuring, not by its place among the children; on a tie
            // the first one stays.
            if (row.bEnabled && (!last || LowestEdge(row) < LowestEdge(*last))) last = &row;
        });
        ASSERT_TRUE(last);
        const std::optional<Rect> cut = CutOf(*last);
        ASSERT_TRUE(cut) << last->ID;
        const float top = last->Position().y + last->Height / 2, bottom = LowestEdge(*last);
        // The 0.01 only forgives rounding. With the check further down, a lower edge at 100 allows
        // the row's bottom from 99.99 to 101.
        EXPECT_GE(bottom, cut->Min().y - 0.01f) << last->ID << " is cut at the bottom";
        EXPECT_LE(top, cut->Max().y + 0.01f) << last->ID << " is cut at the top";
        // And no further: the row stands on the lower edge, with no empty room left under it.
        EXPECT_NEAR(bottom, cut->Min().y, 1) << last->ID;
    }
}

INSTANTIATE_TEST_SUITE_P(FormFactors, ListEndsTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Phone" : "Desktop"; });

}  // namespace
}  // namespace QuillonAdventures
