#pragma once

#include <functional>
#include <string>

#include "core/blueprints/ActorFactory.h"
#include "dungeon/map/Map.h"
#include "dungeon/run/ActorPhysics.h"
#include "dungeon/run/AdventureController.h"
#include "dungeon/run/Combat.h"
#include "heroes/BaseAdventuringClass.h"
#include "heroes/abilities/BaseAdventuringAbility.h"
#include "heroes/common/Areas.h"
#include "heroes/common/Hero.h"
#include "support/GameTest.h"
#include "ui/framework/ViewManager.h"

namespace QuillonAdventures {

// A running dungeon whose level has been cleared to an open field, with a level 1 hero in the middle at (0, 0).
class HeroArena : public GameTest {
protected:
    static constexpr int FullStamina = 5;
    static constexpr int FoeHealth = 100;
    static constexpr int FoeDamage = 4;

    void SetUp() override;

    // Starts a new run.
    void Enter(const std::string& heroClass);
    // Empties the field and makes the hero as good as new.
    void Reset();
    // Takes the hero to a newly generated first level, as stairs would.
    void Reload();

    static AdventureController& Run() { return Hero::Dungeon(); }
    static Map& Level() { return *Run().CurrentMap; }
    static Cell& At(int x, int y) { return *Level().GetCell(Level().Width / 2 + x, Level().Height / 2 + y); }
    static int Count(std::string_view blueprint) { return static_cast<int>(Level().GetActors(blueprint).size()); }

    // Enemies that never act. The giant covers four cells, which makes it a boss.
    static Actor& Foe(int x, int y, int health = FoeHealth);
    static Actor& Giant(int x, int y) { return *At(x, y).AddActor("TestGiant"); }

    static bool IsMod(std::string_view part);
    static void Wear(std::string_view mod) { Hero::Self().AddPart(mod); }
    static void SetHeroHealth(int health) { Hero::Vitals().SetHealthForced(health); }

    // Makes it the hero's only class ability, and the one that Press and Aim use.
    template <class Ability>
    void Learn(int rank) {
        Adopt(*Make<Ability>(), rank);
    }

    template <class Ability>
    void AtEveryRank(const std::function<void(int rank)>& check) {
        const Ability sample;
        for (int rank = 1; rank <= (sample.bUltimate ? 2 : 3); ++rank) {
            SCOPED_TRACE(fmt::format("{} at rank {}", sample.GetObjectName(), rank));
            Reset();
            Learn<Ability>(rank);
            check(rank);
        }
    }

    // Each plays on until the hero may act again.
    void Command(const std::string& command);
    void Press() { Command("Ability_" + Learnt->GetCommand()); }
    void Move(const std::string& direction);
    void Aim(const std::string& direction) { Press(), Move(direction); }
    void Confirm() { Command("CommandWait"); }
    void TapCell(const Cell& cell) { Command(fmt::format("Tile_{},{}", cell.x, cell.y)); }
    void PassTurn();
    void Settle(float atLeastSeconds = 0);

    static void HitHero(Actor& foe) { foe.pPhysics()->AttackActor(nullptr, &Hero::Self(), 0, "", "", 0); }

    static int Lost(const Actor& actor);
    int TurnsSpent() const { return static_cast<int>(Run().CurrentTurn - firstTurn_); }
    void ExpectSpent(int stamina, int turns) const;

    template <class Kind>
    static int TurnsLeft(const Actor& actor) {
        const Kind* effect = actor.GetEffect<Kind>();
        return effect ? effect->Duration : 0;
    }

    static auto Between(int low, int high) { return testing::AllOf(testing::Ge(low), testing::Le(high)); }
    static auto OneHit() { return Between(5, 6); }

    BaseAdventuringAbility* Learnt = nullptr;

private:
    void Adopt(BaseAdventuringAbility& ability, int rank);

    std::int64_t firstTurn_ = 0;
};

}  // namespace QuillonAdventures
