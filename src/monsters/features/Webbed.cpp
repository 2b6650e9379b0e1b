/*
 * Holds a creature in a web and bursts the web when the effect ends. A Web actor catches a walker
 * by applying Webbed for one turn and ending its current turn; while the effect lasts, Tick ends
 * further turns. Apply and Remove must stay paired, since they raise and lower the same animation
 * counter.
 */
#include "monsters/features/Webbed.h"

#include "dungeon/run/ActorPhysics.h"
#include "engine/tween/Tween.h"
#include "monsters/PartTools.h"
#include "monsters/features/WebBurst.h"
#include "presentation/ViewEffects.h"
#include "presentation/effects/Temporary.h"

namespace QuillonAdventures {

using namespace Monsters;

Webbed::Webbed(int duration) {
    Duration = duration;
    Image = "AdventureUIAtlas1,Web";
    Icon = "AdventureUIAtlas1,icon_webbed";
    Overlay = "AdventureUIAtlas1,web_wrapped";
}

bool Webbed::Apply(Actor& carrier) {
    carrier.pPhysics()->HurryWalk();
    carrier.PlaySpriterTagAnimation("Animation_Idle");
    ++carrier.FreezeAnimation;
    return true;
}

void Webbed::Tick() { EndTurn(*Object); }

void Webbed::Remove(Actor& carrier) {
    // Lowered before the early return, so a dead or unseen carrier gives back its count too.
    --carrier.FreezeAnimation;
    if (!carrier.Visible() || carrier.Dead || !OverlayObject) return;

    // The overlay goes with the effect. A copy stays behind to burst, and on the hero it lingers to show the lost turn.
    constexpr float HeroStruggleSeconds = 0.5f;
    const engine::Object wrapping = OverlayObject.Clone();
    if (carrier.IsPlayer()) wrapping.SetParent(carrier.GO, {0, 0, -10});
    // For the hero the burst waits half a second; for others the delay is 0.
    carrier.After(carrier.IsPlayer() ? HeroStruggleSeconds : 0, [&carrier, wrapping] {
        if (carrier.IsPlayer()) ViewEffects::ShakeCompass();
        engine::Tween::PunchScale(BodyOf(carrier), {0.25f, 0.25f, 0}, 0.3f);
        BurstWeb(wrapping);
    });
}

void Monsters::BurstWeb(engine::Object web) {
    engine::Tween::ScaleTo(web, {1.2f, 1.2f, 1}, 0.5f);
    engine::Tween::FadeTo(web, 0, 0.5f);
    // Removes the web a moment before the two half-second tweens would end.
    Temporary::Add(web, 0.49f);
}

// Catches the next creature that steps in, and is used up.
class Web : public IPart {
public:
    void Register(Actor&) override { Subscribe(*this, {"ActorEnteringCell"}); }

    bool FireEvent(ActorEvent& event) override {
        Actor* walker = event.ID == "ActorEnteringCell" ? event.GetParameter<Actor*>("Actor") : nullptr;
        if (!walker || walker->HasTag("NoWeb")) return true;
        ParentObject().Destroy();
        // A walker already webbed gets no second effect, but the web is used up and the turn ends
        // all the same.
        if (!walker->HasEffect<Webbed>()) walker->ApplyEffect<Webbed>(1);
        EndTurn(*walker);
        return true;
    }
};
REGISTER_PART(Web);

}  // namespace QuillonAdventures
