#include "story/tutorials/OpeningVerse.h"

#include <algorithm>
#include <cmath>

#include "core/Rules.h"
#include "engine/base/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/tween/Tween.h"
#include "presentation/AssetManager.h"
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

constexpr VerseLine Verse[] = {{"There once was an island called Tog,", 1},
                               {"Where Togfolk chased sheep through the fog,", 3},
                               {"They laughed on the double,", 6},
                               {"And never made trouble,", 7},
                               {"Until they met Pobbgi of Pobb.", 8}};
constexpr float FadeSecond = 13, LastSecond = 16;
// On a phone the verse is lettered larger, as far as its longest line still fits a wide screen.
constexpr float PhoneLetterScale = 1.25f;

}  // namespace

bool OpeningVerse::IsOver() const { return elapsed_ >= LastSecond; }

void OpeningVerse::CreateAFancyBackground(Vector3 center) {
    blackBackground_ = SpriteManager::CreateSprite("TownUIAtlas1,BackBlack", engine::Anchor::BottomCenter);
    blackBackground_.Require<engine::Sprite>().SetSize({4096, 4096});
    blackBackground_.SetPosition(center + Vector3(0, -384, 1003));
    blackBackground_.SetName("_!_blackback");

    const float letterScale = Rules::IsSmallFormFactor() ? PhoneLetterScale : 1;
    float longest = 0;
    for (const VerseLine& line : Verse) {
        auto& text = AssetManager::MediumFontInstance().Require<engine::Text>();
        text.Owner().SetLocalScale(text.Owner().LocalScale() * Vector3(letterScale, letterScale, 1));
        text.SetText(line.Words);
        text.Anchor = engine::Anchor::MiddleLeft;
        text.Enabled = false;
        longest = std::max(longest, text.Width() * text.Owner().LocalScale().x);
        lines_.push_back(text.Owner());
    }

    // The rules reach past the longest line by a bead or more at each end, and the lines stand in the middle of
    // them. A rule gains a bead at each end until it does.
    constexpr float RuleLeft = -296, RuleRight = 311, BeadWidth = 40, RuleOverhang = 12, VerseLeft = -340;
    constexpr float EdgeReach = BeadWidth / 2;
    const float middle = (RuleLeft + RuleRight) / 2, halfRule = (RuleRight - RuleLeft) / 2 + EdgeReach;
    const float extraBeads = std::max(0.0f, std::ceil((longest / 2 + RuleOverhang - halfRule) / BeadWidth));
    const float left = std::min(VerseLeft, std::round(middle - longest / 2));
    for (std::size_t i = 0; i < lines_.size(); ++i) lines_[i].SetPosition(center + Vector3(left, 140 - 70.0f * i, 1));

    const auto addToFrame = [&](engine::Object piece, std::string_view name, Vector3 offset, Vector3 angles) {
        piece.SetName(name);
        piece.SetPosition(center + offset);
        piece.SetLocalAngles(angles);
        frame_.push_back(piece);
    };
    addToFrame(CreateTiledImage("Images/UI/bg_tile", {40, 40}), "_!_tile0", {0, 0, 2}, {});
    const float beads = 15 + 2 * extraBeads, reach = BeadWidth * extraBeads;
    for (const auto& [y, roll, name] : {std::tuple{192, 0, "_!_tile1"}, {-192, 180, "_!_tile2"}}) {
        addToFrame(CreateTiledImage("Images/UI/balls_middle", {beads, 1}), name, {0, y, 1}, {roll, 0, 0});
        addToFrame(SpriteManager::CreateDumbSprite("Images/UI/balls_edge"), "_!_tile1", {RuleLeft - reach, y, 1},
                   {roll, 180, 0});
        addToFrame(SpriteManager::CreateDumbSprite("Images/UI/balls_edge"), "_!_tile1", {RuleRight + reach, y, 1},
                   {roll, 0, 0});
    }
}

void OpeningVerse::Update() {
    elapsed_ += engine::Time::Delta();
    if (InputManager::GetKeyDown(engine::Key::F1)) elapsed_ = std::max(elapsed_, LastSecond);
    if (!IsBuilt()) return;

    for (; revealed_ < lines_.size() && elapsed_ >= Verse[revealed_].Second; ++revealed_) {
        lines_[revealed_].SetDrawn(true);
        engine::Tween::FadeFrom(lines_[revealed_], 0, 2);
    }
    if (elapsed_ <= FadeSecond || std::exchange(fading_, true)) return;
    for (const auto* pieces : {&frame_, &lines_}) {
        for (const engine::Object piece : *pieces) {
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
