/*
 * Opens the default sound device, from whose audio thread SDL then calls the Mixer for samples
 * until the destructor closes it.
 */
#include "engine/platform/Speakers.h"

#include <SDL.h>

#include "engine/base/Log.h"

namespace engine {

Speakers::Speakers() {
    SDL_AudioSpec format{.freq = AudioClip::SampleRate, .format = AUDIO_F32SYS, .channels = 2, .samples = 1024};
    format.userdata = mixer_.get();
    format.callback = [](void* mixer, Uint8* stream, int bytes) {
        // SDL counts bytes, Mix floats: 1024 stereo frames are 8192 bytes, or 2048 floats.
        static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device_ == 0) {
        Log::Warning("No sound device, so playing in silence: {}", SDL_GetError());
        mixer_.reset();
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

Speakers::~Speakers() {
    // Must precede the freeing of mixer_, which the callback uses.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
