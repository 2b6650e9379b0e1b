/*
 * Shows one full-screen picture that is reused for each showing. Show swaps the image, makes the
 * view current, starts the fade in and schedules the follow-up action; leaving fades the picture
 * out again.
 */
#include "ui/framework/views/ViewFadeToBlack.h"

#include "engine/tween/Tween.h"
#include "ui/framework/Controls.h"

namespace QuillonAdventures {

namespace {

constexpr float PictureFadeSeconds = 2;

}  // namespace

void ViewFadeToBlack::CreateControls() {
    Add<ViewImage>("Background", "TownUIAtlas1,BackBlack", MidCenter, Vector3(0, 0, 200)).SetNoTween();
}

void ViewFadeToBlack::Show(engine::Action after, float fadeTime, std::string_view backgroundImage) {
    const engine::Object picture = Child<ViewImage>("Background").SetImage(backgroundImage).Element("ButtonFace");
    InternalLayout();
    Manager->SetView(ViewID);

    // The last leaving may still be fading it out.
    engine::Tween::Stop(picture);
    picture.SetTag(NoTweenTag);
    ViewControl::SetAlpha(picture, 1);
    // The fade lasts as long whatever `fadeTime` is, which otherwise only sets when the action
    // runs.
    if (fadeTime >= 0) engine::Tween::FadeFrom(picture, 0, PictureFadeSeconds);
    if (after) After(fadeTime, std::move(after));
}

// A picture narrower than the screen grows until it covers it.
void ViewFadeToBlack::ViewLayout(bool) {
    engine::Sprite& picture = Child<ViewImage>("Background").Sprite();
    // The larger ratio wins, so both sides are covered: a picture of 512 by 512 on a panel of 1024
    // by 768 grows by 2, not 1.5. It is never shrunk.
    picture.Scale = Vector2(std::max({1.0f, Panel->Width / picture.Width(), Panel->Height / picture.Height()}));
}

void ViewFadeToBlack::LeaveView() {
    const engine::Object picture = (*this)["Background"].Element("ButtonFace");
    engine::Tween::Stop(picture);
    // Reading the flag also clears it, so it spares a single leaving.
    if (std::exchange(bSkipUnload, false)) return;
    picture.SetTag(NoTweenSeriousTag);
    ViewControl::SetAlpha(picture, 1);
    engine::Tween::FadeTo(picture, 0, PictureFadeSeconds);
}

}  // namespace QuillonAdventures
