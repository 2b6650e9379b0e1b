#include "ui/framework/ViewManager.h"

#include "core/rules/SaveSlots.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/storage/Files.h"
#include "frontend/Platform.h"
#include "frontend/debug/DebugConsole.h"
#include "presentation/SoundManager.h"
#include "story/ViewChat.h"
#include "town/decorate/ViewDecorationDialog.h"
#include "town/quests/QuestManager.h"
#include "ui/framework/InputManager.h"
#include "ui/framework/views/Dialogs.h"
#include "ui/framework/views/ViewTutorial.h"

namespace QuillonAdventures {

namespace {

constexpr float DepthPerView = 1000;

bool IsCountedAsVisit(std::string_view id) { return id != "Town" && id != "Blank" && id != "Adventure"; }

// Views that hold the player's eye: a message, a question or a talk is not covered by another message.
constexpr std::string_view Absorbing[] = {"_Dialog", "_DialogYesNo", "_Decorate", "Chat"};

}  // namespace

void ViewManager::Init() { Init(engine::Camera::Interface().Owner()); }

void ViewManager::Init(engine::Object camera) {
    Camera = camera;
    OnCommand.Clear();
    Manager = this;
    QuestManager::TutorialText = {};
    Add<ViewChat>("Chat", -3);
    Add<ViewGenericYesNo>("_DialogYesNo", -4);
    Add<ViewGenericDialog>("_Dialog", -1);
    Add<ViewDecorationDialog>("_Decorate", -5);
    TutorialView = &Add<ViewTutorial>("_Tutorial", -2);
}

void ViewManager::Register(std::string_view id, int n, QuillonAdventures::View& view) {
    view.Init(*this, Camera, n, id);
    if (HasView(id) || View(n)) throw engine::Error("There is already a view \"{}\" or a view number {}", id, n);
    views_.Add(id, &view);
    view.Depth = DepthPerView * views_.size();
    view.Create();
    view.Panel->Disable();
}

View& ViewManager::operator[](int n) const {
    if (QuillonAdventures::View* view = View(n)) return *view;
    throw engine::Error("No view number {}", n);
}

View* ViewManager::View(int n) const {
    for (const auto& [id, view] : views_) {
        if (view->nView == n) return view;
    }
    return nullptr;
}

void ViewManager::SetView(std::string_view id) {
    const QuillonAdventures::View& next = (*this)[id];  // throws before a popup is closed
    InputManager::ClearPresses();
    if (PopupView) {
        std::exchange(PopupView, nullptr)->InternalLeaveView();
        CurrentView = popupPreviousViews_.front();
        popupPreviousViews_.clear();
    }
    SetView(next.ViewID, {}, {});
}

void ViewManager::SetView(std::string_view id, engine::Action afterView, engine::Action afterViewSwitched) {
    QuillonAdventures::View& next = (*this)[id];
    LetGo();
    engine::RunOnce(onLeaveView_);
    onLeaveView_ = std::move(afterView);
    const engine::Action afterSwitched = std::exchange(onLeaveViewAfterSwitched_, std::move(afterViewSwitched));

    if (IsCountedAsVisit(next.ViewID)) MetricsManager::LogEvent("View:" + next.ViewID);
    if (CurrentView) CurrentView->InternalLeaveView();
    Enter(next);

    if (afterSwitched) {
        Log::Info("Leaving view with leaveviewafterswitchedset {}", next.ViewID);
        afterSwitched();
    }
}

void ViewManager::ShowChat(std::string_view chatID, engine::Action afterChat, engine::Action afterChatAfterSwitched) {
    if (!CurrentView || IsCurrent("Chat")) return;
    ViewChat& chat = *GetView<ViewChat>();
    chat.SetChatID(chatID);
    chat.OldView = CurrentView->ViewID;
    SetView("Chat", std::move(afterChat), std::move(afterChatAfterSwitched));
    if (chat.OldView == "Dungeon") (*this)["Dungeon"].InternalEnterView();  // so that it stays drawn beneath
}

void ViewManager::QuickChat(std::string_view chatID, engine::Action afterQuickChat, bool skippable) {
    if (!CurrentView) return;
    const std::string id(chatID);
    SettleCurrentView(false);
    ViewChat& chat = *GetView<ViewChat>();
    chat.SetChatID(id);  // first, since an unknown id throws
    chat.Skippable = skippable;
    chat.SetQuickView(CurrentView->ViewID);
    chat.AfterQuickChat = std::move(afterQuickChat);
    Enter(chat);
}

void ViewManager::ShowDialog(std::string_view text, std::string_view title, engine::Action afterDialog) {
    if (!CurrentView) return;
    SettleCurrentView(true);
    ViewGenericDialog& dialog = *GetView<ViewGenericDialog>();
    dialog.RememberCurrentView();
    dialog.SetText(text);
    dialog.SetTitle(title);
    // A message that is replaced before it was closed still owes its action.
    dialog.AfterView = [earlier = std::move(dialog.AfterView), later = std::move(afterDialog)] {
        if (earlier) earlier();
        if (later) later();
    };
    Enter(dialog);
}

void ViewManager::ShowDecorateDialog(std::string_view building, std::string_view text) {
    if (!CurrentView) return;
    SoundManager::PlaySound("SlotWin");
    InputManager::ClearPresses();
    ViewDecorationDialog& dialog = *GetView<ViewDecorationDialog>();
    if (CurrentView != &dialog) dialog.OldView = CurrentView->ViewID;
    dialog.Building = building;
    dialog.Text_ = text;
    Enter(dialog);
}

void ViewManager::ShowPopup(std::string_view id) {
    QuillonAdventures::View& popup = (*this)[id];
    SettleCurrentView(true);
    Enter(popup);
}

void ViewManager::ShowViewAsPopup(std::string_view id) {
    QuillonAdventures::View& popup = (*this)[id];
    SettleCurrentView(true);
    popupPreviousViews_.push_back(CurrentView);
    PopupView = &popup;
    Enter(popup);
}

// The view beneath an overlay gets no frames, so it has one now to show its latest state.
void ViewManager::SettleCurrentView(bool doAfters) {
    InputManager::ClearPresses();
    if (CurrentView) CurrentView->Update_(doAfters);
}

void ViewManager::Enter(QuillonAdventures::View& view) {
    LetGo();                                                        // a press does not carry over to another view
    if (CurrentView && CurrentView != &view) CurrentView->Cover();  // an overlay: the view beneath is not left
    CurrentView = &view;
    view.InternalEnterView();
}

void ViewManager::FireCommand(std::string_view commandText) {
    const std::string command(commandText);  // a handler may rename or free what the text came from
    Log::Info("{}", DebugConsole::LogFormat("ViewManager: FireCommand - {}", command));
    ++commandsFired_;
    if (CurrentView && (CurrentView->OnCommand(command) || CurrentView->ControlOnCommand(command))) return;
    OnCommand(command);
}

void ViewManager::Recreate() {
    LetGo();
    QuillonAdventures::View* const current = std::exchange(CurrentView, nullptr);
    for (QuillonAdventures::View* view : views_.Values()) {
        view->Recreate();
        view->Panel->Disable();
    }
    CurrentView = current;
    if (current) current->Panel->Enable();
}

// The tutorial strip lies over every view, so it is laid out first (and, being registered, once more below).
void ViewManager::UpdateLayout() {
    if (TutorialView) TutorialView->InternalLayout(true);
    for (QuillonAdventures::View* view : views_.Values()) view->InternalLayout(true);
}

void ViewManager::Update() {
    if (!CurrentView) return;
    if (!engine::Input::MouseHeld(engine::Input::LeftButton)) LetGo();  // the touch ended without a tap
    if (screenSize_ != engine::Screen::Size()) {
        screenSize_ = engine::Screen::Size();
        UpdateLayout();
    }
    TellOfUnsavedGame();
    TutorialView->Update();
    CurrentView->Update_(true);
    if (InputManager::GetInputDown("Back")) CurrentView->OnCommand("Back");
}

// Whichever screen the player is on, they hear that the game is not being saved, once until it is saved again. It is
// told only when closed: a scene that ends with the message up tells it again in the next.
void ViewManager::TellOfUnsavedGame() {
    const bool unwritten = engine::Files::UnwrittenUntold();
    if ((!unwritten && !Rules::SaveOutgrownUntold()) || engine::Files::SaveFolderTaken()) return;
    if (std::ranges::any_of(Absorbing, [this](std::string_view id) { return IsCurrent(id); })) return;
    if (unwritten) return ShowDialog(UnsavedGameText, "Game Not Saved", engine::Files::UnwrittenTold);
    ShowDialog(OutgrownGameText, "Game Not Saved", Rules::SaveOutgrownTold);
}

void ViewManager::LateUpdate() {
    if (CurrentView) CurrentView->LateUpdate_();
}

bool ViewManager::AnyKeyDown() { return CurrentView && CurrentView->AnyKeyDown_(); }

int ViewManager::NextLineBreak(std::string_view text, int start) {
    int end = start;
    while (end < std::ssize(text) - 1 && text[end] != ' ' && text[end] != '\n') ++end;
    return end - start;
}

}  // namespace QuillonAdventures
