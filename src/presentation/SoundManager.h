#pragma once

#include <string>
#include <string_view>

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// Plays the clips under "Sounds/" by name: effects on a pool of voices, and one piece of music at a time.
// A name without a clip is silent.
namespace QuillonAdventures::SoundManager {

inline float GlobalMusicVolume = 1;
inline float GlobalSoundVolume = 1;  // scales the music too
inline bool GlobalSoundMute = false;

void Init();  // at the start of a scene: stops the effects, but not the music
void UpdateFromPrefs();
void Update();

void PlaySound(std::string_view name);
void PlaySound(std::string_view name, float volume);
// Pitch and volume are 1 give or take their randomness or, when that is 0, 1 plus their modifier.
void PlaySound(std::string_view name, bool loop, float pitchRandomness, float volumeRandomness, float pitchMod = 0,
               float volumeMod = 0);
// The same on a voice of the caller's.
void PlayOn(engine::AudioSource& voice, std::string_view name, bool loop, float pitchRandomness, float volumeRandomness,
            float pitchMod, float volumeMod);

// Neither restarts the piece that is playing.
void PlayMusic(std::string_view name);  // cross-fades
void PlayMusicNow(std::string_view name, bool looping);
std::string CurrentMusic();

engine::AudioClip* GetClip(std::string_view name);
void UnloadClip(std::string_view name);

// The first idle voice; when all are busy, one at random.
engine::AudioSource& GetNextGlobalSoundAudioSource();

}  // namespace QuillonAdventures::SoundManager
