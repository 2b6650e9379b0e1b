// One frame of the running town.
#include "core/Actor.h"
#include "core/Rules.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "presentation/ParticleManager.h"
#include "presentation/SoundManager.h"
#include "presentation/ViewEffects.h"
#include "presentation/animation/SpriterAnimationManager.h"
#include "town/TownController.h"
#include "town/jobs/JobController.h"
#include "town/jobs/JobMarkers.h"
#include "town/map/TownMap.h"
#include "town/quests/QuestManager.h"
#include "ui/framework/Controls.h"
#include "ui/framework/PieMenu.h"

namespace QuillonAdventures {

namespace {

// The queue must not be empty, which ShowQuestMessage tests before both calls. The text is moved
// out before its slot is popped.
std::string TakeFirst(std::deque<std::string>& queue) {
    std::string first = std::move(queue.front());
    queue.pop_front();
    return first;
}

}  // namespace

bool TownController::IsCurrentView(std::string_view id) const { return Views && Views->IsCurrent(id); }

void TownController::Update() {
    if (!bStarted) return;
    UpdateTutorial();
    // Comes before the views' update, so that a "Back" that closes a menu is cleared before a
    // screen can act on it.
    DismissMenu();
    Views->Update();
    if (!bStarted) return;  // a screen has just left the town
    SoundManager::Update();
    QuestManager::Update();
    JobController::Update();
    ParticleManager::Update();
    UpdateJobProgressBars();
    UpdateVillagers();
    PlayAmbience();
    ClampMainCamera();
    // A whole frame of the town has run on the game that was loaded.
    Rules::LoadedGameProven();
    if (DelayQuestComplete > 0) DelayQuestComplete -= engine::Time::Delta();
    // One message ends the frame, so HandleKeys cannot pass this frame's key to a dialog just
    // opened, and further messages wait their turn.
    if (ShowQuestMessage()) return;
    if (IsCurrentView("Town")) AddCollectTargets();
    ShowQuestCount();
    HandleKeys();
}

void TownController::LateUpdate() {
    if (bStarted) Views->LateUpdate();
}

// A building's menu does not outlast the town screen, and there "Back" closes it before it means anything else.
void TownController::DismissMenu() {
    PieMenuManager& menus = PieMenuManager::Instance();
    const bool backedOut = menus.ShowingMenu() && IsCurrentView("Town") && InputManager::GetInputDown("Back");
    if (backedOut) InputManager::ClearPresses();
    // Decorate shows the world too, so a menu may stay open there, and "Back" does not close it
    // from here.
    if (backedOut || !ShowsWorld()) menus.CloseAll();
}

void TownController::UpdateJobProgressBars() {
    constexpr Color UnderConstruction{0.25f, 1, 0.25f, 0.5f};
    for (const auto& [id, end] : Rules::BuildingEndTimes()) {
        // Runs in each frame, so the bar is added only where there is none yet. An id with no
        // building on the map is skipped.
        if (Actor* building = Map->BuildingsByID.Get(id)) {
            building->SetColor(UnderConstruction);
            if (!building->HasPart<BuildProgressBar>()) building->AddPart<BuildProgressBar>();
        }
    }
    for (JobStatus* job : JobController::RunningJobs.Get()) {
        if (job->ProgressBar) continue;
        if (Actor* building = FindBuildingByID(job->BuildingID)) {
            // A set job->ProgressBar marks the job as served. A bar left from another job goes
            // first, so the building shows that of the job last given one.
            building->RemovePart(building->GetPart<JobProgressBar>());
            job->ProgressBar = building->AddPart<JobProgressBar>(*job);
        }
    }
}

void TownController::AddCollectTargets() {
    for (const JobStatus* job : JobController::RunningJobs.Get()) {
        if (!job->Complete()) continue;
        Actor* building = FindBuildingByID(job->BuildingID);
        if (!building) {
            Log::Info("Can't find an: {}", job->Properties().Get("Building"));
        } else if (!building->HasPart<CollectTarget>()) {
            // A building holds one target, however many of its jobs are finished: a second job's
            // type is not added while the first target is there.
            building->AddPart<CollectTarget>(job->JobTypeID());
        }
    }
}

void TownController::PlayAmbience() {
    AmbientTime -= engine::Time::Delta();
    if (AmbientTime > 0) return;
    // Adding rather than setting keeps the overshoot: at -0.02 a draw of 30 gives 29.98 seconds.
    AmbientTime += Rules::Random(15, 60);
    SoundManager::PlaySound("Birds1");
}

bool TownController::ShowQuestMessage() {
    if (!IsCurrentView("Town") && !IsCurrentView("WorldMap")) return false;
    // Finished quests go before new ones, but the delay holds back only the finished: with
    // DelayQuestComplete at 2 and one of each waiting, the new quest is announced first.
    if (auto& done = QuestManager::CompletedQuestsMessages(); !done.empty() && DelayQuestComplete <= 0) {
        SoundManager::PlaySound("Complete");
        QuestManager::CompleteQuest(TakeFirst(done));
        return true;
    }
    if (auto& given = QuestManager::NewQuests(); !given.empty()) {
        SoundManager::PlaySound("Ding");
        Views->ShowDialog(QuestManager::GetQuest(TakeFirst(given)).Name, "Quest Received");
        return true;
    }
    return false;
}

void TownController::ShowQuestCount() {
    (*Views)["Town"].Child<ViewLabel>("QuestCountText").SetText(std::to_string(QuestManager::ActiveQuestCount()));
}

void TownController::HandleKeys() {
    using engine::Key;
    namespace Input = engine::Input;
    if (InputManager::GetModPlusKey(Key::RightAlt)) {
        if (InputManager::GetKeyDown(Key::F2)) Views->SetView("Debug");
        if (InputManager::GetKeyDown(Key::F8)) ViewEffects::OpenCurtains(0);
        if (InputManager::GetKeyDown(Key::F11)) SpriterAnimationManager::LoadAllAnimations();
    }

    // A click must not count as a key, so a frame with one is dropped even if a key went down in
    // it too. The left button counts on its press, the others on their release.
    const bool clicked = InputManager::GetMouseButtonDown(Input::LeftButton) ||
                         InputManager::GetMouseButtonUp(Input::RightButton) ||
                         InputManager::GetMouseButtonUp(Input::MiddleButton);
    if (!InputManager::anyKeyDown() || clicked) return;
    if (InputManager::GetKeyDown(Key::PageDown)) {
        // The page keys act as one notch of the wheel, down being negative, and go to the current
        // view; other keys go to the view manager.
        Views->CurrentView->OnWheel(-engine::Gestures::PinchPerNotch);
    } else if (InputManager::GetKeyDown(Key::PageUp)) {
        Views->CurrentView->OnWheel(engine::Gestures::PinchPerNotch);
    } else {
        Views->AnyKeyDown();
    }
}

}  // namespace QuillonAdventures
