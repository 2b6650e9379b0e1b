// Each equipment mod's main effect, set off in a real level.

#include <climits>

#include "core/PartRegistry.h"
#include "core/Rules.h"
#include "dungeon/run/StatusEffects.h"
#include "heroes/HeroArena.h"
#include "heroes/archer/ClassArcher.h"
#include "heroes/farmer/ClassFarmer.h"
#include "heroes/thief/ClassThief.h"
#include "heroes/vampire/ClassVampire.h"
#include "heroes/warrior/ClassWarrior.h"
#include "heroes/wizard/ClassWizard.h"
#include "monsters/features/Webbed.h"

namespace QuillonAdventures {

// A case both stages its scene and judges it, so the same function serves for the bare hero and
// for the one wearing the mod. Effects that come by chance are covered by repeating the whole
// scene.
class ModTest : public HeroArena {
protected:
    struct Case {
        const char* Mod;
        // Stages the mod's moment and says whether its effect followed.
        std::function<bool()> Worked;
    };

    // Each effect must come within some tries with the mod worn, and must not come without it.
    void Check(const std::vector<Case>& cases) {
        // Enough that chance hardly matters: an effect that comes one time in ten would be missed
        // in all 80 tries about 0.02% of the time.
        constexpr int Tries = 80;
        for (const auto& [mod, worked] : cases) {
            Reset();
            // The bare hero gets a single try, so a case has to ask for something that ordinary
            // play cannot produce, such as damage above a normal hit.
            EXPECT_FALSE(worked()) << "without " << mod;
            bool seen = false;
            for (int attempt = 0; attempt < Tries && !seen; ++attempt) {
                // Takes off the mod of the last try along with its foes, walls and effects, so
                // tries do not add up.
                Reset();
                Wear(mod);
                seen = worked();
            }
            EXPECT_TRUE(seen) << "with " << mod;
        }
    }

    // A bump attack on a new foe to the east.
    Actor& Bump(int health = FoeHealth) {
        // A foe given health 1 dies from the blow, which is how the cases that need a kill are
        // staged.
        Actor& foe = Foe(1, 0, health);
        Move("E");
        return foe;
    }

