#include "engine/tween/Tween.h"
#include "monsters/PartTools.h"
#include "monsters/Spawning.h"
#include "presentation/SoundManager.h"
#include "presentation/SpriteManager.h"
#include "presentation/effects/Temporary.h"

namespace QuillonAdventures {

using namespace Monsters;

// Counts its own turns, seen or not, and hatches once they have run out and nobody is standing on it.
class SlimeEgg : public IPart {
public:
    int Count;

    static void Describe(PartType<SlimeEgg>& type) { type.Field("Count", &SlimeEgg::Count); }

    void Register(Actor&) override {
        if (bAlsoOnAction_) {
            Subscribe(*this, {"EnteredCell", "BeginTurn", "AITakeAction"});
        } else {
            Subscribe(*this, {"EnteredCell", "BeginTurn"});
        }
    }

    bool FireEvent(ActorEvent& event) override {
        if (event.ID == "EnteredCell") Activate(ParentObject());
        const bool due = event.ID == "BeginTurn" || (event.ID == "AITakeAction" && bAlsoOnAction_);
        if (due && !(bAlsoOnAction_ && HasActed(ParentObject()))) TakeTurn();
        return true;
    }

protected:
    // An egg that also counts on "AITakeAction" counts once a turn, on whichever comes first while it has not acted.
    SlimeEgg(int turns, bool alsoOnAction) : Count(turns), bAlsoOnAction_(alsoOnAction) {}

private:
    virtual void Hatch(Cell& cell) const = 0;

    void TakeTurn() {
        Actor& egg = ParentObject();
        EndTurn(egg);
        if (--Count > 0) return engine::Tween::PunchScale(BodyOf(egg), {0.15f, 0.15f, 1}, 1);
        if (Cell* cell = egg.CurrentCell()) {
            if (cell->CombatObject()) return;
            Hatch(*cell);
            SoundManager::PlaySound("slurp");
        }
        egg.Destroy();
    }

    bool bAlsoOnAction_;
};

class GreenSlime : public SlimeEgg {
public:
    GreenSlime() : SlimeEgg(5, false) {}

private:
    void Hatch(Cell& cell) const override {
        cell.AddActor(ByDifficulty<std::string_view>("GreenSlime", "GreenSlime_Hard", "GreenSlime_Hard"));
    }
};
REGISTER_PART(GreenSlime);

// The puddle of a slime that pulls itself together again. It pays no loot the second time.
class BlackSlime : public SlimeEgg {
public:
    std::string EasyObject = "BigBlackSlime_EASY";
    std::string HardObject = "BigBlackSlime_HARD";
    std::string SavageObject = "BigBlackSlime_SAVAGE";

    BlackSlime() : SlimeEgg(7, true) {}

    static void Describe(PartType<BlackSlime>& type) {
        type.Inherit<SlimeEgg>()
            .Field("EasyObject", &BlackSlime::EasyObject)
            .Field("HardObject", &BlackSlime::HardObject)
            .Field("SavageObject", &BlackSlime::SavageObject);
    }

private:
    void Hatch(Cell& cell) const override {
        if (Actor* slime = cell.AddActor(ByDifficulty(EasyObject, HardObject, SavageObject))) {
            slime->SetLongProperty("NoLoot", 1);
            GrowIn(*slime, 0.5f);
        }
        const engine::Object stain =
            SpriteManager::CreateSprite("DungeonAtlas3,BlackSlime", engine::Anchor::MiddleCenter);
        stain.SetPosition(ParentObject().WorldPosition());
        engine::Tween::ScaleTo(stain, {0, 0, 1}, 1);
        engine::Tween::FadeTo(stain, 0, 1);
        Temporary::Add(stain, 1);
    }
};
REGISTER_PART(BlackSlime);

}  // namespace QuillonAdventures
