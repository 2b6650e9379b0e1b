// Potions and scrolls, used through the item dialog.

#include "dungeon/run/EncounterManager.h"
#include "dungeon/run/StatusEffects.h"
#include "heroes/HeroArena.h"
#include "heroes/consumables/ViewUseItem.h"

namespace QuillonAdventures {

// Items reach the hero in two ways here. Use puts one straight into the slot and uses it at once,
// while Find sends it through the item queue, so that the dialog offers it while the slot is
// already taken.
class ConsumableTest : public HeroArena {
protected:
    void UseSlot() {
        Command("Item");
        Command("Use");
    }

    void Use(const std::string& item) {
        Run().SetItemSlot(item);
        UseSlot();
    }

    // The item arrives while the slot holds a health potion, which opens the dialog.
    void Find(const std::string& item) {
        Run().SetItemSlot("HealthPotion");
        Run().ItemQueue.push_back("Consumable:" + item);
        Settle();
        // A failed ASSERT_TRUE leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(Run().Views->IsCurrent("UseItem"));
    }
};

TEST_F(ConsumableTest, EachInstantItemActsAndLeavesTheTurn) {
    Actor& hero = Hero::Self();
    Actor *beside = nullptr, *distant = nullptr, *boss = nullptr;
    const auto allies = [&] { return std::ranges::count(OthersIn(Level().AllCells()), false, &Actor::IsHostile); };
    // Counts occupied cells, not actors. The setup below fills eight: the hero, two foes and the
    // chest take one each and the giant takes four, so ScrollWonder has to fill at least eight
    // more.
    const auto actorCount = [&] {
        return std::ranges::count_if(Level().AllCells(), [](const Cell* cell) { return !cell->Actors.empty(); });
    };
    // The checks capture by reference because the foes are made anew for each item, after this
    // table is built. A copied pointer would still be null when the check runs.
    const std::pair<const char*, std::function<bool()>> cases[] = {
        {"BeserkerPotion", [&] { return TurnsLeft<Beserk>(hero) == 15; }},
        {"HastePotion", [&] { return TurnsLeft<Hasted>(hero) == 30; }},
        {"InvisibilityPotion", [&] { return TurnsLeft<Hidden>(hero) == 50; }},
        {"StoneskinPotion", [&] { return Hero::Vitals().StoneHealth() == 6; }},
        {"HealthPotion", [&] { return Lost(hero) == 0 && Run().Stamina() == 0; }},
        {"StaminaPotion", [&] { return Lost(hero) > 0 && Run().Stamina() == 5; }},
        {"GoatsMilk", [&] { return Lost(hero) == 0 && Run().Stamina() == 5; }},
        {"FrostyConeScroll",
         [&] {
             // The foe next to the hero freezes and the one seven cells away does not. The giant
             // must carry a single Frozen effect although it stands on four cells.
             return TurnsLeft<Frozen>(*beside) == 11 && !distant->HasEffect<Frozen>() &&
                    boss->GetEffects("Frozen").size() == 1;
         }},
        {"PotteryScroll", [&] { return distant->Dead && At(7, 0).HasActorWithPart("Jar"); }},
        {"ScrollSummoning", [&] { return allies() == 2 || allies() == 3; }},
        {"ScrollEnthrallment", [&] { return !beside->IsHostile() && allies() == 1; }},
        {"ScrollWonder", [&] { return actorCount() >= 8 + 8; }},
        {"TreasureFindScroll", [&] { return At(-9, -9).Visible(); }},
    };
    for (const auto& [item, worked] : cases) {
        SCOPED_TRACE(item);
        Reset();
        beside = &Foe(0, -1), distant = &Foe(7, 0), boss = &Giant(1, 0);
        At(-9, -9).AddActor("Chest");
        At(-9, -9).SetVisible(false);
        // Starting from health 1 and stamina 0 tells the restoring drinks apart: HealthPotion must
        // leave stamina at 0, StaminaPotion must leave the wounds, and GoatsMilk must refill both.
        SetHeroHealth(1);
        Run().SetStamina(0);
        Use(item);
        EXPECT_TRUE(worked());
        EXPECT_EQ(Run().ItemSlot(), "");
        EXPECT_EQ(TurnsSpent(), 0);
        EXPECT_TRUE(Run().Views->IsCurrent("Dungeon"));
    }
}

TEST_F(ConsumableTest, AScrollWithABrokenTableComplainsAndConjuresNothing) {
    // The tables are static and outlive this test, so they are copied here and put back at the
    // end. Keep to EXPECT in between: a failed ASSERT in this body would return before they are
    // restored.
    const auto tables = EncounterManager::Encounters;
    for (const char* entry : {"", R"(<object Blueprint="NoSuchThing"/>)"}) {
        for (const auto& [scroll, table] :
             {std::pair{"PotteryScroll", "ScrollTransmuteJars"}, {"ScrollSummoning", "SummoningScroll_EASY"}}) {
            SCOPED_TRACE(fmt::format("{} from [{}]", scroll, entry));
            Reset();
            EncounterManager::Load(
                fmt::format(R"(<encounters><encounter Name="{}">{}</encounter></encounters>)", table, entry));
            Actor& foe = Foe(2, 0);
            // Created after the table is loaded, so that what it records comes from using the
            // scroll.
            const Log::Recorder log;
            Use(scroll);
            EXPECT_THAT(log.Errors, testing::Not(testing::IsEmpty()));
            // The same foe must be the only other actor, so nothing was summoned and the foe was
            // not replaced. The scroll is spent all the same.
            EXPECT_THAT(OthersIn(Level().AllCells()), testing::ElementsAre(&foe));
            EXPECT_TRUE(Run().Views->IsCurrent("Dungeon"));
            EXPECT_EQ(Run().ItemSlot(), "");
        }
    }
    EncounterManager::Encounters = tables;
}

TEST_F(ConsumableTest, TheFireballScrollHitsTwiceAndUsesTheTurn) {
    Actor& foe = Foe(-7, 1);
    Use("FireballScroll");
    // Backing out of the aim keeps the scroll in the slot, which is why it can be used a second
    // time below.
    Command("Cancel");
    EXPECT_EQ(Run().ItemSlot(), "FireballScroll");
    UseSlot();
    Command("TargetW");
    // Two hits of 5 to 6 each, the range of OneHit, add up to 10 to 12.
    EXPECT_THAT(Lost(foe), Between(10, 12));
    EXPECT_EQ(Run().ItemSlot(), "");
    ExpectSpent(0, 1);
}

TEST_F(ConsumableTest, TheTeleportScrollWaitsForAFreeCell) {
    Foe(1, 0);
    Use("TeleportScroll");
    // Ok does nothing lasting until a free cell has been tapped: the scroll stays in the slot.
    Command("Ok");
    EXPECT_EQ(Run().ItemSlot(), "TeleportScroll");
    TapCell(At(-3, 2));
    Command("Ok");
    EXPECT_EQ(&Hero::Here(), &At(-3, 2));
    EXPECT_EQ(Run().ItemSlot(), "");
    ExpectSpent(0, 0);
}

TEST_F(ConsumableTest, AFindIsUsedKeptOrOfferedAgainWithoutLosingTheSlot) {
    Find("HastePotion");
    Command("Back");
    Command("Use");
    EXPECT_TRUE(Hero::Self().HasEffect<Hasted>());
    EXPECT_EQ(Run().ItemSlot(), "HealthPotion");

    Find("TeleportScroll");
    Command("Use");
    Command("Cancel");
    // Settle is content with the dungeon view, so without the two extra seconds it could return
    // before the dialog has come back.
    Settle(2);
    ASSERT_TRUE(Run().Views->IsCurrent("UseItem"));
    const int gold = Run().TotalGoldCollected;
    Command("Keep");
    EXPECT_EQ(Run().ItemSlot(), "TeleportScroll");
    EXPECT_GT(Run().TotalGoldCollected, gold);
}

TEST_F(ConsumableTest, TheVialGivesASecondSip) {
    Wear("AccessorymodAlchemistsVial");
    Use("HastePotion");
    EXPECT_EQ(Run().ItemSlot(), "HastePotion");
    UseSlot();
    // Each sip is worth 30 turns and neither costs one, so the second brings the count to exactly
    // 60.
    EXPECT_EQ(TurnsLeft<Hasted>(Hero::Self()), 60);
    EXPECT_EQ(Run().ItemSlot(), "");
}

TEST_F(ConsumableTest, TheLuckyCoinRerollsOnce) {
    Wear("AccessorymodLuckyCoin");
    // The state is static and carries over from whatever ran before, so the test sets its own
    // start.
    ViewUseItem::LuckyCoinState = 0;
    const int gold = Run().TotalGoldCollected;
    Find("HastePotion");
    Command("Discard");
    Settle(2);
    EXPECT_EQ(Run().TotalGoldCollected, gold);
    ASSERT_TRUE(Run().Views->IsCurrent("UseItem"));
    Command("Discard");
    EXPECT_GT(Run().TotalGoldCollected, gold);
}

TEST_F(ConsumableTest, TheIdentityPotionKeepsRanksForEveryClass) {
    for (const char* heroClass : {"Farmer", "Warrior", "Archer", "Thief", "Vampire", "Wizard"}) {
        SCOPED_TRACE(heroClass);
        Enter(heroClass);
        std::vector<BaseAdventuringAbility*>& roster = Run().PlayerClass->GetAbilities();
        // A copy, because the roster above is a reference to the list that the potion rewrites.
        const std::vector before = roster;
        // Slots 1 to 4 get ranks 2, 1, 2, 1, so a rank that slipped to a neighbouring slot would
        // show.
        for (int slot = 1; slot <= 4; ++slot) roster[slot]->Level = slot % 2 + 1;
        Use("IdentityCrisisPotion");

        EXPECT_EQ(roster[0], before[0]);
        EXPECT_EQ(Run().PlayerClass->AbilitiesByCommand.size(), 5u);
        for (int slot = 1; slot <= 4; ++slot) {
            EXPECT_NE(roster[slot], before[slot]);
            EXPECT_EQ(roster[slot]->Level, slot % 2 + 1);
            EXPECT_EQ(roster[slot]->bUltimate, slot == 4);
            EXPECT_NE(roster[slot]->Button, nullptr);
            Run().SetStamina(FullStamina);
            // Set directly, since Learn would replace the very roster under test. Pressing shows
            // that the new ability answers its command, and going back to melee drops any aim
            // before the next one.
            Learnt = roster[slot];
            Press();
            Hero::SelectMelee();
        }
    }
}

}  // namespace QuillonAdventures
