// Applying, ticking and removing an actor's status effects.

#include <algorithm>

#include "core/Actor.h"
#include "core/Effect.h"
#include "core/EffectBadges.h"
#include "presentation/SpriteManager.h"

namespace QuillonAdventures {
namespace {

// Added to each effect's own OverlayOffset, so it shifts overlays in z alone.
constexpr Vector3 OverlayLift{0, 0, -107};

bool IsNamed(const Effect& effect, std::string_view name) {
    return engine::EqualsIgnoringCase(effect.DisplayName(), Actor::StripFormatting(name));
}

}  // namespace

bool Actor::ApplyEffect(Effect* effect) {
    // The order matters: a handler's false vetoes the effect before TakeOn, so Effect::Apply runs
    // only when nothing has objected.
    if (!effect || bDestroyed || !FireEvent("ApplyEffect", "Effect", effect) || !TakeOn(*effect)) return false;
    if (IsPlayer()) {
        // Only the player's effects are numbered, from 1 upwards, and given a badge.
        effect->nEffect = effectCount_++;
        EffectBadges::Add(*this, *effect);
    }
    AddOverlay(*effect);
    FireEvent("SplitStack", "Number", 1, "NoRemove", true);
    return true;
}

void Actor::ForceApplyEffect(Effect* effect) {
    if (!effect || bDestroyed) return;
    // Handlers hear of the effect, but their answer is dropped. Only a false from
    // ForceApplyEffect, or from the effect's own Apply, keeps it off.
    FireEvent("ApplyEffect", "Effect", effect, "Owner", nullptr);
    effect->Object = this;
    if (FireEvent("ForceApplyEffect")) TakeOn(*effect);
}

bool Actor::TakeOn(Effect& effect) {
    effect.Object = this;
    if (!effect.Apply(*this)) return false;
    // Registration follows a successful Apply, so a refused effect is neither subscribed nor
    // listed.
    effect.Register(*this);
    Effects_.push_back(&effect);
    return true;
}

void Actor::AddOverlay(Effect& effect) {
    if (effect.Overlay.empty() || !GO) return;
    const engine::Object overlay = effect.OverlayObject = SpriteManager::CreateSprite(effect.Overlay);
    if (!overlay) return;
    overlay.SetParent(GO, effect.OverlayOffset + OverlayLift);
    if (effect.bUseScale) overlay.Require<engine::Sprite>().Scale = Vector2(GetFloatTag("OverlayScale", 1));
    // An overlay added to a hidden actor starts hidden; SetVisible later switches it together with
    // the body.
    overlay.SetDrawn(Visible_);
}

bool Actor::HasEffect(std::string_view name) const {
    return std::ranges::any_of(Effects_, [name](const Effect* e) { return e->Duration > 0 && IsNamed(*e, name); });
}

Effect* Actor::GetEffect(std::string_view name) const {
    const auto found = std::ranges::find_if(Effects_, [name](const Effect* effect) { return IsNamed(*effect, name); });
    return found == Effects_.end() ? nullptr : *found;
}

std::vector<Effect*> Actor::GetEffects(std::string_view name) const {
    std::vector<Effect*> named = Effects_;
    std::erase_if(named, [name](const Effect* effect) { return !IsNamed(*effect, name); });
    return named;
}

void Actor::RemoveEffect(Effect* effect) {
    // This also turns away null, which the templated RemoveEffect passes when the actor has no
    // such effect.
    if (std::ranges::count(Effects_, effect) == 0) return;
    ActorEvent removal("RemoveEffect", "Effect", effect);
    FireEvent(removal);
    // A handler keeps the effect by setting bCancelled; the answer of FireEvent plays no part.
    if (removal.bCancelled) return;

    // Remove and Unregister run while the effect is still listed and still knows its owner. Object
    // is cleared afterwards, which is how the copy walked by TickEffects recognises a removed
    // effect.
    effect->Remove(*this);
    effect->Unregister(*this);
    std::erase(Effects_, effect);
    effect->Object = nullptr;
    std::exchange(effect->OverlayObject, {}).Destroy();
    EffectBadges::Remove(*this, *effect);
}

void Actor::RemoveEffect(std::string_view partOfName) {
    // Only the first match in order of application goes: "poi" would take off an effect named
    // "Poison", and a second one would stay.
    const auto found = std::ranges::find_if(Effects_, [wanted = engine::ToUpper(partOfName)](const Effect* effect) {
        return engine::Contains(engine::ToUpper(effect->DisplayName()), wanted);
    });
    if (found != Effects_.end()) RemoveEffect(*found);
}

// Both go through a copy: an effect that a tick applies waits for the next turn, and one it removes is passed over.
void Actor::TickEffects() {
    for (Effect* effect : std::vector(Effects_)) {
        if (effect->Object != this) continue;
        effect->Tick();
        // With nothing else changing it, a Duration of 3 gives three ticks, going 2, 1, 0, and
        // CleanEffects removes the effect after the third. If that removal is cancelled, the
        // effect stays at 0, where HasEffect no longer counts it, and is tried again at the next
        // cleaning.
        if (effect->Duration > 0) --effect->Duration;
    }
    UpdateEffectImages();
    CleanEffects();
}

void Actor::CleanEffects() {
    for (Effect* effect : std::vector(Effects_)) {
        if (effect->Duration < 1) RemoveEffect(effect);
    }
    RepositionEffects();
}

void Actor::UpdateEffectImages() { EffectBadges::ShowTurnsLeft(*this); }

void Actor::RepositionEffects() { EffectBadges::ArrangeIcons(*this); }

}  // namespace QuillonAdventures
