#pragma once

#include <vector>

#include "core/Prelude.h"

namespace QuillonAdventures {

// The rhyme with which a new game opens, line by line between two painted rules. F1 cuts it short.
class OpeningVerse {
public:
    bool IsBuilt() const { return !Lines_.empty(); }
    bool IsOver() const;

    void CreateAFancyBackground(Vector3 center);
    void Update();

    // The black behind the verse stays for the first conversation.
    void LiftBlackBackground();

private:
    engine::Object BlackBackground_;
    std::vector<engine::Object> Frame_;
    std::vector<engine::Object> Lines_;
    std::size_t Revealed_ = 0;
    float Elapsed_ = 0;
    bool bFade_ = false;
};

}  // namespace QuillonAdventures
