#include <utility>

#include "dungeon/run/EncounterManager.h"
#include "engine/base/Time.h"
#include "monsters/PartTools.h"
#include "monsters/Relocation.h"
#include "monsters/Spawning.h"
#include "presentation/animation/SpriterAnimationBone.h"

namespace QuillonAdventures {

using namespace Monsters;

// A door that lights up a moment after it has been placed.
class ShimmeringDoor : public IPart {
public:
    float ShimmerDelay = 1.4f;  // seconds

    static void Describe(PartType<ShimmeringDoor>& type) { type.Field("ShimmerDelay", &ShimmeringDoor::ShimmerDelay); }

    void Update() override {
        Cell* cell = ParentObject().CurrentCell();
        if (bShimmer_ || !cell) return;
        ShimmerDelay -= engine::Time::Delta();
        if (ShimmerDelay > 0) return;
        bShimmer_ = true;
        cell->AddActor(Shimmer_);
    }

protected:
    explicit ShimmeringDoor(std::string_view shimmer) : Shimmer_(shimmer) {}

    const std::string_view Shimmer_;  // a blueprint

private:
    bool bShimmer_ = false;
};

// The hero's movement knows exit doors by their blueprint and ends the run there.
class ExitDoor : public ShimmeringDoor {
public:
    std::string DelayIncrement = "5";  // read by nothing

    ExitDoor() : ShimmeringDoor("DoorShimmer") {}

    static void Describe(PartType<ExitDoor>& type) {
        type.Inherit<ShimmeringDoor>().Dice("DelayIncrement", &ExitDoor::DelayIncrement);
    }

    // Heard and let pass: the door itself has nothing to do then.
    void Register(Actor&) override { Subscribe(*this, {"EnteredCell", "BeginTurn"}); }
};
REGISTER_PART(ExitDoor);

// Lets a monster in every few turns, until it has run out or the hero bumps it shut.
class GoatDoor : public ShimmeringDoor {
public:
    std::string EasySpawnTable = "GoatDoor_EASY";
    std::string HardSpawnTable = "GoatDoor_HARD";
    std::string SavageSpawnTable = "GoatDoor_SAVAGE";
    int MaxSpawns = 5;                 // attempts left, whether or not there is room
    int Delay = 2;                     // turns until the next
    std::string DelayIncrement = "5";  // dice: turns between two

    GoatDoor() : ShimmeringDoor("GoatDoorShimmer") {}

    static void Describe(PartType<GoatDoor>& type) {
        type.Inherit<ShimmeringDoor>()
            .Field("EasySpawnTable", &GoatDoor::EasySpawnTable)
            .Field("HardSpawnTable", &GoatDoor::HardSpawnTable)
            .Field("SavageSpawnTable", &GoatDoor::SavageSpawnTable)
            .Field("MaxSpawns", &GoatDoor::MaxSpawns)
            .Field("Delay", &GoatDoor::Delay)
            .Dice("DelayIncrement", &GoatDoor::DelayIncrement);
    }

    void Register(Actor&) override { Subscribe(*this, {"PlayerBumpingCell", "EnteredCell", "BeginTurn"}); }

    bool FireEvent(ActorEvent& event) override {
        if (!ParentObject().CurrentCell()) return true;
        if (event.ID == "EnteredCell") Activate(ParentObject());
        if (event.ID == "BeginTurn" && --Delay < 1) {
            LetMonsterIn();
            Delay = Rules::Roll(DelayIncrement);
            if (--MaxSpawns < 1) Close();
        }
        if (event.ID != "PlayerBumpingCell") return true;
        Close();
        return false;
    }

private:
    void LetMonsterIn() const {
        Cell* cell = PickCell(ParentObject().CurrentCell()->GetAllAdjacentCells(), &Cell::IsReallyEmpty);
        if (!cell) return;
        std::string blueprint = FirstOfTable(BySavedDifficulty(EasySpawnTable, HardSpawnTable, SavageSpawnTable));
        if (blueprint == "*Random") blueprint = AdventureController::GetRandomMonster();
        if (Actor* monster = blueprint.empty() ? nullptr : cell->AddActor(blueprint)) {
            WalkOutOf(ParentObject(), *monster, 75, 0.5f);
            monster->PlaySound("teleport");
        }
    }

    // The first name that the table gives; empty, with an error logged, when it gives none.
    static std::string FirstOfTable(const std::string& table) {
        std::string name;
        engine::Guarded("Cannot open the door: ", [&] {
            const std::vector<std::string> names = EncounterManager::Generate(table);
            if (names.empty()) throw engine::Error("Encounter table {} gave nothing", table);
            name = names.front();
        });
        return name;
    }

    // The cell is free at once, while the picture is still closing.
    void Close() const {
        Actor& door = ParentObject();
        if (Actor* shimmer = door.CurrentCell()->GetActorWithBlueprint(Shimmer_)) shimmer->Destroy();
        door.PlaySpriterAnimation("dungeon exit/door_close", [&door] { door.Destroy(); });
        TakeOffMap(door);
    }
};
REGISTER_PART(GoatDoor);

// A marker: the hero's movement takes whatever has it for the way down.
class Stairs : public IPart {};
REGISTER_PART(Stairs);

// When first seen, its actor is already at the end of its "Animation_Prewarm": a door that has long stood open.
class Prewarmer : public IPart {
public:
    void Update() override {
        if (!ParentObject().Visible() || std::exchange(bVis_, true)) return;
        if (SpriterAnimationBone* animation = ParentObject().PlaySpriterTagAnimation("Animation_Prewarm")) {
            animation->SkipToEnd();
        }
    }

private:
    bool bVis_ = false;
};
REGISTER_PART(Prewarmer);

}  // namespace QuillonAdventures
