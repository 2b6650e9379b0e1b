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

// A question. The answer's action runs first, and then the view beneath is entered again.
class ViewGenericYesNo : public ViewMessageBase {
public:
    enum class Choice { Yes, No };

    // `ready` is the answer selected as it opens, for a controller: "No" where "Yes" would lose something.
    static void Show(std::string_view title, std::string_view text, engine::Action onYes, engine::Action onNo = {},
                     Choice ready = Choice::Yes);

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
    Choice ready_ = Choice::Yes;
    bool awaitingAnswer_ = false;
};

}  // namespace QuillonAdventures
