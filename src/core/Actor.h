#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/ActorEvent.h"
#include "core/ClassName.h"
#include "core/ImageRemap.h"
#include "core/Prelude.h"

namespace QuillonAdventures {

class ActorBlueprint;
class ActorPhysics;
class PieMenu;
class Skeleton;
class SpriterAnimationBone;

// Every thing in a dungeon or the town: hero, monster, jar, marker, building, villager. What it does comes from its
// parts and effects. ActorFactory makes actors and the scene owns them, so a destroyed actor can still be read: it
// keeps its parts, cell and position, and ignores events, delays and calls on its picture.
class Actor {
public:
    static inline std::int64_t NextiID = 0;  // the serial number of the next actor made
    const std::int64_t iID;                  // a serial number
    std::string ID = "0";                    // free for the owner's use: a building's or a villager's id
    std::string Blueprint = "Object";
    std::string CustomName;
    std::map<std::string, std::string, std::less<>> Property;
    std::map<std::string, float, std::less<>> FloatState;

    engine::Object GO;        // carries the per-frame hook and the effects' overlays
    PieMenu* Menu = nullptr;  // on GO, for town buildings

    bool Dead = false;        // killed or destroyed
    bool bDestroyed = false;  // set as the last step of Destroy
    bool bIdle = false;       // the last animation played by tag was an idle one
    int FreezeAnimation = 0;  // animations stand still while above 0
    float DelayInput = 0;     // seconds for which the player may not act

    Actor();
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;

    void Update();
    void Destroy();

    // Identity.
    const ActorBlueprint& GetBlueprint() const;
    bool HasTag(std::string_view name) const;
    std::string GetTag(std::string_view name, std::string_view fallback = "") const;
    float GetFloatTag(std::string_view name, float fallback = 0) const;
    int IsoX() const;  // the footprint in town cells
    int IsoY() const;
    std::string DisplayName() const;
    std::string DisplayNameStripped() const { return StripFormatting(DisplayName()); }
    static std::string StripFormatting(std::string_view text);

    bool IsPlayer() const;
    bool IsBoss() const;
    bool IsHostile() const;
    void SetHostile(bool hostile);

    // Properties. Numbers are kept as decimal text.
    bool HasProperty(std::string_view name) const { return Property.contains(name); }
    std::string GetProperty(std::string_view name, std::string_view fallback = "") const;
    std::int64_t GetLongProperty(std::string_view name, std::int64_t fallback = 0) const;
    void SetLongProperty(std::string_view name, std::int64_t value);
    int GetIntProperty(std::string_view name) const { return static_cast<int>(GetLongProperty(name)); }
    void ModIntProperty(std::string_view name, int amount) { SetLongProperty(name, GetIntProperty(name) + amount); }
    float GetFloatState(std::string_view name) const;  // 0 when absent
    void SetFloatState(std::string_view name, float value) { FloatState[std::string(name)] = value; }

    // Parts. A null part, or one whose name is taken, is not attached.
    const std::vector<IPart*>& Parts() const { return Parts_; }
    void AddPart(IPart* part);
    void AddPart(std::string_view className);
    void RemovePart(IPart* part);
    IPart* GetPart(std::string_view className) const;
    bool HasPart(std::string_view className) const { return GetPart(className) != nullptr; }
    bool HasSkill(std::string_view className) const { return HasPart(className); }

    // Gives every part, in attach order, its LoadBlueprint.
    void LoadBlueprint();

    // Gives the attached T, which is the older one when the actor already had one.
    template <class T, class... Args>
    T* AddPart(Args&&... args) {
        AddPart(Make<T>(std::forward<Args>(args)...));
        return GetPart<T>();
    }
    template <class T>
    T* GetPart() const {
        return dynamic_cast<T*>(GetPart(ClassName<T>()));
    }
    template <class T>
    bool HasPart() const {
        return GetPart<T>() != nullptr;
    }

    // Never null for an actor from the factory.
    ActorPhysics* pPhysics() const;

    // Events go to the subscribed effects, then the subscribed parts. The first false stops one and is the answer.
    bool FireEvent(ActorEvent& event);
    bool FireEvent(ActorEvent&& event) { return FireEvent(event); }

    // Takes what ActorEvent's constructor takes: FireEvent("CommandMove", "Direction", "N").
    template <class... Pairs>
    bool FireEvent(std::string_view id, Pairs&&... parameters) {
        return FireEvent(ActorEvent(id, std::forward<Pairs>(parameters)...));
    }

    void RegisterPartEvent(IPart& part, std::string_view id);
    void UnregisterPartEvent(IPart& part, std::string_view id);
    void RegisterEffectEvent(Effect& effect, std::string_view id);
    void UnregisterEffectEvent(Effect& effect, std::string_view id);

    // Stays true after the last subscriber has left.
    bool HasRegisteredEvent(std::string_view id) const;

    // Offers an object to the actor's parts as "CommandTakeObject". The actor itself keeps nothing.
    Actor& TakeObject(Actor& object);
    void TakeObject(std::string_view blueprint, int count = 1);
    void TakeObject(const std::vector<Actor*>& objects);
    std::vector<Actor*> GetWholeInventory() const { return {}; }

