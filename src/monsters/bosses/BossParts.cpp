#include <algorithm>

#include "monsters/PartTools.h"

namespace QuillonAdventures {

using namespace Monsters;

// Counts a boss's defeat and, except on Savage, sweeps its followers from the level.
class BossPart : public IPart {
public:
    void Register(Actor&) override { Subscribe(*this, {"BeforeDeath", "AfterDeath"}); }

    void Unregister(Actor& owner) override {
        owner.UnregisterPartEvent(*this, "BeforeDeath");
        owner.UnregisterPartEvent(*this, "AfterDeath");
    }

    bool FireEvent(ActorEvent& event) override {
        if (event.ID == "BeforeDeath") Rules::AddGamestateInt(Dungeon_, 1);
        if (event.ID == "AfterDeath" && !IsSavageGame()) ClearLevel();
        return true;
    }

private:
    // Neither can be set from a blueprint, so every boss counts into the same tally.
    std::string Achivement_ = "DUNGEON1_HARD";
    std::string Dungeon_ = "Ick1";

    void ClearLevel() const {
        for (const Cell* cell : Dungeon().CurrentMap->AllCells()) {
            Actor* other = cell->CombatObject();
            if (!other || other->IsPlayer() || other == &ParentObject()) continue;
            if (!other->HasProperty("nobossdeath") && !other->HasTag("nobossdeath")) other->Destroy();
        }
    }
};
REGISTER_PART(BossPart);

// Leaves the boss chest, which turns into the way out.
class BossDoor : public IPart {
public:
    bool Multiboss = false;  // only the last of its blueprint leaves the chest

    static void Describe(PartType<BossDoor>& type) { type.Field("Multiboss", &BossDoor::Multiboss); }

    void Register(Actor&) override { Subscribe(*this, {"BeforeDeath"}); }

    bool FireEvent(ActorEvent& event) override {
        Cell* cell = ParentObject().CurrentCell();
        if (event.ID != "BeforeDeath" || !cell || (Multiboss && HasLivingTwin())) return true;

        if (!IsSavageGame()) {
            for (Actor* other : std::vector(cell->Actors)) {
                if (other != &ParentObject() && !other->IsPlayer()) other->Destroy();
            }
        }
        cell->AddActor(Rules::WonDungeon(AdventureController::CurrentDungeon()) ? "BossChest" : "GoldBossChest");
        return true;
    }

private:
    bool HasLivingTwin() const {
        const Actor& boss = ParentObject();
        return std::ranges::any_of(FightersIn(boss.CurrentCell()->ParentMap->AllCells(), &boss),
                                   [&](const Actor* other) { return other->Blueprint == boss.Blueprint; });
    }
};
REGISTER_PART(BossDoor);

}  // namespace QuillonAdventures
