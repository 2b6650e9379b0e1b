#pragma once

#include <string_view>

#include "core/Prelude.h"

namespace QuillonAdventures {

class Actor;
class TownBrain;

struct ThoughtIcon {
    std::string_view Sprite;
    Vector2 Offset{0, 80};
    float Scale = 1;
};

// What a villager thinks and says. Most have only their sayings; two have a story to tell.
class Personality {
public:
    virtual ~Personality() = default;

    static const Personality& Of(const Actor& villager);

    // Whether an idea gets a bubble now. May bring the next thought forward.
    virtual bool SharesIdea(TownBrain& /*brain*/) const { return true; }
    virtual ThoughtIcon Icon() const { return {"TownBaseAtlas1,question_mark"}; }
    // The bubble was tapped.
    virtual void Speak(TownBrain& brain) const;
};

}  // namespace QuillonAdventures
