/*
 * Lets the hero pray by bumping into a shrine, with a short pause between the prayer and its
 * answer. PlaceOfPrayer handles the events, the spending and the delay, and asks its subclasses
 * two things: whether another prayer is still allowed, and what the answer is. Shrine and
 * HeartShrine take their answers from Prayers.
 */
#include <utility>

#include "monsters/PartTools.h"
#include "monsters/features/Prayers.h"

namespace QuillonAdventures {

using namespace Monsters;

// A shrine blocks its cell but not the view, and the hero prays by bumping into it.
class PlaceOfPrayer : public IPart {
public:
    bool bTriggered = false;  // spent

    static void Describe(PartType<PlaceOfPrayer>& type) { type.Field("bTriggered", &PlaceOfPrayer::bTriggered); }

    void Register(Actor&) override { Subscribe(*this, {"PlayerBumpingCell", "EnteredCell"}); }

    bool FireEvent(ActorEvent& event) override {
        if (event.ID == "EnteredCell") ParentObject().CurrentCell()->Wall = WallTypes::Sky;
        if (event.ID == "PlayerBumpingCell" && !bTriggered) Pray();
        return true;
    }

protected:
    explicit PlaceOfPrayer(std::string_view goingOut) : GoingOut_(goingOut) {}

private:
    static constexpr float AnswerDelay = 0.3f;

    virtual bool GrantsAnotherPrayer() { return false; }
    virtual void Answer() const = 0;

    void Pray() {
        Actor& shrine = ParentObject();
        shrine.PlaySound("Drums");
        shrine.PlaySpriterAnimation(GoingOut_);
        if (!GrantsAnotherPrayer()) {
            // Set now and not in the delayed answer, so a second bump during the pause gets
            // nothing.
            bTriggered = true;
            shrine.SetLongProperty("FreezeIdle", 1);
        }
        // The callback keeps a pointer to this part, so the shrine has to outlast the delay.
        Hero().After(AnswerDelay, [this] { Answer(); });
    }

    // A view, not a copy, so constructors must pass text that outlives the part, such as a
    // literal.
    std::string_view GoingOut_;  // an animation
};

// Answers once with a random boon or curse, or twice for the wearer of the god key.
class Shrine : public PlaceOfPrayer {
public:
    bool KeyTriggered = false;

    Shrine() : PlaceOfPrayer("shrine/shrine_deactivate") {}

    static void Describe(PartType<Shrine>& type) {
        type.Inherit<PlaceOfPrayer>().Field("KeyTriggered", &Shrine::KeyTriggered);
    }

private:
    bool GrantsAnotherPrayer() override {
        // The key is tested first, so its extra prayer is used up only while it is worn. With it
        // the first prayer returns true and leaves the shrine lit; the second finds KeyTriggered
        // set, returns false and spends it.
        return Hero().HasPart("AccessorymodGodKey") && !std::exchange(KeyTriggered, true);
    }

    void Answer() const override { Rules::Pick(Prayers::Answers())(*ParentObject().CurrentCell()); }
};
REGISTER_PART(Shrine);

// Heals once.
class HeartShrine : public PlaceOfPrayer {
public:
    int Hearts = 1;  // read by nothing
    std::string Health = "30-60";

    HeartShrine() : PlaceOfPrayer("shrine/heart_shrine_deactivate") {}

    static void Describe(PartType<HeartShrine>& type) {
        type.Inherit<PlaceOfPrayer>().Field("Hearts", &HeartShrine::Hearts).Dice("Health", &HeartShrine::Health);
    }

    static void Place(int count, const std::string& blueprint) { Prayers::Place(count, blueprint, false); }

private:
    void Answer() const override { Prayers::RestoreLife(Rules::Roll(Health)); }
};
REGISTER_PART(HeartShrine);

}  // namespace QuillonAdventures
