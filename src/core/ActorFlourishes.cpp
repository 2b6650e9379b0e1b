// The passing sights and sounds that go with an actor.

#include "core/Actor.h"
#include "core/blueprints/ActorFactory.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Text.h"
#include "engine/tween/Tween.h"
#include "presentation/Skeleton.h"
#include "presentation/SoundManager.h"
#include "presentation/animation/AnimationOneshot.h"
#include "presentation/animation/Follow.h"
#include "presentation/effects/TemporaryFontPool.h"

namespace QuillonAdventures {
namespace {

// The shared name lets AddYellowTutorialArrow notice an arrow already showing and
// DeleteYellowTutorialArrow find it.
constexpr std::string_view TutorialArrowBone = "YellowTutorialArrow";

// Null until the actor has a GO and one of the pitched PlaySound forms has put a voice on it;
// asking does not create one.
engine::AudioSource* VoiceOf(const Actor& actor) { return actor.GO ? actor.GO.Get<engine::AudioSource>() : nullptr; }

}  // namespace

void Actor::PlayOneoffOverlayText(std::string_view text, float life, Vector3 offset) {
    const engine::Object label = TemporaryFontPool::GetSmallFont(life);
    label.SetPosition(WorldPosition() + offset);
    label.Require<engine::Text>().SetText(text);
    // The label is placed once above, and the follower then holds the actor and the same offset to
    // keep it in step. The fade takes the same number of seconds that the label was requested for.
    auto& follower = label.Require<FontPoolTemporary>();
    follower.A = this;
    follower.Offset = offset;
    engine::Tween::FadeTo(label, 0, life);
}

void Actor::PlayOneoffOverlayAnimation(std::string_view animation, float delay, Vector3 offset, Action afterAnimation,
                                       bool flip, bool hold) {
    // The animation runs on an actor of its own, so it does not replace what this actor is
    // playing. When the factory gives none, afterAnimation is not called from here.
    Actor* carrier = ActorFactory::CreateActor("Object");
    if (!carrier) return;
    carrier->AddPart<AnimationOneshot>(animation, delay, std::move(afterAnimation), hold, flip);
    carrier->Follow(*this, offset);
}

// The qualified name is needed because Follow alone means this method inside the class. Update is
// called at once so that the part need not wait for the next frame. An actor that already has a
// Follow part keeps it, with its old target and offset.
void Actor::Follow(Actor& target, Vector3 offset) { AddPart<QuillonAdventures::Follow>(target, offset)->Update(); }

void Actor::AddYellowTutorialArrow(Vector3 offset) {
    if (bDestroyed || GetSkeleton().HasNamedBone(TutorialArrowBone)) return;
    if (Actor* arrow = ActorFactory::CreateActor("DownTutorialArrow")) {
        // The bone carries the arrow's shell, not just its picture, so destroying the shell takes
        // the arrow actor along.
        GetSkeleton().AddNamedBone(TutorialArrowBone, arrow->GetShell())->SetOffset(offset);
    }
}

void Actor::DeleteYellowTutorialArrow() { GetSkeleton().DestroyNamedBone(TutorialArrowBone); }

void Actor::PlaySound(std::string_view name) const {
    engine::Guarded("PlaySound exception: ", [name] { SoundManager::PlaySound(name); });
}

void Actor::PlaySound(std::string_view name, float pitchRandomness, float volumeRandomness) {
    PlaySound(name, false, pitchRandomness, volumeRandomness, 0, 0);
}

void Actor::PlaySound(std::string_view name, bool loop, float pitchRandomness, float volumeRandomness, float pitchMod,
                      float volumeMod) {
    // Without a GO there is nothing to hold the voice, and the sound is dropped.
    if (!GO) return;
    auto& voice = GO.GetOrAdd<engine::AudioSource>();
    SoundManager::PlayOn(voice, name, loop, pitchRandomness, volumeRandomness, pitchMod, volumeMod);
}

void Actor::PlaySoundOnly(std::string_view name, float pitchRandomness, float volumeRandomness) {
    const engine::AudioSource* voice = VoiceOf(*this);
    // An actor that has no voice yet counts as free.
    if (!voice || !voice->IsPlaying()) PlaySound(name, pitchRandomness, volumeRandomness);
}

void Actor::StopSound() {
    if (engine::AudioSource* voice = VoiceOf(*this)) voice->Stop();
}

void Actor::SetVolume(float volume) {
    // A volume set before the voice exists is not remembered.
    if (engine::AudioSource* voice = VoiceOf(*this)) voice->SetVolume(volume);
}

}  // namespace QuillonAdventures
