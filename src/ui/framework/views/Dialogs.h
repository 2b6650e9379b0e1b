#pragma once

#include "ui/framework/View.h"

namespace QuillonAdventures {

// A title and a message on a plate that grows to fit, laid over another view.
class ViewMessageBase : public View {
public:
    std::string OldView = "Town";  // where closing returns to

    const std::string& Title() const { return title_; }
    void SetTitle(std::string_view title);
    const std::string& Text() const { return text_; }  // as wrapped
    void SetText(std::string_view text);

    // Returns to the view that is current now, unless that is this one.
    void RememberCurrentView();

    void CreateControls() override;

private:
    virtual float MinimumWidth() const;
    // Sizes the plate to the text, the title's band and the buttons.
    void FitPlate();

    std::string title_;
    std::string text_;
};

// The message dialog: see ViewManager::ShowDialog. Any touch closes it.
class ViewGenericDialog : public ViewMessageBase {
public:
    // Each runs once after closing, in this order.
    engine::Action OnClose;
    engine::Action AfterView;

    void CreateControls() override;
    void Update() override;
    bool OnCommand(std::string_view command) override;
    bool OnFingerDown(int finger, Vector2 position) override;
    bool AnyKeyDown() override { return true; }

private:
    void Close();
};

// How long a screen has stood since it last offered new buttons, on the real clock, which slow motion does not
// stretch. A frame counts at most as a short one, so that a frame held up by loading, with the presses made meanwhile
// still to come, does not use up the moment. Until it has stood for `Seconds`, a press that loses or spends is taken
// for the second press of a quick double press, meant for the button beneath.
class Settling {
public:
    static constexpr float Seconds = 0.4f;  // longer than a quick double press, shorter than reading the screen

    void Restart() { stood_ = 0; }
    void Tick();  // once a frame
    bool Settled() const { return stood_ >= Seconds; }

private:
    float stood_ = 0;
};

// A question. The answer's action runs first, and then the view beneath is entered again. Every question that the
// game asks loses or spends something on "Yes", so a slip must not answer it: it opens on "No", and until it has stood
// for a moment it takes no answer, so that the second press of a quick double press, meant for the button beneath,
// is lost.
class ViewGenericYesNo : public ViewMessageBase {
public:
    static constexpr float SettleSeconds = Settling::Seconds;

    enum class Choice { Yes, No };

    // `ready` is the answer selected as it opens, for a controller: "No", unless a "Yes" would lose nothing.
    static void Show(std::string_view title, std::string_view text, engine::Action onYes, engine::Action onNo = {},
                     Choice ready = Choice::No);

    // Quits by `quit`, after asking `question` when there is one. A game that could not be saved is never quit
    // unasked: the player is warned, with "No" ready, to stay and free the save folder.
    static void AskBeforeQuitting(std::string_view title, std::string_view question, engine::Action quit);

    void CreateControls() override;
    void AfterEnterView() override;
    void LeaveView() override;
    void Update() override;
    bool OnCommand(std::string_view command) override;

private:
    float MinimumWidth() const override;
    void Answer(engine::Action action);

    engine::Action onYes_;
    engine::Action onNo_;
    Choice ready_ = Choice::No;
    bool awaitingAnswer_ = false;
    Settling settling_;
};

}  // namespace QuillonAdventures
