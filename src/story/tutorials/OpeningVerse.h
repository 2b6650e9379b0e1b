#pragma once

#include <vector>

#include "core/Prelude.h"

namespace QuillonAdventures {

// The rhyme with which a new game opens, line by line between two painted rules. F1 cuts it short.
class OpeningVerse {
public:
    bool IsBuilt() const { return !lines_.empty(); }
    bool IsOver() const;

    void CreateAFancyBackground(Vector3 center);
    void Update();

    // The black behind the verse stays for the first conversation.
    void LiftBlackBackground();

private:
    engine::Object blackBackground_;
    std::vector<engine::Object> frame_;
    std::vector<engine::Object> lines_;
    std::size_t revealed_ = 0;
    float elapsed_ = 0;
    bool fading_ = false;
};

}  // namespace QuillonAdventures
