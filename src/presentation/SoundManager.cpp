/*
 * Plays effects on a pool of 32 voices and each piece of music on an object of its own. An effect
 * goes from PlaySound through GetNextGlobalSoundAudioSource to PlayOn, which sets up the voice and
 * starts it. Playing refers to the newest piece; one it replaces by cross-fading lives on until
 * its own Update has faded it out. The global volumes are read from the settings by
 * UpdateFromPrefs, and Update must follow to bring the sound volume and mute to the listener,
 * while music picks up its volume by itself each frame.
 */
#include "presentation/SoundManager.h"

#include <array>

#include "core/Prelude.h"
#include "core/Rules.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/storage/Settings.h"

namespace QuillonAdventures::SoundManager {
namespace {

// A piece of music on an object that outlives scenes. When it has faded away it destroys that object.
class Music final : public engine::Component {
public:
    // A copy, since the piece outlives the view it was made from.
    const std::string Name;

    Music(std::string_view name, bool looping, bool fadeIn)
        : Name(name), looping_(looping), phase_(fadeIn ? Phase::FadingIn : Phase::Steady) {}

    void Awake() override {
        voice_ = &Owner().Add<engine::AudioSource>();
        voice_->Clip = GetClip(Name);
        voice_->Loop = looping_;
        voice_->SetVolume(phase_ == Phase::FadingIn ? 0 : GlobalMusicVolume);
        voice_->Play();
    }

    // The fade starts from the volume reached so far: at full music volume, a piece caught 8
    // seconds into its 16-second rise fades from 0.5, without a jump.
    void FadeAway() {
        phase_ = Phase::FadingAway;
        elapsed_ = 0;
        volumeBeforeFade_ = voice_->Volume();
    }

    void Update() override {
        elapsed_ += engine::Time::Delta();
        switch (phase_) {
            case Phase::FadingIn:
                // After 16 seconds the factor stays at 1, which equals the steady phase, so no
                // change of phase is needed.
                voice_->SetVolume(GlobalMusicVolume * engine::Clamp01(elapsed_ / FadeInSeconds));
                break;
            case Phase::Steady: voice_->SetVolume(GlobalMusicVolume); break;
            case Phase::FadingAway: FadeFurther(); break;
        }
    }

private:
    enum class Phase { FadingIn, Steady, FadingAway };

    static constexpr float FadeInSeconds = 16;
    static constexpr float FadeAwaySeconds = 8;

    void FadeFurther() {
        // From a volume of 0.8, two seconds give 0.8 * (1 - 2 / 8) = 0.6. Changes to
        // GlobalMusicVolume no longer matter here.
        voice_->SetVolume(volumeBeforeFade_ * engine::Clamp01(1 - elapsed_ / FadeAwaySeconds));
        if (elapsed_ <= FadeAwaySeconds) return;
        // The same piece may have been started again during the fade, and its clip is then still
        // in use.
        if (Name != CurrentMusic()) UnloadClip(Name);
        Owner().Destroy();
    }

    engine::AudioSource* voice_ = nullptr;
    bool looping_;
    Phase phase_;
    float elapsed_ = 0;
    float volumeBeforeFade_ = 0;
};

std::array<engine::Ref<engine::AudioSource>, 32> Voices;
engine::Ref<Music> Playing;

engine::Object LastingObject(std::string_view name) {
    const engine::Object object = engine::Object::Create(name);
    object.KeepAcrossScenes();
    return object;
}

float Varied(float randomness, float modifier) {
    // With a randomness of 0.1 the result lies between 0.9 and 1.1 and the modifier is ignored;
    // with 0 and a modifier of -0.3 it is 0.7.
    return randomness != 0 ? engine::Random().Range(1 - randomness, 1 + randomness) : 1 + modifier;
}

}  // namespace

void Init() {
    for (const auto& voice : Voices) {
        if (voice) voice->Stop();
    }
    UpdateFromPrefs();
    Update();
}

void UpdateFromPrefs() {
    // The settings hold whole percentages: 70 becomes 0.7, and a missing entry means full volume.
    GlobalMusicVolume = engine::Settings::GetInt("GlobalMusicVolume", 100) / 100.0f;
    GlobalSoundVolume = engine::Settings::GetInt("GlobalSoundVolume", 100) / 100.0f;
    GlobalSoundMute = engine::Settings::GetInt("GlobalSoundMute") == 1;
}

void Update() { engine::SetListenerVolume(GlobalSoundMute ? 0 : engine::Clamp01(GlobalSoundVolume)); }

void PlaySound(std::string_view name) {
    // A muted effect takes no voice. The longer overloads skip this test and leave silence to the
    // listener volume.
    if (!GlobalSoundMute && GlobalSoundVolume > 0) PlaySound(name, 1.0f);
}

// PlayOn adds the modifier to 1, so a volume of 0.4 is passed as -0.6.
void PlaySound(std::string_view name, float volume) { PlaySound(name, false, 0, 0, 0, volume - 1); }

void PlaySound(std::string_view name, bool loop, float pitchRandomness, float volumeRandomness, float pitchMod,
               float volumeMod) {
    PlayOn(GetNextGlobalSoundAudioSource(), name, loop, pitchRandomness, volumeRandomness, pitchMod, volumeMod);
}

void PlayOn(engine::AudioSource& voice, std::string_view name, bool loop, float pitchRandomness, float volumeRandomness,
            float pitchMod, float volumeMod) {
    voice.Clip = GetClip(name);
    voice.Loop = loop;
    voice.Pitch = Varied(pitchRandomness, pitchMod);
    voice.SetVolume(Varied(volumeRandomness, volumeMod));
    voice.Play();
}

void PlayMusic(std::string_view name) {
    // A piece still fading in counts as current, one fading away does not, so that one can be
    // started anew.
    if (name == CurrentMusic()) return;
    if (Playing) Playing->FadeAway();
    Playing = LastingObject("Music").Add<Music>(name, true, true);
}

void PlayMusicNow(std::string_view name, bool looping) {
    if (name == CurrentMusic()) return;
    if (Playing) Playing->Owner().Destroy();
    Playing = LastingObject("Music").Add<Music>(name, looping, false);
}

std::string CurrentMusic() { return Playing ? Playing->Name : ""; }

engine::AudioClip* GetClip(std::string_view name) { return engine::AudioClip::Find(fmt::format("Sounds/{}", name)); }

void UnloadClip(std::string_view name) {
    if (engine::AudioClip* clip = GetClip(name)) clip->Unload();
}

engine::AudioSource& GetNextGlobalSoundAudioSource() {
    for (std::size_t i = 0; i < Voices.size(); ++i) {
        // Voices are made on demand, so there are no more than have been needed at once.
        if (!Voices[i]) Voices[i] = LastingObject(fmt::format("GlobalAudio_{}", i)).Add<engine::AudioSource>();
        if (!Voices[i]->IsPlaying()) return *Voices[i];
    }
    // The loop has made all 32 voices by now. The chosen one is still playing, and PlayOn puts the
    // new sound in place of the old.
    return *Voices[Rules::Random(0, static_cast<int>(Voices.size()) - 1)];
}

}  // namespace QuillonAdventures::SoundManager
