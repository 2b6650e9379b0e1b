#pragma once

#include <memory>

#include "engine/audio/Mixer.h"

namespace engine {

// Feeds a Mixer to the sound device. Without a device the game plays in silence.
class Speakers {
public:
    Speakers();
    ~Speakers();
    Speakers(const Speakers&) = delete;
    Speakers& operator=(const Speakers&) = delete;

private:
    std::unique_ptr<Mixer> mixer_ = std::make_unique<Mixer>();
    unsigned device_ = 0;
};

}  // namespace engine
