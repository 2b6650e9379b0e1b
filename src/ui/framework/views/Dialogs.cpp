/*
 * Runs the message box and the yes/no question that lie over another view, and leads back to that
 * view afterwards. Both share a plate that is fitted again whenever the title or the text changes,
 * and both note the view to return to before they open. Their callbacks may open a further popup,
 * so stored callbacks are taken out before they run. A message returns to the old view first and
 * then runs its callbacks, while a question runs its action first.
 */
#include "ui/framework/views/Dialogs.h"

#include "core/Rules.h"
#include "engine/base/Time.h"
#include "engine/storage/Files.h"
#include "presentation/SpriteManager.h"
#include "ui/framework/Controls.h"

namespace QuillonAdventures {

namespace {

constexpr float NarrowestMessage = 500;
constexpr float NarrowestPhoneQuestion = 760;  // holds both its buttons

// A message without a title is shown on the plate without the title's band, its text as far below the rim.
struct PlateLook {
    std::string_view Sprite;
    float TopBorder;
    float TextTop;
};
// Both looks leave 20 units between the top border and the text: 110 - 90 and 64 - 44.
constexpr PlateLook TitledPlate{"plate_dialog", 90, 110};
constexpr PlateLook UntitledPlate{"plate_dialog_untitled", 44, 64};

}  // namespace

// SetTitle and SetText find these children by name, so the controls must exist before either is
// called.
void ViewMessageBase::CreateControls() {
    Add<ViewBackground>("Background", "Images/UI/bg_tile_light", 1);
    auto& dialog = Add<ImagePanelControl>("Dialog", "GenericDialog", MidCenter, Vector3(), "Command-Back");
    dialog.Add<ViewLabel>("Title", title_, Medium, TopCenter, Vector3(0, -20, -10)).SetBrown();
    dialog.Add<ViewLabel>("Text", text_, Medium, TopCenter, Vector3(0, -TitledPlate.TextTop, -10)).SetDarkBrown();
}

void ViewMessageBase::SetTitle(std::string_view title) {
    title_ = title;
    auto& dialog = Child<BorderControl>("Dialog");
    dialog.Child<ViewLabel>("Title").SetText(title);
    const PlateLook& look = title.empty() ? UntitledPlate : TitledPlate;
    SpriteManager::SetSpriteBorder(dialog.Plate, "BaseAtlas1", look.Sprite);
    // Must be set before FitPlate, which adds this border to the plate's height.
    dialog.Face().Borders.top = look.TopBorder;
    dialog.Child<ViewLabel>("Text").Offset.y = -look.TextTop;
    FitPlate();
}

void ViewMessageBase::SetText(std::string_view text) {
    constexpr float WrapWidth = 500;
    auto& label = (*this)["Dialog"].Child<ViewLabel>("Text");
    label.SetWrappedText(text, WrapWidth);
    // Keeps the label's text with its line breaks, not the text passed in.
    text_ = label.Text();
    Log::Info("{}", text_);
    FitPlate();
}

// On a large screen, a titled text 300 wide and 100 high gives a width of 556, since 300 + 256
// exceeds the minimum of 500, and a height of 270 plus the bottom border. The children are laid
// out again afterwards because they hang from the plate's edges.
void ViewMessageBase::FitPlate() {
    constexpr float SideMargins = 256;
    auto& dialog = Child<BorderControl>("Dialog");
    const auto& label = dialog.Child<ViewLabel>("Text");
    const engine::Border borders = dialog.Face().Borders;
    const float roomForButtons = Rules::IsSmallFormFactor() ? 150 : 80;
    dialog.SetSize(std::max(MinimumWidth(), label.Font().Width() + SideMargins),
                   label.Font().Height() + borders.top + borders.bottom + roomForButtons);
    InternalLayout();
}

// While this view is already open, the earlier OldView is kept. Otherwise a second message would
// return to itself instead of the view beneath.
void ViewMessageBase::RememberCurrentView() {
    if (!bActive()) OldView = Manager->CurrentView->ViewID;
}

float ViewMessageBase::MinimumWidth() const { return NarrowestMessage; }

void ViewGenericDialog::CreateControls() {
    ViewMessageBase::CreateControls();
    const bool phone = Rules::IsSmallFormFactor();
    const Vector2 size = phone ? Vector2(400, 140) : Vector2(200, 70);
    const Vector3 offset(0, phone ? -60 : -10, -5);
    (*this)["Dialog"].Add<ViewGenericButton>("OK", "OK", size.x, size.y, BotCenter, offset, "Command-Back");
}

void ViewGenericDialog::Update() {
    if (InputManager::AcceptDown() || InputManager::GetInputDown("Back")) Close();
}

bool ViewGenericDialog::OnCommand(std::string_view command) {
    if (command == "Back") Close();
    return true;
}

bool ViewGenericDialog::OnFingerDown(int, Vector2) {
    Close();
    return true;
}

void ViewGenericDialog::Close() {
    // Taken out first: entering the old view, or either action, may open the next message.
    engine::Action onClose = std::exchange(OnClose, nullptr);
    engine::Action afterView = std::exchange(AfterView, nullptr);
    Manager->SetView(OldView);
    // Both local actions run even if the first opens a new message, whose own callbacks wait in
    // the emptied members.
    engine::RunOnce(onClose);
    engine::RunOnce(afterView);
}

void Settling::Tick() {
    constexpr float LongestFrameCounted = 1 / 30.0f;
    // A two-second stall adds only a thirtieth of a second, so it takes at least twelve frames to
    // reach 0.4 seconds.
    stood_ += std::min(engine::Time::RealDelta(), LongestFrameCounted);
}

void ViewGenericYesNo::Show(std::string_view title, std::string_view text, engine::Action onYes, engine::Action onNo,
                            Choice ready) {
    ViewGenericYesNo& popup = *ViewManager::Manager->GetView<ViewGenericYesNo>();
    // Has to come before ShowPopup, while the view beneath is still the current one.
    popup.RememberCurrentView();
    popup.SetTitle(title);
    popup.SetText(text);
    popup.onYes_ = std::move(onYes);
    popup.onNo_ = std::move(onNo);
    // Set before the popup is shown, because AfterEnterView picks the selected button from it.
    popup.ready_ = ready;
    popup.awaitingAnswer_ = true;
    popup.settling_.Restart();
    popup.Manager->ShowPopup(popup.ViewID);
}

void ViewGenericYesNo::AskBeforeQuitting(std::string_view title, std::string_view question, engine::Action quit) {
    // What could not be written may go now that the folder has room again.
    if ((engine::Files::WriteAgain() && !Rules::SaveOutgrown()) || engine::Files::SaveFolderTaken()) {
        // Without a question there is no popup and the quit action runs at once.
        if (question.empty()) return quit();
        return Show(title, question, std::move(quit));
    }
    // The "No" action is empty, so that answer just returns to the view beneath. The text about
    // size is used only when the save has outgrown its limit and no file is left unwritten.
    Show(
        "Game Not Saved",
        Rules::SaveOutgrown() && !engine::Files::Unwritten()
            ? "Your game has grown larger than a save can hold, so your latest progress is not saved. If you quit now, "
              "it is lost.\n\nQuit anyway?"
            : "The save folder is full or cannot be written to, so your latest progress is not saved. If you quit now, "
              "it is lost.\n\nQuit anyway?",
        std::move(quit), {}, Choice::No);
}

void ViewGenericYesNo::CreateControls() {
    ViewMessageBase::CreateControls();
    const bool phone = Rules::IsSmallFormFactor();
    const Vector2 size = phone ? Vector2(280, 120) : Vector2(200, 100);
    const float x = phone ? 200 : 120;
    ViewControl& dialog = (*this)["Dialog"];
    dialog.Add<ViewGenericButton>("Yes", "Yes", size.x, size.y, BotCenter, Vector3(-x, -10, -5), "Command-Yes");
    dialog.Add<ViewGenericButton>("No", "No", size.x, size.y, BotCenter, Vector3(x, -10, -5), "Command-No");
}

// On a phone the buttons are 280 wide with their offsets 400 apart, so together they span 680 and
// fit within 760. On a large screen they span 440 of the 500.
float ViewGenericYesNo::MinimumWidth() const {
    return Rules::IsSmallFormFactor() ? NarrowestPhoneQuestion : NarrowestMessage;
}

void ViewGenericYesNo::AfterEnterView() {
    NavGrid = {{"Dialog,Yes", "Dialog,No"}};
    SelectDefault(ready_ == Choice::No ? "Dialog,No" : "Dialog,Yes");
}

void ViewGenericYesNo::LeaveView() {
    awaitingAnswer_ = false;
    // Leaving without an answer drops both actions, so neither can run for a later question.
    onYes_ = onNo_ = nullptr;
    ready_ = Choice::No;
}

void ViewGenericYesNo::Update() {
    // Ticks before input is read, because OnCommand refuses answers until enough time has been
    // counted.
    settling_.Tick();
    if (InputManager::GetInputDown("Accept")) {
        if (const auto command = AcceptedCommand()) OnCommand(*command);
    } else if (InputManager::GetInputDown("Back") || InputManager::GetInputDown("Ability 2")) {
        OnCommand("No");
    }
}

// Keys, buttons and touches all answer through here.
bool ViewGenericYesNo::OnCommand(std::string_view command) {
    // An early press is swallowed and not kept for later, so the player has to press again.
    if (!settling_.Settled()) return true;
    if (command == "Yes") Answer(std::move(onYes_));
    if (command == "No") Answer(std::move(onNo_));
    return true;
}

// The action is held by value, so clearing the members, or a new Show called from inside it,
// cannot destroy it while it runs.
void ViewGenericYesNo::Answer(engine::Action action) {
    // Cleared before the action runs, so finding it set afterwards means that the action called
    // Show. The popup then already holds the next question and must stay open.
    awaitingAnswer_ = false;
    onYes_ = onNo_ = nullptr;
    engine::RunOnce(action);
    if (awaitingAnswer_) return;  // the action asked the next question

    // A message that the action opened stays up, and returns to the view beneath in the question's place.
    ViewGenericDialog& message = *Manager->GetView<ViewGenericDialog>();
    // A message opened by the action noted this question as its OldView, since the question was
    // still current. It is pointed at the view beneath instead, and the question is left directly,
    // because SetView would switch away from the message.
    if (message.bActive() && message.OldView == ViewID) {
        message.OldView = OldView;
        InternalLeaveView();
    } else {
        Manager->SetView(OldView);
    }
}

}  // namespace QuillonAdventures
