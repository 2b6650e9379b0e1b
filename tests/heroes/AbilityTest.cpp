// Every ability on a roster, at every rank, used through the dungeon's own commands.

#include "dungeon/run/StatusEffects.h"
#include "heroes/HeroArena.h"
#include "heroes/archer/ClassArcher.h"
#include "heroes/farmer/ClassFarmer.h"
#include "heroes/placed/PumpkinBomb.h"
#include "heroes/thief/ClassThief.h"
#include "heroes/vampire/ClassVampire.h"
#include "heroes/warrior/ClassWarrior.h"
#include "heroes/wizard/ClassWizard.h"
#include "monsters/Brain.h"

namespace QuillonAdventures {

using AbilityTest = HeroArena;

// Rank 0 is the unlearnt state, and LevelUp lifts it to a usable one. The three presses take the
// conditions apart: unlearnt is refused, learnt with no stamina is refused, and learnt with the
// single point the ability costs is selected.
TEST_F(AbilityTest, AnAbilityIgnoresItsButtonUntilLearntAndWithoutStamina) {
    Learn<ClassFarmerAbilityHook>(0);
    Press();
    EXPECT_FALSE(Learnt->IsSelected());
    Learnt->LevelUp();
    Run().SetStamina(0);
    Press();
    EXPECT_FALSE(Learnt->IsSelected());
    Run().SetStamina(1);
    Press();
    EXPECT_TRUE(Learnt->IsSelected());
    // No direction has been chosen yet, so confirming is not an attack and must not use a turn.
    Confirm();
    EXPECT_EQ(TurnsSpent(), 0);
}

TEST_F(AbilityTest, PitchForkGainsDirectionsWithRank) {
    // The same cells are filled again for each rank, so the body relies on AtEveryRank to hand it
    // a hero standing at (0, 0).
    AtEveryRank<ClassFarmerAbilityHook>([&](int rank) {
        Actor &ahead = Foe(6, 0), &shielded = Foe(7, 0), &behind = Foe(-2, 0), &aside = Foe(0, 3), &walled = Foe(0, -3);
        At(0, -2).Wall = WallTypes::Tree;
        Aim("E");
        EXPECT_THAT(Lost(ahead), OneHit());
        EXPECT_EQ(Lost(behind) > 0, rank >= 2);
        EXPECT_EQ(Lost(aside) > 0, rank >= 3);
        // The foe right behind another and the one past the tree stay unhurt at every rank: more
        // rank adds directions, not a way through.
        EXPECT_EQ(Lost(shielded) + Lost(walled), 0);
        ExpectSpent(1, 1);
    });
}

TEST_F(AbilityTest, AimingAtNothingCostsNothing) {
    const auto miss = [&](int) {
        // One row off the line of aim, so an eastward aim finds nobody although a monster is near.
        Foe(7, 1);
        Aim("E");
        ExpectSpent(0, 0);
        // Juke and Charge move the hero when they succeed, so a miss must also leave him where he
        // stood.
        EXPECT_EQ(&Hero::Here(), &At(0, 0));
    };
    AtEveryRank<ClassFarmerAbilityHook>(miss);
    AtEveryRank<ClassThiefAbilityJuke>(miss);
    // Abilities that take no direction are only pressed, with no foe placed for them.
    AtEveryRank<ClassThiefAbilityBackstab>([&](int) { Press(), ExpectSpent(0, 0); });
    AtEveryRank<ClassWarriorCharge>(miss);
    AtEveryRank<ClassWarriorDervish>([&](int) { Press(), ExpectSpent(0, 0); });
    AtEveryRank<ClassWizardMagicMissile>([&](int) { Press(), ExpectSpent(0, 0); });
    AtEveryRank<ClassVampireAbilityEnthrall>(miss);
    AtEveryRank<ClassVampireAbilityDecapitate>([&](int) { Press(), ExpectSpent(0, 0); });
}

TEST_F(AbilityTest, PumpkinsArePlantedInARowAndBurstUnderMonsters) {
    AtEveryRank<ClassFarmerPumpkinBomb>([&](int rank) {
        Aim("E");
        // Rank sets the length of the row and not its price: one bomb or several, it is 2 stamina
        // and one turn.
        EXPECT_EQ(Count("PumpkinBomb"), rank);
        EXPECT_TRUE(At(1, 0).HasActor("PumpkinBomb"));
        ExpectSpent(2, 1);

        // One foe is put on the bomb's own cell to set it off, the other diagonally next to it to
        // show that the burst spreads.
        Actor &treading = Foe(1, 0), &beside = Foe(0, 1);
        PassTurn();
        EXPECT_FALSE(At(1, 0).HasActor("PumpkinBomb"));
        EXPECT_THAT(Lost(treading), Between(5, 7));
        EXPECT_THAT(Lost(beside), Between(5, 7));
        // The hero stands right beside the burst, yet his own bomb must not hurt him.
        EXPECT_EQ(Lost(Hero::Self()), 0);
    });
}

TEST_F(AbilityTest, APumpkinRowThatRunsOffTheMapEndsWithoutAnExtraBomb) {
    Learn<ClassFarmerPumpkinBomb>(1);
    // Cells are counted from the middle column, so this is the offset of the last one. With a
    // width of 21 the middle is column 10 and the result is 20 - 10 = 10.
    const int east = Level().Width - 1 - Level().Width / 2;
    // The edge cell is opened first, so that a missing bomb there is due to the edge and not to a
    // wall.
    At(east, 0).Wall = WallTypes::Open;
    ASSERT_TRUE(At(east, 0).IsWalkable());
    const auto standAt = [&](int x) {
        At(x, 0).AddActor(Hero::Self());
        // Adding the hero to a cell is not enough: his walk has to be finished and the game
        // settled before the next ability is aimed.
        Hero::Self().pPhysics()->HurryWalk();
        Settle();
    };

    // Only the edge cell lies ahead, and it takes no bomb, so the use counts as a miss and is
    // free.
    standAt(east - 1);
    Aim("E");
    EXPECT_EQ(Count("PumpkinBomb"), 0);
    ExpectSpent(0, 0);

    // One column further in, the cell ahead is no longer the edge: the bomb is planted and the
    // full price is due.
    standAt(east - 2);
    Aim("E");
    EXPECT_TRUE(At(east - 1, 0).HasActor("PumpkinBomb"));
    EXPECT_EQ(Count("PumpkinBomb"), 1);
    ExpectSpent(2, 1);
}

// A direction that is no compass point does not give an empty list but falls back to the
// north-east. ElementsAre also rules out the other foe, so neither cone may spill into its
// neighbour.
TEST_F(AbilityTest, AConeOutsideTheCompassRunsNorthEast) {
    Actor &northEast = Foe(2, 2), &northWest = Foe(-2, 2);
    EXPECT_THAT(BaseSingleTargetAbility::GetObjectListCone(At(0, 0), "."), testing::ElementsAre(&northEast));
    EXPECT_THAT(BaseSingleTargetAbility::GetObjectListCone(At(0, 0), "nw"), testing::ElementsAre(&northWest));
}

TEST_F(AbilityTest, BombsSetEachOtherOffEvenOnceTheirAbilityIsGone) {
    Learn<ClassThiefAbilityJuke>(1);
    // The hero must not own the bomb's ability, or the test would not show that a planted bomb
    // works without it.
    ASSERT_EQ(Hero::Ability("PumpkinBomb"), nullptr);
    Actor& far = Foe(4, 0);
    PumpkinBomb::Plant(At(2, 0));
    PumpkinBomb::Plant(At(3, 0));
    // The flames touch only the first bomb. The foe at 4 is two cells from it and next to the
    // second, so its single hit proves that the first set off the second.
    At(2, 0).Flames();
    EXPECT_EQ(Count("PumpkinBomb"), 0);
    EXPECT_THAT(Lost(far), OneHit());
}

TEST_F(AbilityTest, CrowsStandForThePromisedTurns) {
    AtEveryRank<ClassFarmerScarecrow>([&](int rank) {
        // A reference, not a copy, so that the loop below sees the counter fall. The top rank
        // keeps its crow in a different counter from the lower two.
        const int& tally = rank == 3 ? Brain::Rage : Brain::Scary;
        Press();
        ExpectSpent(2, 1);
        int turns = 0;
        // The limit of 10 ends the loop even if the counter never reaches zero; the count of turns
        // then fails the check.
        for (; tally > 0 && turns < 10; ++turns) PassTurn();
        EXPECT_EQ(turns, rank == 1 ? 3 : 5);
    });
}

TEST_F(AbilityTest, ACrowLeftBehindNoLongerScares) {
    Learn<ClassFarmerScarecrow>(2);
    Press();
    ASSERT_EQ(Brain::Scary, 1);
    // The counter is a static of Brain and belongs to no single level, so the reload has to bring
    // it back to zero.
    Reload();
    EXPECT_EQ(Brain::Scary, 0);
}

TEST_F(AbilityTest, CornucopiaHealsAndGivesItsBonusOnce) {
    AtEveryRank<ClassFarmerCornucopia>([&](int rank) {
        // Stamina and health are set back before each use, so both start alike. A bonus granted a
        // second time would lift the second result above the first.
        for (int use = 0; use < 2; ++use) {
            Run().SetStamina(FullStamina);
            SetHeroHealth(1);
            Press();
            EXPECT_EQ(Hero::Vitals().Health(), rank == 1 ? 30 : 60);
            ExpectSpent(3, 0);
        }
    });
}

TEST_F(AbilityTest, JukeSwapsPlacesAndMayHide) {
    AtEveryRank<ClassThiefAbilityJuke>([&](int rank) {
        Actor& foe = Foe(0, 1);
        Aim("N");
        EXPECT_EQ(&Hero::Here(), &At(0, 1));
        EXPECT_EQ(At(0, 0).CombatObject(), &foe);
        EXPECT_THAT(Lost(foe), Between(5, 7));
        // Rank 1 must leave him in sight and rank 3 must hide him; at rank 2 either outcome is
        // accepted, so nothing is checked.
        if (rank != 2) {
            EXPECT_EQ(Hero::Self().HasEffect<Hidden>(), rank == 3);
        }
        ExpectSpent(1, 1);
    });
}

TEST_F(AbilityTest, HidingTogglesWithoutUsingTheTurn) {
    AtEveryRank<ClassThiefAbilityHideInShadows>([&](int rank) {
        Press();
        EXPECT_EQ(TurnsLeft<Hidden>(Hero::Self()), rank == 1 ? 5 : 10);
        ExpectSpent(1, 0);
        // With no stamina left, the second press still works: coming out of hiding is free.
        Run().SetStamina(0);
        Press();
        EXPECT_FALSE(Hero::Self().HasEffect<Hidden>());
    });
}

TEST_F(AbilityTest, AFireTrapBurstsOnceForEachRank) {
    AtEveryRank<ClassThiefAbilityFireTrap>([&](int rank) {
        Press();
        ExpectSpent(1, 1);
        // The trap lies on the hero's own cell, so he steps off it before a foe is put there.
        Move("W");
        Actor &treading = Foe(0, 0), &inLine = Foe(0, 4), &beyond = Foe(5, 0);
        // Four turns are one more than the top rank has bursts, so a burst too many would show. At
        // rank 3 the limit is 18, and a fourth burst would bring the loss to at least 20.
        for (int turn = 0; turn < 4; ++turn) PassTurn();
        EXPECT_THAT(Lost(treading), Between(5 * rank, 6 * rank));
        EXPECT_THAT(Lost(inLine), Between(5 * rank, 6 * rank));
        // The hero, one cell west, is spared by his own trap, the reach ends before five cells,
        // and no used-up trap is left lying.
        EXPECT_EQ(Lost(beyond) + Lost(Hero::Self()) + Count("FireTrap"), 0);
    });
}

TEST_F(AbilityTest, BackstabStrikesTwiceThenThrice) {
    AtEveryRank<ClassThiefAbilityBackstab>([&](int rank) {
        Actor& foe = Foe(1, 1);
        Press();
        // Rank + 1 blows of 5 to 6 each: 10 to 12 at rank 1, 15 to 18 at rank 2.
        EXPECT_THAT(Lost(foe), Between(5 * (rank + 1), 6 * (rank + 1)));
        ExpectSpent(2, 1);
    });
}

TEST_F(AbilityTest, CleaveHitsACrowdAndAtTopRankCritically) {
    AtEveryRank<ClassWarriorActivatedCleave>([&](int rank) {
        const ActorList crowd{&Foe(1, 1), &Foe(1, 0), &Foe(1, -1), &Foe(0, -1), &Giant(-2, 0)};
        Press();
        // A plain hit is 5 to 6 and a critical one 10 to 12. Rank 1 allows only the first, rank 3
        // only the second, and rank 2 may give either, hence its wide range of 5 to 12.
        for (const Actor* foe : crowd) EXPECT_THAT(Lost(*foe), Between(rank == 3 ? 10 : 5, rank == 1 ? 6 : 12));
        ExpectSpent(1, 1);
    });
}

TEST_F(AbilityTest, ChargeClosesInAndKeepsTheTurn) {
    AtEveryRank<ClassWarriorCharge>([&](int rank) {
        Actor& foe = Foe(6, 0);
        Aim("E");
        EXPECT_EQ(&Hero::Here(), &At(5, 0));
        EXPECT_THAT(Lost(foe), Between(rank == 3 ? 10 : 5, rank == 1 ? 6 : 12));
        ExpectSpent(1, 0);

        // Lost counts from the start, so the second blow is measured as a difference. Used from
        // the next cell, with no run-up, it is a plain hit at every rank and does use the turn.
        const int before = Lost(foe);
        Aim("E");
        EXPECT_THAT(Lost(foe) - before, OneHit());
        ExpectSpent(1, 1);
    });
}

TEST_F(AbilityTest, ShieldWallBlocksAndReturnsDamage) {
    AtEveryRank<ClassWarriorShieldWall>([&](int rank) {
        Actor& foe = Foe(1, 0);
        Press();
        ExpectSpent(3, 0);
        HitHero(foe);
        EXPECT_EQ(Lost(Hero::Self()), 0);
        // Nothing is returned at rank 1, half at rank 2 and all at rank 3. The product comes
        // before the division on purpose: in whole numbers (rank - 1) / 2 alone would be 0 at rank
        // 2.
        EXPECT_EQ(Lost(foe), FoeDamage * (rank - 1) / 2);
    });
}

TEST_F(AbilityTest, DervishVisitsEveryEnemyInReach) {
    AtEveryRank<ClassWarriorDervish>([&](int rank) {
        Actor &near = Foe(2, 2), &far = Foe(-4, 0), &friendly = Foe(0, 1);
        friendly.SetHostile(false);
        // Clicked directly, with Settle held back, to catch the moment in which the hero is still
        // whirling and may not act.
        Learnt->OnClicked();
        EXPECT_FALSE(Hero::Self().AllowedToAct());
        Settle();
        EXPECT_THAT(Lost(near), Between(8, 9));
        EXPECT_EQ(Lost(far) > 0, rank == 2);
        EXPECT_EQ(Lost(friendly), 0);
        // After the last visit the grid and the body must agree again: the cell names the hero as
        // its fighter, and he stands exactly at its centre.
        EXPECT_EQ(Hero::Here().CombatObject(), &Hero::Self());
        EXPECT_EQ(Hero::Self().pPhysics()->Position(), Hero::Here().Center);
        ExpectSpent(3, 1);
    });
}

TEST_F(AbilityTest, MagicMissileSeeksTheNearestEnemies) {
    AtEveryRank<ClassWizardMagicMissile>([&](int rank) {
        // The friendly one is the closest of all, so a search by distance alone would pick it.
        Actor &nearest = Foe(5, 0), &second = Foe(0, 6), &friendly = Foe(1, 0);
        friendly.SetHostile(false);
        Press();
        EXPECT_THAT(Lost(nearest), OneHit());
        if (rank != 2) {
            EXPECT_EQ(Lost(second) > 0, rank == 3);
        }
        EXPECT_EQ(Lost(friendly), 0);
        ExpectSpent(1, 1);
    });
}

TEST_F(AbilityTest, TeleportRefusesTakenCellsAndLeavesADecoy) {
    AtEveryRank<ClassWizardTeleport>([&](int rank) {
        Foe(1, 0);
        // The marker starts on (1, 0), where the foe stands, so this first confirmation is refused
        // and free. Aiming goes on: a step east and one north bring it to (2, 1).
        Press();
        Confirm();
        ExpectSpent(0, 0);
        Move("E");
        Move("N");
        Confirm();
        EXPECT_EQ(&Hero::Here(), &At(2, 1));
        EXPECT_EQ(Count("RangedTarget"), 0);
        // Only rank 1 uses up the turn; the comparison serves as the 1 or 0 expected.
        ExpectSpent(1, rank == 1);

        Actor* decoy = At(0, 0).GetActorWithBlueprint("WizardDecoy");
        int hits = 0;
        // Without a decoy the loop does not run and hits stays 0, as rank 1 requires. Rank 2
        // leaves one that falls to a single hit, rank 3 one that takes three.
        for (; decoy && !decoy->Dead && hits < 5; ++hits) Hurt(*decoy, 1);
        EXPECT_EQ(hits, rank == 3 ? 3 : rank - 1);
    });
}

TEST_F(AbilityTest, NewYetisReplaceTheOld) {
    AtEveryRank<ClassWizardSummonYeti>([&](int rank) {
        Press();
        ExpectSpent(3, 1);
        Run().SetStamina(FullStamina);
        Press();
        const ActorList yetis = Level().GetActors("MageYeti");
        // Counted after two summonings: at rank 2 there must be 2 yetis, not 4. The assertion also
        // guards the reads of yetis[0] below.
        ASSERT_EQ(std::ssize(yetis), rank);
        EXPECT_FALSE(yetis[0]->IsHostile());
        EXPECT_EQ(yetis[0]->GetPart<Combat>()->Health(), 20);
        EXPECT_EQ(yetis[0]->GetPart<Combat>()->HighDamage, 6);
    });
}

TEST_F(AbilityTest, FireballBurnsABandThroughWalls) {
    AtEveryRank<ClassWizardFireball>([&](int rank) {
        Actor &last = Foe(1, 7), &beyond = Foe(0, 8), &aside = Foe(-2, 3), &large = Giant(0, 3);
        At(0, 1).Wall = WallTypes::Tree;
        Aim("N");
        EXPECT_THAT(Lost(last), Between(8, 9));
        // The giant burns once like anyone else, with the same 8 to 9 as the small foe.
        EXPECT_THAT(Lost(large), Between(8, 9));
        EXPECT_EQ(Lost(beyond), 0);
        if (rank == 1) {
            EXPECT_EQ(Lost(aside), 0);
        }
        ExpectSpent(3, 1);
    });
}

TEST_F(AbilityTest, ShootArrowCyclesTargetsAndMovesOnFromTheDead) {
    AtEveryRank<ClassArcherAbilityShootArrow>([&](int rank) {
        // The cast is unchecked and holds because AtEveryRank was given this very class.
        auto& bow = static_cast<ClassArcherAbilityShootArrow&>(*Learnt);
        Actor &near = Foe(2, 0), &frail = Foe(8, 4, 1);
        Foe(9, 0);
        Press();
        EXPECT_EQ(bow.Target(), &near);
        Move("E");
        Confirm();
        EXPECT_TRUE(frail.Dead);
        // No new press and no new aim: after the kill the bow has to be selected still and to have
        // moved on to the near foe by itself.
        Confirm();
        EXPECT_THAT(Lost(near), Between(5, rank == 1 ? 6 : 12));
        ExpectSpent(2, 2);

        // The near foe now dies by other means than an arrow. One more confirmation and the end of
        // the turn must leave the bow unselected.
        Hurt(near, 999);
        Confirm();
        Hero::EndTurn();
        Settle();
        EXPECT_FALSE(bow.IsSelected());
    });
}

TEST_F(AbilityTest, RollGoesOverMonstersOnceForEachRank) {
    AtEveryRank<ClassArcherAbilityRoll>([&](int rank) {
        Foe(2, 0);
        Foe(5, 0);
        At(6, 0).Wall = WallTypes::Tree;
        Aim("E");
        // The roll passes over the foe at 2 and ends at 4, the last free cell, as 5 is taken and 6
        // is a wall.
        EXPECT_EQ(&Hero::Here(), &At(4, 0));
        int rolls = 1;
        // Going north and south by turns keeps him on open ground. The count starts at 1 for the
        // roll already made, so rank 3 adds one north and one south; all of them together cost 1
        // stamina.
        for (; Learnt->IsSelected() && rolls < 5; ++rolls) Move(rolls % 2 ? "N" : "S");
        EXPECT_EQ(rolls, rank);
        ExpectSpent(1, 0);
    });
}

TEST_F(AbilityTest, PiercingShotLearnsToPassWallsAndComeBack) {
    AtEveryRank<ClassArcherAbilityPiercingShot>([&](int rank) {
        Actor &first = Foe(1, 0), &second = Foe(3, 0), &walled = Foe(7, 0), &atBack = Foe(-1, 0), &pastGap = Foe(-3, 0);
        At(4, 0).Wall = WallTypes::Tree;
        Aim("E");
        EXPECT_THAT(Lost(first), OneHit());
        // Still one hit each at rank 3, so the arrow on its way back does not strike them again.
        EXPECT_THAT(Lost(second), OneHit());
        EXPECT_EQ(Lost(walled) > 0, rank >= 2);
        EXPECT_EQ(Lost(atBack) > 0, rank >= 3);
        // The empty cell at -2 ends the return flight before this foe.
        EXPECT_EQ(Lost(pastGap), 0);
        ExpectSpent(1, 1);
    });
}

TEST_F(AbilityTest, LightningArrowStrikesAlongItsPath) {
    AtEveryRank<ClassArcherAbilityMagicArrow>([&](int rank) {
        Actor &onTheWay = Foe(2, 0), &marked = Foe(3, 0);
        Aim("E");
        Confirm();
        // The foe on the way suffers as much as the marked one, for instance 16 to 18 at rank 2.
        EXPECT_THAT(Lost(onTheWay), Between(8 * rank, 9 * rank));
        EXPECT_THAT(Lost(marked), Between(8 * rank, 9 * rank));
        ExpectSpent(3, 1);
    });
}

TEST_F(AbilityTest, DrainLifeTakesFromEachNeighbourOnce) {
    AtEveryRank<ClassVampireAbilityDrainLife>([&](int rank) {
        Actor &small = Foe(-1, -1), &large = Giant(1, 0);
        SetHeroHealth(10);
        Press();
        EXPECT_EQ(Lost(small), rank + 1);
        EXPECT_EQ(Lost(large), rank + 1);
        // Each neighbour gives what it loses, and the giant gives only once. At rank 3 that is 4
        // from each, so 10 becomes 18.
        EXPECT_EQ(Hero::Vitals().Health(), 10 + 2 * (rank + 1));
        ExpectSpent(1, 1);
    });
}

// Refused for want of health, the vanish still takes its stamina.
TEST_F(AbilityTest, VanishDazzlesAndChargesStaminaWhenRefused) {
    AtEveryRank<ClassVampireAbilityCapeSpin>([&](int rank) {
        Actor& foe = Foe(5, 5);
        SetHeroHealth(4);
        Press();
        EXPECT_EQ(Hero::Vitals().Health(), 4);
        ExpectSpent(1, 0);
        // The price is 4 health and he must survive it: 4 is refused, 5 is just enough and leaves
        // 1.
        SetHeroHealth(5);
        Press();
        EXPECT_EQ(Hero::Here().SumDistanceTo(foe.CurrentCell()), 1);
        EXPECT_EQ(Hero::Vitals().Health(), 1);
        EXPECT_EQ(foe.GetPart<Brain>()->Mesmerized(), 2 * rank);
        // The refused press is included in this sum.
        ExpectSpent(2, 0);
    });
}

TEST_F(AbilityTest, EnthrallHoldsOneThrallAtATime) {
    AtEveryRank<ClassVampireAbilityEnthrall>([&](int rank) {
        Actor &first = Foe(-1, 0), &second = Foe(0, -1), &boss = Giant(1, 0);
        Aim("E");
        // The giant cannot be enthralled, but the refusal leaves the aim open, so a second
        // direction is enough to take the foe in the west.
        Move("W");
        EXPECT_TRUE(boss.IsHostile());
        EXPECT_FALSE(first.IsHostile());
        EXPECT_EQ(Lost(Hero::Self()), 6);
        ExpectSpent(3, 1);

        Run().SetStamina(FullStamina);
        Aim("S");
        // Taking a second thrall turns the first hostile again.
        EXPECT_TRUE(first.IsHostile());
        EXPECT_EQ(second.GetPart<Combat>()->PlayerHealOnDamage, rank == 1 ? "" : rank == 2 ? "1-2" : "2-3");
    });
}

TEST_F(AbilityTest, FeedingKillsAnOrdinaryNeighbour) {
    AtEveryRank<ClassVampireAbilityDecapitate>([&](int rank) {
        Actor &meal = Foe(-1, 1), &boss = Giant(1, 0);
        SetHeroHealth(1);
        Press();
        EXPECT_TRUE(meal.Dead);
        EXPECT_EQ(Lost(boss), 0);
        // From 1 health, rank 1 gains 12, and the higher ranks bring him to 30.
        EXPECT_EQ(Hero::Vitals().Health(), rank == 1 ? 13 : 30);
        ExpectSpent(3, 1);
    });
}

}  // namespace QuillonAdventures
