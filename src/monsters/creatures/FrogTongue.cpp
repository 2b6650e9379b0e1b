/*
 * Counts the frog's turns and, once enough have passed, pulls prey towards it along the straight
 * directions. FireEvent keeps the count, Hunt tries the directions in random order, Lick chooses
 * the prey and its landing cell, and Pull moves and hurts it. Counter drives both the hunting and
 * the eyes, so UpdateBlink runs after each change to it.
 */
#include <algorithm>

#include "dungeon/run/ActorPhysics.h"
#include "dungeon/run/StatusEffects.h"
#include "monsters/PartTools.h"
#include "presentation/Skeleton.h"
#include "presentation/effects/Tethers.h"

namespace QuillonAdventures {

using namespace Monsters;

// Dozes for some turns, opens its eyes, and then reels in whatever is in line with it, friend or foe.
class FrogTongue : public IPart {
public:
    int Delay = 5;
    int Counter = 0;  // turns since the last catch
    int Amount = 1;   // catches a turn

    static void Describe(PartType<FrogTongue>& type) {
        type.Field("Delay", &FrogTongue::Delay)
            .Field("Counter", &FrogTongue::Counter)
            .Field("Amount", &FrogTongue::Amount);
    }

    void Register(Actor&) override { Subscribe(*this, {"BeforeAITakeAction", "EnteredCell"}); }

    bool FireEvent(ActorEvent& event) override {
        if (event.ID == "EnteredCell") UpdateBlink();
        if (event.ID != "BeforeAITakeAction" || !ParentObject().Visible() || !ParentObject().CurrentCell()) return true;

        // With a Delay of 5 the first four turns only count and the fifth hunts. A hunt that fails
        // leaves Counter where it is, so the frog tries again each turn until it catches
        // something, and acts normally in between.
        const bool caught = ++Counter >= Delay && Hunt();
        if (caught) Counter = 0;
        UpdateBlink();
        return !caught;
    }

private:
    static constexpr int Reach = 7;
    static constexpr float PullSeconds = 0.45f;
    static constexpr Color TongueColor{1, 0.25f, 1, 1};
    static constexpr std::string_view OpenEyes = "dararazoz_animation,frog_body_body_normal";
    static constexpr std::string_view DozingEyes = "dararazoz_animation,frog_body_body_blink";

    void UpdateBlink() const {
        const Actor& frog = ParentObject();
        // With a Delay of 5 the eyes open when Counter reaches 4, one turn ahead of the first
        // hunt.
        const bool dozing = Counter < Delay - 1;
        frog.GetSkeleton().AddRemap(
            OpenEyes, dozing ? frog.GetTag("FrogBlink", DozingEyes) : frog.GetTag("FrogNormal", OpenEyes));
    }

    bool Hunt() const {
        ActorList caught;
        for (const std::string& direction : Rules::Shuffled(Rules::OrdinalDirections)) {
            // Each direction yields one catch at most, so a large Amount is still limited by the
            // number of directions.
            if (std::ssize(caught) >= Amount || ParentObject().Dead) break;
            if (Actor* prey = Lick(direction, caught)) caught.push_back(prey);
        }
        return !caught.empty();
    }

    // Pulls the first prey beyond the nearest free cell into that cell.
    Actor* Lick(std::string_view direction, const ActorList& caught) const {
        // With prey at 1, a free cell at 2 and more prey at 3, the one at 3 lands in 2. The one at
        // 1 is left alone, since no free cell lies before it.
        Cell* landing = nullptr;
        for (Cell* cell : LineFrom(*ParentObject().CurrentCell(), direction, Reach, IsSeeThroughCell)) {
            Actor* prey = cell->CombatObject();
            if (!landing && !prey && cell->IsWalkable()) landing = cell;
            if (!landing || !prey || prey->HasTag("NoFrog") || prey->HasEffect<Hidden>()) continue;
            // Prey already caught in this hunt, or too big for the landing cell, is skipped and
            // the search goes on behind it.
            if (std::ranges::count(caught, prey) > 0 || !FitsAt(*prey, *landing)) continue;
            Pull(*prey, *landing, direction);
            return prey;
        }
        return nullptr;
    }

    Vector3 Mouth() const {
        const Actor& frog = ParentObject();
        const bool facingEast = frog.GetSkeleton().Flip() == SkeletonAnimationFlipSetting::Flipped;
        // A frog of size 2 that faces east has its mouth at 46, 48 from the cell's centre, before
        // the offsets from its tags.
        const Vector2 mouth = Vector2(facingEast ? 23 : -23, 24) * static_cast<float>(frog.Size());
        return frog.CurrentCell()->Center +
               Vector3(mouth.x + frog.GetFloatTag("XCellOffset"), mouth.y + frog.GetFloatTag("YCellOffset"), -500);
    }

    void Pull(Actor& prey, Cell& landing, std::string_view direction) const {
        Actor& frog = ParentObject();
        ToungePart::Lick(Mouth(), prey, direction, TongueColor);
        frog.PlaySpriterTagAnimation("Animation_Melee");
        frog.PlaySound("hook");
        EndTurn(frog);

        // Worked out before AddActor, while the prey is still in its old cell. Dividing by a fixed
        // time makes a long pull last as long as a short one.
        prey.pPhysics()->HurryWalkSpeed = glm::distance(prey.CurrentCell()->Center, landing.Center) / PullSeconds;
        landing.AddActor(prey);
        Hurt(prey, 1);
    }
};
REGISTER_PART(FrogTongue);

}  // namespace QuillonAdventures
