#include "core/Actor.h"
#include "core/IPart.h"
#include "core/Rules.h"
#include "core/Vector2i.h"
#include "dungeon/map/Cell.h"
#include "dungeon/map/Map.h"
#include "engine/tween/Tween.h"
#include "presentation/Skeleton.h"
#include "presentation/ViewEffects.h"
#include "ui/framework/ViewManager.h"

namespace QuillonAdventures {

// Rides on the hero. When they walk far enough north, one of the company turns out to be Pobbgi; he and the elders
// then fly off and leave the boss behind. Whoever is missing from the level is left out, and the boss still comes.
class UnmaskingSequence : public IPart {
public:
    void Update() override {
        const Cell* here = ParentObject().CurrentCell();
        if (started_ || !here || here->y <= script_.LastQuietRow || !ViewManager::Manager->IsCurrent("Dungeon")) return;
        started_ = true;
        ViewManager::Manager->ShowChat(script_.Opening, {}, [this] { Unmask(); });
    }

protected:
    struct Script {
        int LastQuietRow;
        std::string_view Opening;
        std::string_view Impostor;
    };

    explicit UnmaskingSequence(Script script) : script_(script) {}

    virtual std::string_view Gloating() const { return "CouncilMoot2"; }
    virtual void PlaceBosses(Vector2i impostorsSeat) const = 0;

    // The nearest free cell serves when the hero stands in the way.
    void PlaceBoss(std::string_view blueprint, Vector2i at) const {
        Cell* cell = Level().GetCell(at.x, at.y);
        if (cell && !cell->IsEmpty()) cell = cell->GetEmptyCellWithin(2);
        if (cell) cell->AddActor(blueprint);
    }

private:
    static constexpr Vector2i CouncilSeat{8, 16};  // the impostor's place in the hall
    static constexpr float FarOff = 10000;

    Map& Level() const { return *ParentObject().CurrentCell()->ParentMap; }

    void Vanish(std::string_view blueprint, Vector2 way) const {
        Actor* actor = Level().FindObject(blueprint);
        if (!actor) return;
        const engine::Object body = actor->GetSkeleton().BodyObject();
        engine::Tween::FadeTo(body, 0, 2);
        engine::Tween::RotateTo(body, {0, 0, 1000}, 3);
        engine::Tween::MoveBy(body, Vector3(way * FarOff, 0), 5, {engine::Ease::InQuad});
        actor->GetSkeleton().DestroyNamedBone("ExtraBone1");  // its shadow would stay on the floor
        actor->CurrentCell()->RemoveActor(*actor);
    }

    void Unmask() {
        const Actor* impostor = Level().FindObject(script_.Impostor);
        const Vector2i seat = impostor ? Vector2i{impostor->CurrentCell()->x, impostor->CurrentCell()->y} : CouncilSeat;
        Vanish(script_.Impostor, {1, 1});
        if (Cell* cell = Level().GetCell(seat.x, seat.y)) cell->AddActor("Pobbgi");
        ViewEffects::FloatingBannerText("Pobbgi's mushroom costume falls off!");
        ParentObject().After(
            2, [this, seat] { ViewManager::Manager->ShowChat(Gloating(), {}, [this, seat] { Flee(seat); }); });
    }

    void Flee(Vector2i seat) const {
        Vanish("MushroomElder1", {1, 1});
        Vanish("Pobbgi", {-1, -1});
        Vanish("MushroomElder4", {0, -1});
        ViewEffects::ShakeView();
        ParentObject().PlaySound("Blast1");
        PlaceBosses(seat);
    }

    Script script_;
    bool started_ = false;
};

// The mushroom council, on a first visit.
class CouncilSequenceManager : public UnmaskingSequence {
public:
    CouncilSequenceManager() : UnmaskingSequence({11, "CouncilMoot1", "MushroomElder3"}) {}

private:
    static bool IsSavage() { return Rules::GetDifficulty() == "Savage"; }

    std::string_view Gloating() const override { return IsSavage() ? "CouncilMoot2Savage" : "CouncilMoot2"; }

    void PlaceBosses(Vector2i seat) const override {
        const std::string boss = "TreeBoss_" + engine::ToUpper(Rules::GetDifficulty());
        PlaceBoss(boss, {seat.x, seat.y - 1});
        if (IsSavage()) PlaceBoss(boss, {seat.x - 3, seat.y - 4});
    }
};

// The same trick played with the frozen demon, for a blueprint that asks for it.
class SurmaSequenceManager : public UnmaskingSequence {
public:
    SurmaSequenceManager() : UnmaskingSequence({13, "OldCapUkku", "FrozenSurma"}) {}

private:
    void PlaceBosses(Vector2i) const override {
        const Cell& hero = *ParentObject().CurrentCell();
        PlaceBoss(Rules::GetDifficulty() == "Hard" ? "TreeBoss_HARD" : "TreeBoss_EASY", {hero.x, hero.y - 3});
    }
};

REGISTER_PART(CouncilSequenceManager);
REGISTER_PART(SurmaSequenceManager);

}  // namespace QuillonAdventures