    // Effects, found by class name in any letter case. Applying never merges: an actor may carry two of a kind.
    const std::vector<Effect*>& Effects() const { return Effects_; }
    bool ApplyEffect(Effect* effect);
    void ForceApplyEffect(Effect* effect);
    bool HasEffect(std::string_view name) const;     // with turns left
    Effect* GetEffect(std::string_view name) const;  // with or without
    std::vector<Effect*> GetEffects(std::string_view name) const;
    void RemoveEffect(Effect* effect);
    void RemoveEffect(std::string_view partOfName);
    void TickEffects();
    void CleanEffects();

    // Call after changing the Duration of one of the hero's effects.
    void UpdateEffectImages();
    void RepositionEffects();

    template <class T, class... Args>
    bool ApplyEffect(Args&&... args) {
        return ApplyEffect(Make<T>(std::forward<Args>(args)...));
    }
    template <class T>
    bool HasEffect() const {
        return HasEffect(ClassName<T>());
    }
    template <class T>
    T* GetEffect() const {
        return dynamic_cast<T*>(GetEffect(ClassName<T>()));
    }
    template <class T>
    void RemoveEffect() {
        RemoveEffect(GetEffect(ClassName<T>()));
    }

    // An actor has one pending action: a second is chained behind it and restarts the wait. No delay runs at once.
    void After(float seconds, Action action);
    void ExecuteAfterDelegate();
    bool HasPendingAction() const { return static_cast<bool>(afterDelegate_); }
    void WaitUntil(std::function<bool()> condition) { waitUntilDelegate_ = std::move(condition); }
    void WaitFor(float seconds);
    void WaitForAnimationIdle();

    // The first two clear a wait condition that has come to hold.
    bool IsWaiting();
    bool DoneWithTurn();
    bool AllowedToAct() const;

    // Place. Cell::AddActor is the way into a cell; SetCurrentCell only leaves the old one and records the new.
    Cell* CurrentCell() const { return CurrentCell_; }
    void SetCurrentCell(Cell* cell);
    int Size() const;  // in cells, each way
    bool Push(std::string_view direction);
    float CellDistanceTo(int x, int y) const;
    int CellDistanceTo(const Actor& other) const;
    float DistanceTo(const Actor& other) const;
    void SetPosition(Vector3 position);
    void WalkTo(Vector3 position);
    void CenterCamera() const;

    // Picture.
    void InitSkeleton(std::string_view defaultImage);
    Skeleton& GetSkeleton() const;
    std::string DefaultImage() const { return GetProperty("Image_Default", GetTag("Image_Default")); }
    bool Visible() const { return Visible_; }
    void SetVisible(bool visible);
    void SetColor(Color color);
    void UpdateShadow();

    // Where the picture is. Setting it moves the picture alone.
    Vector3 WorldPosition() const;
    void SetWorldPosition(Vector3 position);
    Vector3 ParticlePosition() const;

    // Both give null when nothing plays. A tag ("Animation_Walk") names the animation through the property of that
    // name or else the blueprint; when neither does, onComplete runs at once.
    SpriterAnimationBone* PlaySpriterAnimation(std::string_view animation, Action onComplete = {});
    SpriterAnimationBone* PlaySpriterTagAnimation(std::string_view tag, Action onComplete = {});
    std::string CurrentAnimation() const;  // empty when none plays

    void PlayOneoffOverlayText(std::string_view text, float life, Vector3 offset);
    void PlayOneoffOverlayAnimation(std::string_view animation, float delay = 0, Vector3 offset = {},
                                    Action afterAnimation = {}, bool flip = false, bool hold = false);
    void Follow(Actor& target, Vector3 offset);
    void AddYellowTutorialArrow(Vector3 offset);
    void DeleteYellowTutorialArrow();

    // A scene object that drags this actor along and takes it with it when destroyed (see ActorShell).
    engine::Object GetShell();

    // Sound. The forms with a pitch play on a voice of the actor's own, and so cut short what that was playing.
    void PlaySound(std::string_view name) const;
    void PlayOneoffSound(std::string_view name) const { PlaySound(name); }
    void PlaySound(std::string_view name, float pitchRandomness, float volumeRandomness);
    void PlaySound(std::string_view name, bool loop, float pitchRandomness, float volumeRandomness, float pitchMod,
                   float volumeMod);
    void PlaySoundOnly(std::string_view name, float pitchRandomness, float volumeRandomness);  // if the voice is free
    void StopSound();
    void SetVolume(float volume);

private:
    template <class Subscriber>
    using Subscriptions = std::map<std::string, std::vector<Subscriber*>, std::less<>>;

    bool InterceptDestroyObject(const ActorEvent& event);
    bool IsConditionUnmet();
    bool TakeOn(Effect& effect);
    void AddOverlay(Effect& effect);

    mutable const ActorBlueprint* blueprintRecord_ = nullptr;
    mutable std::uint64_t blueprintEdition_ = 0;  // of the catalogue that the record was found in
    mutable ActorPhysics* physics_ = nullptr;
    std::vector<IPart*> Parts_;
    std::vector<Effect*> Effects_;
    Subscriptions<IPart> partEvents_;
    Subscriptions<Effect> effectEvents_;
    int effectCount_ = 1;

    Cell* CurrentCell_ = nullptr;
    bool Visible_ = true;
    bool destroying_ = false;
    engine::Object shell_;

    float afterWait_ = 0;
    Action afterDelegate_;
    std::function<bool()> waitUntilDelegate_;
};

}  // namespace QuillonAdventures