    // How much the hero's health rises through `deed`.
    int Healed(const Action& deed) {
        // Starts at 10 to leave room both ways. Damage counts against the healing, so a blow of 4
        // with 1 healed would give -3.
        SetHeroHealth(10);
        deed();
        return Hero::Vitals().Health() - 10;
    }
};

TEST_F(ModTest, WeaponsAddToABump) {
    const auto burnsAt = [&](int x, int y) {
        // Copies x and y, since the returned function runs after burnsAt has ended and its
        // parameters are gone.
        return [=, this] {
            Actor& bystander = Foe(x, y);
            Bump();
            return Lost(bystander) >= 4;
        };
    };
    const auto freezesAt = [&](int x, int y) {
        return [=, this] {
            Actor& bystander = Foe(x, y);
            Bump();
            // Asks for the property rather than the Frozen effect, so the answer does not hang on
            // the frost still lasting. The loss of health shows that the bystander was hurt as
            // well.
            return bystander.HasProperty("WasFrozen") && Lost(bystander) > 0;
        };
    };
    // The bump itself strikes only the foe at (1, 0), so harm to a bystander must come from the
    // mod. For WeaponmodSlimeslaying the limit is 6 because a plain hit takes 5 to 6, and the test
    // foe carries the slime tag.
    Check({
        {"WeaponmodFlaming", burnsAt(6, 0)},
        {"WeaponmodDancingFlames", burnsAt(3, 1)},
        {"WeaponmodFireWhip", burnsAt(2, -1)},
        {"WeaponmodFreezing", [&] { return Bump().HasProperty("WasFrozen"); }},
        {"WeaponmodFrostbarb", freezesAt(2, 0)},
        {"WeaponmodBitingFrost", freezesAt(2, 1)},
        {"WeaponmodPoisoned", [&] { return Bump().HasEffect<EOTPoisoned>(); }},
        {"WeaponmodPushing", [&] { return Hero::Here().DistanceTo(Bump()) > 5; }},
        {"WeaponmodSlimeslaying", [&] { return Lost(Bump()) > 6; }},
        {"WeaponmodVampiric", [&] { return Healed([&] { Bump(1); }) == 1; }},
        {"WeaponmodWispKing", [&] { return Healed([&] { Bump(1); }) == 2; }},
        {"WeaponmodWealth",
         [&] {
             const int before = Run().JarGoldCollected;
             Bump();
             return Run().JarGoldCollected > before;
         }},
        {"WeaponmodRousing",
         [&] {
             // Stamina starts empty so that the one point gained is visible, and the foe has
             // health 1 so that the bump kills it. The longer Settle gives the point time to
             // arrive.
             Run().SetStamina(0);
             Bump(1);
             Settle(2);
             return Run().Stamina() == 1;
         }},
        {"AccessorymodJewelOfCivilization",
         [&] {
             Actor& bystander = Foe(-3, 3);
             Bump();
             return Lost(bystander) > 0;
         }},
    });
}

TEST_F(ModTest, ArmourAnswersAnAttack) {
    // The foe strikes directly, without a turn of its own, and the hero never strikes back. Any
    // health the foe loses in these cases is therefore the armour's doing.
    const auto attacked = [&]() -> Actor& {
        Actor& foe = Foe(1, 0);
        HitHero(foe);
        return foe;
    };
    // Being moved is not enough: the hero must also have escaped the blow unhurt.
    const auto blinks = [&] {
        attacked();
        return &Hero::Here() != &At(0, 0) && Lost(Hero::Self()) == 0;
    };
    // The blow is only announced, so that the bare hero survives the comparison.
    const auto cheatsDeath = [&] {
        SetHeroHealth(1);
        // The event has to be refused and the hero, set to health 1, has to be back at full
        // health. Either one alone does not count.
        return !Hero::Self().FireEvent("OnDeadlyDamage") && Lost(Hero::Self()) == 0;
    };
    Check({
        {"ArmormodBlinking", blinks},
        {"ArmormodVanishing", blinks},
        {"ArmormodMongoose", blinks},
        {"ArmormodBounty", cheatsDeath},
        {"AccessorymodRumakkosUrn", cheatsDeath},
        {"ArmormodFireflare", [&] { return Lost(attacked()) >= 4; }},
        {"ArmormodStormguard", [&] { return Lost(attacked()) >= 3; }},
        {"ArmormodFrostflareFrock", [&] { return attacked().HasEffect<Frozen>(); }},
        {"ArmormodPumpkinSack",
         [&] {
             attacked();
             return Count("PumpkinBomb") == 1;
         }},
        {"ArmormodBloodfallParasol",
         [&] {
             attacked();
             return TurnsLeft<Feeding>(Hero::Self()) == 5;
         }},
        {"ArmormodChameleonCloak",
         [&] {
             attacked();
             return Hero::Self().HasEffect<Hidden>() && Lost(Hero::Self()) == 0;
         }},
        {"ArmormodMartyrMail",
         [&] {
             return Healed([&] {
                        // The shield has to take the whole blow, or the foe's 4 damage would hide
                        // the single point healed: 10 must become exactly 11.
                        ClassWarriorShieldWall::Shield(1);
                        attacked();
                    }) == 1;
         }},
        {"ArmormodShieldy",
         [&] {
             ClassWarriorShieldWall::Shield(1);
             attacked();
             return TurnsLeft<Shielded>(Hero::Self()) == 4;
         }},
    });
}

TEST_F(ModTest, ArmourHealsAlongTheWay) {
    // The thing lies on the next cell and the hero walks onto it. Exact amounts keep the two
    // potter mods apart, 2 against 4.
    const auto stepOn = [&](const char* blueprint) {
        return Healed([&] {
            At(1, 0).AddActor(blueprint);
            Move("E");
        });
    };
    Check({
        {"ArmormodPotter", [&] { return stepOn("Jar") == 2; }},
        {"ArmormodMasterPotter", [&] { return stepOn("Jar") == 4; }},
        {"ArmormodGrassyYurtmat", [&] { return stepOn("Leaves") == 2; }},
        {"ArmormodCloakOfTheOrchid",
         [&] {
             return Healed([&] {
                        // Five turns, so that the hero is still hidden while the one turn passes.
                        Hero::Self().ApplyEffect<Hidden>(5);
                        PassTurn();
                    }) == 1;
         }},
        {"ArmormodTumbleweedVest",
         [&] {
             return Healed([&] {
                        Learn<ClassArcherAbilityRoll>(1);
                        Aim("E");
                    }) == 1;
         }},
        {"ArmormodValorVigor",
         [&] {
             return Healed([&] {
                        Learn<ClassWarriorCharge>(1);
                        Foe(3, 0);
                        Aim("E");
                    }) == 1;
         }},
    });
}

// Check puts the mod on before the case learns its ability, so these mods have to work on an
// ability gained later. Abilities that only open an aim are followed by a direction or by Confirm.
TEST_F(ModTest, GearChangesAnAbility) {
    Check({
        {"WeaponmodManyheads",
         [&] {
             Learn<ClassFarmerAbilityHook>(1);
             // Stands to the south or north of the hero, off the eastward line, so a plain hook
             // does not reach it.
             Actor& aside = Foe(0, 2);
             Aim("E");
             return Lost(aside) > 0;
         }},
        {"WeaponmodGrapplingFork",
         [&] {
             Learn<ClassFarmerAbilityHook>(1);
             // The tree at 5 gives the hook something to hold, and the hero ends on the last free
             // cell before it, 4.
             At(5, 0).Wall = WallTypes::Tree;
             Aim("E");
             return &Hero::Here() == &At(4, 0);
         }},
        {"ArmormodBlackCloak",
         [&] {
             Learn<ClassThiefAbilityHideInShadows>(2);
             Press();
             return TurnsLeft<Hidden>(Hero::Self()) == 20;
         }},
        {"WeaponmodDancingDagger",
         [&] {
             Learn<ClassThiefAbilityJuke>(1);
             Foe(1, 0);
             Foe(1, 1);
             Aim("E");
             // The hero must end where the second foe stood, and both moves together may cost only
             // one turn.
             return &Hero::Here() == &At(1, 1) && TurnsSpent() == 1;
         }},
        {"WeaponmodInfernoPike",
         [&] {
             Learn<ClassWarriorCharge>(1);
             Foe(3, 0);
             // Diagonally next to the charge's target at (3, 0) and out of the hero's path, so its
             // loss of 2 comes from the mod. The bow case below uses the same places.
             Actor& beside = Foe(4, 1);
             Aim("E");
             return Lost(beside) == 2;
         }},
        {"WeaponmodInfernoBow",
         [&] {
             Learn<ClassArcherAbilityShootArrow>(1);
             Foe(3, 0);
             Actor& beside = Foe(4, 1);
             Press();
             Confirm();
             return Lost(beside) == 2;
         }},
        {"WeaponmodCupidsBow",
         [&] {
             Learn<ClassArcherAbilityPiercingShot>(1);
             // The giant fills columns 1 and 2, so the shot has to pass it to reach the foe at 4,
             // which must be won over without a wound.
             Giant(1, 0);
             Actor& lover = Foe(4, 0);
             Aim("E");
             return !lover.IsHostile() && Lost(lover) == 0;
         }},
        {"WeaponmodStoppingBow",
         [&] {
             Learn<ClassArcherAbilityPiercingShot>(1);
             Actor& foe = Foe(2, 0);
             Aim("E");
             return foe.CurrentCell() == &At(3, 0);
         }},
        {"ArmormodSticky",
         [&] {
             Learn<ClassArcherAbilityRoll>(1);
             Actor& foe = Foe(2, 0);
             Aim("E");
             return TurnsLeft<Webbed>(foe) == 2;
         }},
        {"WeaponmodStaffOfMissiles",
         [&] {
             Learn<ClassWizardMagicMissile>(1);
             Foe(2, 0);
             Actor& second = Foe(3, 0);
             Press();
             return Lost(second) > 0;
         }},
        {"WeaponmodStaffOfTheFrog",
         [&] {
             Learn<ClassWizardMagicMissile>(1);
             Foe(2, 0);
             Press();
             return Count("DocileFrog") == 1;
         }},
        {"ArmormodEtherealMantle",
         [&] {
             Learn<ClassWizardTeleport>(1);
             Actor& foe = Foe(1, 0);
             Press();
             Confirm();
             // The foe has to stand on the middle cell, which the hero has just left by
             // teleporting.
             return At(0, 0).CombatObject() == &foe;
         }},
        {"WeaponmodFreezing",
         [&] {
             Learn<ClassWizardFireball>(1);
             Actor& foe = Foe(3, 0);
             Aim("E");
             return foe.HasEffect<Frozen>();
         }},
        {"AccessorymodHelmOfFlames",
         [&] {
             Learn<ClassWizardFireball>(1);
             Actor& foe = Foe(3, 0);
             Aim("E");
             return Lost(foe) >= 12;
         }},
        {"ArmormodBatCape",
         [&] {
             Learn<ClassVampireAbilityCapeSpin>(1);
             Foe(3, 3);
             Press();
             // Pressing the ability normally costs stamina, so a full count afterwards means that
             // the cost was returned.
             return Run().Stamina() == FullStamina;
         }},
        {"WeaponmodOrbWeaver",
         [&] {
             Learn<ClassVampireAbilityCapeSpin>(1);
             Actor& foe = Foe(3, 3);
             Press();
             return foe.HasEffect<Webbed>();
         }},
        {"WeaponmodBloodletter",
         [&] {
             Learn<ClassVampireAbilityDrainLife>(1);
             Foe(1, 0);
             Foe(0, 1);
             Press();
             // Reset left the slot empty, and the potion needs the extra time to get there.
             Settle(2);
             return Run().ItemSlot() == "HealthPotion";
         }},
    });
}

TEST_F(ModTest, AccessoriesChangeTheRun) {
    Check({
        {"AccessorymodTutuvusCostume",
         [&] {
             // The event is fired by hand because Reset clears the current level without starting
             // a new one.
             Hero::Self().FireEvent("LevelStarted");
             const Actor* goat = Level().FindObject("GoatfolkMauler_MERRY");
             return goat && !goat->IsHostile();
         }},
        {"AccessorymodProspectorsPan", [&] { return Hero::Self().GetLongProperty("GoldBonus", 1) == 2; }},
    });
}

// The chest upgrades leave a gap that the jewel closes, so that with it every level gets the extra chest.
TEST_F(ModTest, RumakkosJewelAddsToTheChanceOfAChest) {
    Rules::SetUpgradeLevel("CHESTS", 27);  // 76%
    const auto fewestChests = [&] {
        // The lowest count over sixteen levels is the number of chests that is certain. At 76% the
        // extra chest would turn up in all sixteen only about 1% of the time, so the bare minimum
        // leaves it out.
        int fewest = INT_MAX;
        for (int level = 0; level < 16; ++level) {
            Reload();
            fewest = std::min(fewest, Count("Chest"));
        }
        return fewest;
    };
    const int bare = fewestChests();
    // Reload, unlike Reset, does not strip mods, so the jewel stays on through all the levels that
    // follow.
    Wear("AccessorymodRumakkosJewel");
    EXPECT_EQ(fewestChests(), bare + 1);
}

// Levels beyond the shop's, which a test or the console may set, make certainties and sums held to the range.
TEST_F(ModTest, UpgradesOfAnyLevelNeitherOverflowNorWrap) {
    for (const int level : {INT_MAX, INT_MIN}) {
        SCOPED_TRACE(level);
        for (const char* upgrade : {"CHESTS", "SHRINES", "JARS", "MOREHP"}) Rules::SetUpgradeLevel(upgrade, level);
        Reload();
        // Works out the hero's health again from the levels just set, so that the check below sees
        // the new value.
        Run().UpdatePlayerStats();
        EXPECT_EQ(Hero::Vitals().MaxHealth_ > 0, level > 0);  // held at the end of the range, not wrapped
    }
}

TEST_F(ModTest, TheFrogStaffSparesTheInvulnerable) {
    Learn<ClassWizardMagicMissile>(1);
    Wear("WeaponmodStaffOfTheFrog");
    const Actor& stranger = *At(2, 0).AddActor("TestStoryFoe");
    for (int cast = 0; cast < 30; ++cast) {
        // Refilled before each cast, so that stamina cannot run out. The count of 30 turns below
        // then proves that every cast was really made, and that the stranger survived them all.
        Run().SetStamina(FullStamina);
        Press();
    }
    EXPECT_EQ(TurnsSpent(), 30);
    EXPECT_FALSE(stranger.Dead);
}

TEST_F(ModTest, TheChargingPikeDrivesBackOnlyWhereThereIsRoom) {
    for (const int room : {0, 1, 3}) {
        SCOPED_TRACE(room);
        Reset();
        Learn<ClassWarriorCharge>(1);
        Wear("WeaponmodChargingPike");
        Actor& foe = Foe(3, 0);
        // Leaves `room` free cells behind the foe. With 3 the tree stands at 7, so the foe is
        // driven from 3 to 6 and the hero follows to 5. With 0 the tree is at 4, the foe stays at
        // 3 and the hero stops at 2.
        At(4 + room, 0).Wall = WallTypes::Tree;
        Aim("E");
        EXPECT_EQ(foe.CurrentCell(), &At(3 + room, 0));
        EXPECT_EQ(&Hero::Here(), &At(2 + room, 0));
    }
}

TEST_F(ModTest, ALargeCreatureIsPushedOnlyWhereAllOfItFits) {
    Wear("WeaponmodPushing");
    Actor& giant = Giant(1, 0);
    At(6, 0).Wall = WallTypes::Tree;
    // The giant covers its own cell and the next one both across and down. From (3, 0) another
    // step would put its far corner on this tree at (5, 1), while the tree at (6, 0) alone would
    // have let it reach (4, 0).
    At(5, 1).Wall = WallTypes::Tree;
    Move("E");
    EXPECT_EQ(giant.CurrentCell(), &At(3, 0));
}

TEST_F(ModTest, FrostWorksOnceOnEachEnemy) {
    Wear("WeaponmodFreezing");
    Actor& foe = Bump();
    // The first frost is taken away by hand, since otherwise it could still be there after the
    // second blow and pass for a new one.
    foe.RemoveEffect("Frozen");
    Move("E");
    EXPECT_FALSE(foe.HasEffect<Frozen>());
}

TEST_F(ModTest, EveryModCanBeWornThroughAFightAndTakenOff) {
    int mods = 0;
    for (const auto& [name, info] : PartRegistry::All()) {
        if (!IsMod(name)) continue;
        SCOPED_TRACE(name);
        ++mods;
        Reset();
        Wear(name);
        // Bump runs first as the argument, so the hero strikes and then the same foe strikes back.
        // The Reset of the next round takes the mod off again.
        HitHero(Bump());
    }
    // Guards against a mod dropping out of the registry unnoticed, which the loop alone would pass
    // over. The number has to change whenever a mod is added or removed.
    EXPECT_EQ(mods, 63);
}

}  // namespace QuillonAdventures
