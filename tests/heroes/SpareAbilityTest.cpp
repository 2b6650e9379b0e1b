// The abilities that no roster lists, and the mods that only they set off.

#include "dungeon/run/StatusEffects.h"
#include "heroes/HeroArena.h"
#include "heroes/farmer/SpareFarmerAbilities.h"
#include "heroes/thief/SpareThiefAbilities.h"
#include "heroes/vampire/SpareVampireAbilities.h"
#include "heroes/warrior/SpareWarriorAbilities.h"
#include "heroes/wizard/ClassWizardConeOfCold.h"
#include "monsters/features/Webbed.h"

namespace QuillonAdventures {

using SpareAbilityTest = HeroArena;

// The foe stands one cell east of the hero, so the aimed attacks are sent east and the others have
// to reach it from a bare press.
TEST_F(SpareAbilityTest, PlainAttacksHurtANeighbour) {
    const auto expectHit = [&](bool aimed, int stamina, int turns) {
        // Copies the three parameters, because the returned function runs inside AtEveryRank,
        // after expectHit's own call has ended; "this" gives it the fixture's helpers.
        return [=, this](int) {
            Actor& foe = Foe(1, 0);
            aimed ? Aim("E") : Press();
            EXPECT_GE(Lost(foe), 5);
            ExpectSpent(stamina, turns);
        };
    };
    // The numbers are the stamina and the turns expected to be spent: true, 1, 1 aims east and
    // costs one of each, while false, 4, 0 is pressed and takes no turn.
    AtEveryRank<ClassFarmerAbilityPoke>(expectHit(true, 1, 1));
    AtEveryRank<ClassWarriorCleave>(expectHit(true, 1, 1));
    AtEveryRank<ClassWarriorSlam>(expectHit(false, 4, 0));
    AtEveryRank<ClassThiefAbilityShinobi>(expectHit(false, 4, 0));
    AtEveryRank<ClassWizardConeOfCold>(expectHit(false, 2, 1));
    AtEveryRank<ClassVampireDrainLife>(expectHit(false, 1, 1));
    AtEveryRank<ClassVampireAbilityBite>(expectHit(true, 0, 1));
}

TEST_F(SpareAbilityTest, OxageddonTramplesALine) {
    AtEveryRank<ClassFarmerOxageddon>([&](int) {
        Actor &frail = Foe(2, 0, 1), &last = Foe(6, 0), &beyond = Foe(7, 0);
        Press();
        // The tapped cell gives the direction rather than the end of the run: a tap on (1, 0) has
        // to hurt the foe at (6, 0) and leave the one at (7, 0) alone.
        TapCell(At(1, 0));
        Command("Ok");
        EXPECT_TRUE(frail.Dead);
        EXPECT_GT(Lost(last), 6);
        EXPECT_EQ(Lost(beyond), 0);
        ExpectSpent(3, 1);
    });
}

TEST_F(SpareAbilityTest, AThrownPumpkinHurtsAroundItAndFeedsTheChucker) {
    AtEveryRank<ClassFarmerPumpkinThrow>([&](int) {
        Wear("WeaponmodFlamingPumpkinChucker");
        Actor &under = Foe(3, 0), &around = Foe(4, 1), &inCross = Foe(3, 5);
        Press();
        TapCell(At(3, 0));
        Command("Ok");
        Settle(3);
        // The foe in the target cell (3, 0) stays unhurt, while its diagonal neighbour takes one
        // hit. The loss of 2 at (3, 5), five cells from the target in the same column, lies well
        // outside that ring.
        EXPECT_EQ(Lost(under), 0);
        EXPECT_THAT(Lost(around), OneHit());
        EXPECT_EQ(Lost(inCross), 2);
        ExpectSpent(2, 1);
    });
}

TEST_F(SpareAbilityTest, WeedWhackClearsLeavesAndTheCropDusterPoisons) {
    AtEveryRank<ClassFarmerWhackWeeds>([&](int) {
        Wear("WeaponmodCropDuster");
        At(5, 5).AddActor("Leaves");
        Actor& foe = Foe(5, 6);
        Press();
        EXPECT_EQ(Count("Leaves"), 0);
        EXPECT_TRUE(foe.HasEffect<Poisoned>());
    });
}

TEST_F(SpareAbilityTest, FrostTrapsMultiplyWithRankAndFreeze) {
    AtEveryRank<ClassThiefAbilityFrostTrap>([&](int rank) {
        Press();
        EXPECT_EQ(Count("FrostTrap"), rank);
        // The foe arrives only after the traps have been counted, so its wounds and its three
        // frozen turns come from what the flames on (0, 0) set off.
        Actor& foe = Foe(1, 1);
        At(0, 0).Flames();
        EXPECT_GE(Lost(foe), 5);
        EXPECT_EQ(TurnsLeft<Frozen>(foe), 3);
    });
}

TEST_F(SpareAbilityTest, ScoutRevealsASquare) {
    Learn<ClassThiefAbilityScout>(1);
    // The two cells tell a square from a diamond: (6, -6) is twelve straight steps away but must
    // be revealed, while (7, 0) is only seven away and must stay hidden.
    At(6, -6).SetVisible(false);
    At(7, 0).SetVisible(false);
    Press();
    EXPECT_TRUE(At(6, -6).Visible());
    EXPECT_FALSE(At(7, 0).Visible());
    ExpectSpent(1, 0);
}

TEST_F(SpareAbilityTest, ShoveGrowsWithRankAndTheGlaiveFreezes) {
    for (int rank = 1; rank <= 5; ++rank) {
        SCOPED_TRACE(rank);
        Reset();
        Learn<ClassWarriorShove>(rank);
        Wear("WeaponmodHoarfrostGlaive");
        Actor &ahead = Foe(1, 0), &rowFront = Foe(-1, 0), &diagonal = Foe(1, 1);
        // Fills the cell behind the foe at (-1, 0), so from rank 3 on that foe has to leave its
        // place although the one behind it is taken.
        Foe(-2, 0);
        Aim("E");
        EXPECT_EQ(ahead.CurrentCell(), &At(rank == 5 ? 3 : 2, 0));
        EXPECT_TRUE(ahead.HasEffect<Frozen>());
        // Comparing "has moved" with the rank also checks the lower ranks: at rank 3 the foe at
        // (-1, 0) moves and the diagonal one stays, at rank 4 both move.
        EXPECT_EQ(rowFront.CurrentCell() != &At(-1, 0), rank >= 3);
        EXPECT_EQ(diagonal.CurrentCell() != &At(1, 1), rank >= 4);
        ExpectSpent(1, 0);
    }
}

TEST_F(SpareAbilityTest, CocoonAndFeedingTimeArePaidOnce) {
    AtEveryRank<ClassVampireAbilityCocoon>([&](int) {
        Press();
        // The second press must neither end the effect nor add to the price, so the total stays at
        // one stamina.
        Press();
        EXPECT_TRUE(Hero::Self().HasEffect<Cocooned>());
        ExpectSpent(1, 0);
    });
    AtEveryRank<ClassVampireAbilityFeedingTime>([&](int) {
        Press();
        Press();
        EXPECT_TRUE(Hero::Self().HasEffect<Feeding>());
        EXPECT_EQ(Hero::Vitals().Health(), 1);
        ExpectSpent(1, 0);
    });
}

TEST_F(SpareAbilityTest, FlightHealsOnKillsAndTheOrbWeaverWebsSurvivors) {
    AtEveryRank<ClassVampireAbilityFlight>([&](int) {
        Wear("WeaponmodOrbWeaver");
        Actor &frail = Foe(3, 0, 1), &survivor = Foe(-2, 0);
        // Low health leaves room to heal. The one kill brings 10 to 12, and the survivor adds
        // nothing.
        SetHeroHealth(10);
        Aim("E");
        EXPECT_TRUE(frail.Dead);
        EXPECT_TRUE(survivor.HasEffect<Webbed>());
        EXPECT_EQ(Hero::Vitals().Health(), 12);
        ExpectSpent(3, 1);
    });
}

}  // namespace QuillonAdventures
