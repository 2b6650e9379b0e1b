/*
 * Shows a short poem in a decorated frame over a black backdrop, timed by one running clock.
 * CreateAFancyBackground builds all the pieces with the lines still hidden; Update then reveals
 * each line at its second and at last fades lines and frame together. The backdrop is kept apart
 * from that fade and goes only through LiftBlackBackground, which needs it to have been created.
 */
#include "story/tutorials/OpeningVerse.h"

#include <algorithm>

#include "core/Rules.h"
#include "engine/base/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/tween/Tween.h"
#include "presentation/AssetManager.h"
#include "presentation/DumbSprite.h"
#include "presentation/SpriteManager.h"
#include "presentation/effects/Temporary.h"
#include "ui/framework/InputManager.h"
#include "ui/framework/controls/ViewImage.h"

namespace QuillonAdventures {
namespace {

struct VerseLine {
    std::string_view Words;
    float Second;
};

// Keep the seconds ascending: Update stops at the first line that is not yet due. The lines_ list
// has the same order and indices.
constexpr VerseLine Verse[] = {{"There once was an island called Tog,", 1},
                               {"Where Togfolk chased sheep through the fog,", 3},
                               {"They laughed on the double,", 6},
                               {"And never made trouble,", 7},
                               {"Until they met Pobbgi of Pobb.", 8}};
// The closing fade lasts the difference, 3 seconds.
constexpr float FadeSecond = 13, LastSecond = 16;
// The lines start this far left of the middle, inside the tulips that end the rules. On a phone they are lettered as
// large as lets the longest end where the right rule's tulip begins.
constexpr float VerseLeft = -340;
constexpr float RightFlowerX = 311;  // the middle of the flowers that end each rule on the right
constexpr float TulipLength = 26;    // of the tulip at the outer end of each rule's flowers

}  // namespace

bool OpeningVerse::IsOver() const { return elapsed_ >= LastSecond; }

void OpeningVerse::CreateAFancyBackground(Vector3 center) {
    blackBackground_ = SpriteManager::CreateSprite("TownUIAtlas1,BackBlack", engine::Anchor::BottomCenter);
    blackBackground_.Require<engine::Sprite>().SetSize({4096, 4096});
    blackBackground_.SetPosition(center + Vector3(0, -384, 1003));
    blackBackground_.SetName("_!_blackback");

    // Whatever goes through here is listed in frame_, and so takes part in the closing fade.
    const auto addToFrame = [&](engine::Object piece, std::string_view name, Vector3 offset, Vector3 angles) {
        piece.SetName(name);
        piece.SetPosition(center + offset);
        piece.SetLocalAngles(angles);
        frame_.push_back(piece);
    };
    addToFrame(CreateTiledImage("Images/UI/bg_tile", {40, 40}), "_!_tile0", {0, 0, 2}, {});
    float rulesEnd = RightFlowerX;
    for (const auto& [y, roll, middle] : {std::tuple{192, 0, "_!_tile1"}, {-192, 180, "_!_tile2"}}) {
        addToFrame(CreateTiledImage("Images/UI/balls_middle", {15, 1}), middle, {0, y, 1}, {roll, 0, 0});
        addToFrame(SpriteManager::CreateDumbSprite("Images/UI/balls_edge"), "_!_tile1", {-296, y, 1}, {roll, 180, 0});
        const engine::Object flowers = SpriteManager::CreateDumbSprite("Images/UI/balls_edge");
        addToFrame(flowers, "_!_tile1", {RightFlowerX, y, 1}, {roll, 0, 0});
        // With flowers 100 wide this gives 311 + 50 - 26 = 335.
        rulesEnd = RightFlowerX + flowers.Require<DumbSprite>().Width / 2.0f - TulipLength;
    }

    float longest = 0;
    for (const VerseLine& line : Verse) {
        auto& text = AssetManager::MediumFontInstance().Require<engine::Text>();
        text.SetText(line.Words);
        text.Anchor = engine::Anchor::MiddleLeft;
        text.Enabled = false;
        // The line is added to lines_ only at the end of the pass, so the size is its index: the
        // five stand at 140, 70, 0, -70 and -140.
        text.Owner().SetPosition(center + Vector3(VerseLeft, 140 - 70.0f * lines_.size(), 1));
        longest = std::max(longest, text.Width() * text.Owner().LocalScale().x);
        lines_.push_back(text.Owner());
    }
    if (!Rules::IsSmallFormFactor() || longest <= 0) return;
    // One scale for all keeps the letters equal. If the rules end at 335 and the longest line is
    // 450, it is 675 / 450 = 1.5. The test above also keeps a zero length out of the division.
    const float letterScale = (rulesEnd - VerseLeft) / longest;
    for (const engine::Object line : lines_)
        line.SetLocalScale(line.LocalScale() * Vector3(letterScale, letterScale, 1));
}

void OpeningVerse::Update() {
    elapsed_ += engine::Time::Delta();
    // F1 jumps to the end, and the max keeps it from turning the clock back. The clock runs even
    // before the pieces are built.
    if (InputManager::GetKeyDown(engine::Key::F1)) elapsed_ = std::max(elapsed_, LastSecond);
    if (!IsBuilt()) return;

    // A loop, so that one long frame or a jump reveals every line that has come due.
    for (; revealed_ < lines_.size() && elapsed_ >= Verse[revealed_].Second; ++revealed_) {
        lines_[revealed_].SetDrawn(true);
        engine::Tween::FadeFrom(lines_[revealed_], 0, 2);
    }
    if (elapsed_ <= FadeSecond || std::exchange(fading_, true)) return;
    for (const auto* pieces : {&frame_, &lines_}) {
        for (const engine::Object piece : *pieces) {
            // Ends a fade-in still running, as after a jump, before the fade-out takes over the
            // same piece.
            engine::Tween::Finish(piece);
            engine::Tween::FadeTo(piece, 0, LastSecond - FadeSecond);
        }
    }
}

void OpeningVerse::LiftBlackBackground() {
    engine::Tween::FadeTo(blackBackground_, 0, 0.5f);
    Temporary::Add(blackBackground_, 0.49f);
}

}  // namespace QuillonAdventures
