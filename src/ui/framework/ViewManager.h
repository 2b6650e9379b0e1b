#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "ui/framework/Commands.h"
#include "ui/framework/View.h"

namespace QuillonAdventures {

// The root of a scene's interface. It keeps the views, exactly one of which is current, and hands that one the
// frames, touches and commands. Views registered earlier lie in front.
class ViewManager {
public:
    static inline SceneLocal<ViewManager*> Manager;

    static constexpr std::string_view UnsavedGameText =
        "The save folder is full or cannot be written to. You can play on, and the game is saved as soon as the folder "
        "takes it again; but if you quit before then, what you played since is lost.";
    static constexpr std::string_view OutgrownGameText =
        "Your game has grown larger than a save can hold, so it is not saved: the slot keeps the game saved before. "
        "If you quit now, what you played since is lost.";

    explicit ViewManager(std::string sceneName) : SceneName(std::move(sceneName)) {}

    const std::string SceneName;
    engine::Object Camera;
    QuillonAdventures::View* CurrentView = nullptr;
    QuillonAdventures::View* TutorialView = nullptr;
    QuillonAdventures::View* PopupView = nullptr;
    ViewPanel* Scrolling = nullptr;
    CommandEvent OnCommand;

    // Becomes the Manager and registers the views that every scene shares.
    void Init(engine::Object camera);
    void Init();  // on the interface camera

    // Makes a view and registers it: Add<CreditsView>("Credits", 2).
    template <class T, class... Args>
    T& Add(std::string_view id, int n, Args&&... args) {
        return AddView(id, n, *engine::Make<T>(std::forward<Args>(args)...));
    }
    template <class T>
    T& AddView(std::string_view id, int n, T& view) {
        Register(id, n, view);
        return view;
    }

    bool HasView(std::string_view id) const { return views_.Contains(id); }
    std::vector<std::string> ViewIDs() const { return views_.Keys(); }
    bool IsCurrent(std::string_view id) const { return CurrentView && CurrentView->ViewID == id; }
    QuillonAdventures::View& operator[](std::string_view id) const { return *views_.At(id); }
    QuillonAdventures::View& operator[](int n) const;
    QuillonAdventures::View* View(int n) const;

    // The first view of exactly that class, or null.
    template <class T>
    T* GetView() const {
        for (const auto& [id, view] : views_) {
            if (typeid(*view) == typeid(T)) return static_cast<T*>(view);
        }
        return nullptr;
    }

    // Forgets this frame's presses, closes a popup, and switches.
    void SetView(std::string_view id);
    // The actions belong to the next switch, away from `id`: one runs as it begins, the other when it is done.
    void SetView(std::string_view id, engine::Action afterView, engine::Action afterViewSwitched);

    // A full chat is a switch of views. The others lay a view over the current one, which is not left.
    void ShowChat(std::string_view chatID, engine::Action afterChat = {}, engine::Action afterChatAfterSwitched = {});
    void QuickChat(std::string_view chatID, engine::Action afterQuickChat = {}, bool skippable = false);
    void ShowDialog(std::string_view text, std::string_view title, engine::Action afterDialog = {});
    void ShowDecorateDialog(std::string_view building, std::string_view text);
    void ShowPopup(std::string_view id);
    void ShowViewAsPopup(std::string_view id);  // closed by the next SetView(id)

    // Offers the command to the current view, then to its controls, then to the OnCommand handlers.
    void FireCommand(std::string_view command);
    // How many commands were fired in this scene, so that a test can tell that input leads somewhere.
    int CommandsFired() const { return commandsFired_; }

    void Recreate();
    void UpdateLayout();

    // For the scene's controller. True means that the interface took the input.
    void Update();
    void LateUpdate();
    bool AnyKeyDown();
    bool OnFingerDown(int finger, Vector2 position);
    bool FingerDownTaken() const { return fingerDownTaken_; }  // the last finger went down on a control
    bool OnFingerUp(int finger, Vector2 position, float secondsHeld);
    bool OnTap(Vector2 position);
    bool OnSwipe(Vector2 /*start*/, engine::SwipeDirection, float /*velocity*/) { return true; }
    bool OnDragBegin(Vector2 position);
    bool OnDragMove(Vector2 position, Vector2 delta);
    bool OnDragEnd(Vector2 position);

    // The frontmost collider of the interface under a screen point, or none.
    static engine::Object HitTest(Vector2 position);

    // The number of characters from `start` to the next blank or line feed, the text's last one not counted.
    static int NextLineBreak(std::string_view text, int start);

private:
    void Register(std::string_view id, int n, QuillonAdventures::View& view);
    void TellOfUnsavedGame();
    void SettleCurrentView(bool doAfters);
    void Enter(QuillonAdventures::View& view);
    void Press(engine::Object control);
    void Hold(engine::Object collider);
    void Release(Vector2 position);
    void LetGo();

    OrderedMap<QuillonAdventures::View*> views_;
    std::deque<QuillonAdventures::View*> popupPreviousViews_;
    engine::Action onLeaveView_;
    engine::Action onLeaveViewAfterSwitched_;
    Vector2 screenSize_;
    bool fingerDownTaken_ = false;
    int commandsFired_ = 0;

    // The control that the finger or button went down on, which fires if it is let go over it without a drag.
    struct HeldPress {
        engine::Object Collider;
        ViewControl* Control = nullptr;  // whose highlight shows while it is held, when it has one
        QuillonAdventures::View* InView = nullptr;
    };
    std::optional<HeldPress> held_;
};

}  // namespace QuillonAdventures
