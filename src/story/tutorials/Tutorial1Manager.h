#pragma once

#include <string_view>

#include "core/IPart.h"
#include "engine/base/Action.h"
#include "story/tutorials/OpeningVerse.h"

namespace QuillonAdventures {

// clang-format off
enum class Tutorial1Stage {
    OpenText,
    LookingGlass0, LookingGlass1, LookingGlass2, LookingGlass3,      // looking at the sheep
    Dialog1, GoRight1, KillSlime1, GoRight2, KillSlime2,             // walking and fighting
    WaitForLevelUp, LookingGlass2_0, LookingGlass2_2, LookingGlass2_3,  // the first ability
    GoRight3, WaitForChest, WaitForEq,                               // the first piece of gear
    GoRight6, Wait, AfterWait,                                       // letting a foe come
    EnterDoor, Ladeda
};
// clang-format on

// Rides on the hero through the first level of a new game, and hands over the controls lesson by lesson.
class Tutorial1Manager : public IPart {
public:
    Actor* Sheep = nullptr;
    Actor* Slime1 = nullptr;
    Actor* Slime2 = nullptr;
    Actor* TutorialChest = nullptr;
    Actor* Slime1b = nullptr;
    Actor* Door = nullptr;

    static void DestroyTutorialArrow(std::string_view name);

    Tutorial1Stage Stage() const { return stage_; }
    void SetStage(Tutorial1Stage stage);

    void Register(Actor& owner) override;
    bool FireEvent(ActorEvent& event) override;
    void Update() override;

private:
    void NextStage();
    void ChatThen(std::string_view dialog, engine::Action then);
    void ChatThenNextStage(std::string_view dialog);
    void ChatThenLeadTo(std::string_view dialog, const Actor* target, std::string_view logLine);

    void WatchStage();
    bool TeachLooking(Vector3 target, bool looked);
    bool TeachPuttingGlassAway();
    void WatchChest();
    void WatchInventory();
    void TintWaitButton() const;

    void BeginTurn();
    void MeetNeighbours();
    void TeachWaiting();
    bool BeforeWait();

    void Pass() const;
    void Track(const Actor* target) const;

    Tutorial1Stage stage_ = Tutorial1Stage::OpenText;
    OpeningVerse verse_;
    bool sawInventory_ = false;
};

}  // namespace QuillonAdventures
