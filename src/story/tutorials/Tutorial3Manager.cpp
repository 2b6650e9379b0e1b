/*
 * Chains two dialogs through their callbacks: the first one's puts an arrow at the Look button and
 * opens the second, whose callback removes the arrow and writes the done key. Register reads that
 * key, so in a save that has it the part never asks for turns.
 */
#include "core/Actor.h"
#include "core/IPart.h"
#include "core/Rules.h"
#include "story/TutorialArrow.h"
#include "ui/framework/ViewManager.h"

namespace QuillonAdventures {

// On its actor's second turn, reminds the player of the Look button. It does so once in a saved game.
class Tutorial3Manager : public IPart {
public:
    void Register(Actor& owner) override {
        if (Rules::GetGamestateInt(DoneKey) < 1) owner.RegisterPartEvent(*this, "BeginTurn");
    }

    bool FireEvent(ActorEvent& event) override {
        // From 1, the first turn counts down to 0, which is not yet below zero, and the second to
        // -1, which opens the dialog. Once taught_ is set the count is no longer touched.
        if (event.ID == "BeginTurn" && !taught_ && --countdown_ < 0) {
            ViewManager::Manager->ShowChat("LookingGlassTutorial", {}, [this] { PointAtLookButton(); });
        }
        return true;
    }

private:
    static constexpr std::string_view DoneKey = "Tutorial3Complete";
    static constexpr std::string_view Arrow = "YellowTutorialArrow";

    void PointAtLookButton() {
        ViewManager& views = *ViewManager::Manager;
        if (const ViewControl* look = views["Dungeon"].Panel->FindPath("Look")) {
            TutorialArrow::Show(Arrow, look->Position() + Vector3(-40, -32, -1), TutorialArrow::Pointing::UpRight);
        } else {
            Log::Error("Couldn't find poke");
        }
        views.ShowChat("LookingGlassTutorialb", {}, [this] {
            Log::Info("Destroying");
            TutorialArrow::Remove(Arrow);
            taught_ = true;
            Rules::SetGamestateInt(DoneKey, 1);
        });
    }

    int countdown_ = 1;
    bool taught_ = false;
};

REGISTER_PART(Tutorial3Manager);

}  // namespace QuillonAdventures
