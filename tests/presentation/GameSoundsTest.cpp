// What the mixer is given when the game plays: each event's clip, and whether it goes on after one pass.

#include "dungeon/run/AdventureController.h"
#include "dungeon/run/Combat.h"
#include "engine/audio/AudioClip.h"
#include "heroes/common/Hero.h"
#include "support/GameTest.h"
#include "ui/framework/ViewManager.h"
#include "ui/framework/views/Dialogs.h"
#include "ui/store/ShopView.h"

namespace QuillonAdventures {
namespace {

using GameSoundsTest = GameTest;
using Started = Playtest::Driver::Started;

// The town's story waits there for the first reward, so no chat comes between the town and its screens.
constexpr int QuietTownStage = 9;

// The cases are one continuous playthrough, so their order matters: the purchase presses a button
// in the shop that the case before it opened, and the potions are drunk in the dungeon entered
// just above them. A case moved or removed can break those after it.
TEST_F(GameSoundsTest, EachEventStartsItsClipLoopingOrNot) {
    // Fills the item slot directly, so no potion has to be bought or found first, then opens and
    // uses it by the view's own commands.
    const auto drink = [this](const char* potion) {
        Hero::Dungeon().SetItemSlot(potion);
        Hero::Dungeon().Views->FireCommand("Item");
        game.Step(2);
        Hero::Dungeon().Views->FireCommand("Use");
        game.Step(2);
    };
    // Picking the tab is itself the button press that the footfall_click case listens for.
    const auto shop = [this](std::string_view tab) {
        ViewManager::Manager->SetView("Shop");
        game.Step(2);
        game.Press(fmt::format("PickTab:{}", tab));
    };
    struct Case {
        const char* Event;
        std::function<void()> Cause;
        std::string Clip;
        bool Loop;
    };
    // The causes marked [&] hold drink and shop by reference, so both must outlive this table.
    const Case cases[] = {
        {"the title", [this] { game.Wait(1); }, "Into the Boggy Wastes", true},
        {"the town",
         [this] {
             game.NewGame();
             Rules::SetGamestateInt("TownTutorialStage", QuietTownStage);
             // The gold and the unlocked potion are for the shop cases further down.
             Rules::SetResource("Gold", 10'000);
             Rules::UnlockItem("HealthPotion");
             game.EnterTown();
             game.Wait(2);
         },
         "Dararazoz Town", true},
        {"a button", [&] { shop("Consumables"); }, "footfall_click", false},
        {"a purchase",
         [this] {
             game.Press("BuyItem:HealthPotion");
             game.Wait(ViewGenericYesNo::SettleSeconds);
             game.Press("Yes");
         },
         "Coin", false},
        {"a civic boost",
         [&] {
             shop("Skills");
             game.Press("BuyUpgradeClicked:MOREXP");
         },
         "Win", false},
        {"the dungeon", [this] { game.EnterDungeon("Woods1_Easy"); }, "Woods Wander", true},
        {"a potion", [&] { drink("HastePotion"); }, "glug", false},
        {"a berserker's rage", [&] { drink("BeserkerPotion"); }, "Bull1", false},
        {"a death",
         [this] {
             Hero::Vitals().Hurt(999);
             // Waiting inside the cause lets a clip that starts as late as this view still count
             // for the death.
             game.AwaitView("DungeonComplete");
         },
         "Sad", true},
    };
    for (const Case& event : cases) {
        SCOPED_TRACE(event.Event);
        // What was heard accumulates over the whole test. With 5 clips heard before a cause, its
        // own begin at index 5.
        const std::size_t before = game.Heard().size();
        event.Cause();
        const std::vector<Started> heard(game.Heard().begin() + static_cast<std::ptrdiff_t>(before),
                                         game.Heard().end());
        std::vector<std::string> clips;
        for (const Started& clip : heard) clips.push_back(clip.Clip);
        // Other clips may start too. A missing one ends the test here, so the search below cannot
        // give end() to be dereferenced.
        ASSERT_THAT(clips, testing::Contains(event.Clip));
        const auto started = std::ranges::find(heard, event.Clip, &Started::Clip);
        EXPECT_EQ(started->Loop, event.Loop);
    }
}

// Mixed well past its end, the town's tune is still heard.
TEST_F(GameSoundsTest, TheTownsTuneGoesOnPastItsLength) {
    game.NewGame();
    Rules::SetGamestateInt("TownTutorialStage", QuietTownStage);
    game.EnterTown();
    const auto tune = std::ranges::find(game.Heard(), "Dararazoz Town", &Started::Clip);
    ASSERT_NE(tune, game.Heard().end());
    const engine::AudioClip* clip = engine::AudioClip::Find("Sounds/Dararazoz Town");
    ASSERT_TRUE(clip);
    engine::AudioClip::AwaitChecks();
    // For a clip of 60 seconds this mixes 62, so one that played only once would have ended by the
    // check.
    game.Listen(clip->Seconds() + 2);
    EXPECT_TRUE(game.IsSounding(*tune));
}

}  // namespace
}  // namespace QuillonAdventures
