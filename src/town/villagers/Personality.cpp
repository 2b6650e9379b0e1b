/*
 * Decides what a town villager has on its mind and what follows when the thought is tapped.
 * Personality::Of picks one of three shared objects by blueprint; TownBrain then asks SharesIdea
 * before it shows a bubble, Icon for the picture, and Speak on a tap. The objects hold no state of
 * their own: the two storytellers work out how far they are from the game state, the quest lists
 * and the presents at each call. Their longer scenes are chains of callbacks, each chat or view
 * starting the next.
 */
#include "town/villagers/Personality.h"

#include "core/Actor.h"
#include "core/Rules.h"
#include "presentation/ViewEffects.h"
#include "town/TownController.h"
#include "town/buildings/YulePresent.h"
#include "town/quests/QuestManager.h"
#include "town/villagers/TownBrain.h"
#include "town/villagers/VillagerChatManager.h"
#include "ui/framework/ViewManager.h"
#include "ui/framework/views/ViewFadeToBlack.h"
#include "ui/town/ViewPickReward.h"

namespace QuillonAdventures {

namespace {

// Spencer the slime, who knows how the first adventure really ended.
class Historian final : public Personality {
public:
    // TownBrain has already set a wait of 45 to 70 seconds, and the values written here replace
    // it. Before stage 23, or at stage 23 outside the "Town" view, no idea is shared and the next
    // thought comes in 1 second, or in 30 once the story has been heard. After that a heard story
    // is mostly held back, 10 seconds at a time.
    bool SharesIdea(TownBrain& brain) const override {
        const int stage = TownController::TutorialStage();
        if (stage < FirstStage || (stage == FirstStage && !TownController::Instance->IsCurrentView("Town"))) {
            brain.NextThought = Heard() ? 30 : 1;
            return false;
        }
        if (Heard() && Rules::Chance(90)) {
            brain.NextThought = 10;
            return false;
        }
        return true;
    }

    ThoughtIcon Icon() const override {
        return {Heard() ? "BaseAtlas1,GreyScroll" : "BaseItemAtlas1,Scroll", {0, 80}, 0.5f};
    }

    void Speak(TownBrain& brain) const override {
        // A tap is answered from stage 22, one earlier than SharesIdea offers the story.
        if (TownController::TutorialStage() < FirstStage - 1) return;
        // Must be read before the next line sets the flag, or even the first telling would count
        // as heard and be skippable.
        const bool skippable = Heard();
        Rules::SetGamestateInt("SpencerChat", 1);
        brain.CloseThoughtBubble();
        ViewManager::Manager->QuickChat("SpencerHistory1", [skippable] { ShowRuinedForest(skippable); });
    }

private:
    static constexpr int FirstStage = 23;

    static bool Heard() { return Rules::GetGamestateInt("SpencerChat") != 0; }

    // The second part of the story: a banner, then a fade to the ruined forest, whose callback
    // opens the next chat, which in turn leads to ReturnToTown.
    static void ShowRuinedForest(bool skippable) {
        constexpr float FadeSeconds = 3;
        ViewEffects::FloatingBannerText("10,000 years later, on an alternate timeline...");
        ViewManager::Manager->GetView<ViewFadeToBlack>()->Show(
            [skippable] { ViewManager::Manager->QuickChat("Tutorial1_End", ReturnToTown, skippable); }, FadeSeconds,
            "DestroyedForestAtlas,broken_forest_retina");
    }

    static void ReturnToTown() {
        ViewManager::Manager->SetView("Town");
        ViewManager::Manager->QuickChat("SpencerHistory2");
    }
};

// The pink wisp, who wants the town decked out for Yuletide.
class YuleSpirit final : public Personality {
public:
    bool SharesIdea(TownBrain& brain) const override {
        // Until the quest has been given, the next thought follows in a second instead of 45 to
        // 70.
        if (!QuestManager::HasQuest(Quest) && TownController::Instance->IsCurrentView("Town")) brain.NextThought = 1;
        return true;
    }

    // The order of the tests matters. A set that is fully built must be caught before the test for
    // nothing left unfound, which would otherwise show the ordinary question mark for it.
    ThoughtIcon Icon() const override {
        static constexpr ThoughtIcon Present{"ChristmasAtlas,Present", {0, 92}, 0.75f};
        if (!QuestManager::HasQuest(Quest)) return Present;
        if (Unfound() == YulePresent::SetCount) return {"TownBaseAtlas1,ex_mark", {-2, 86}, 0.75f};
        if (YulePresent::PresentsBuilt() == YulePresent::SetCount) return Present;
        if (Unfound() == 0) return Personality::Icon();
        return {"TownBaseAtlas1,ex_mark_grey", {-2, 86}, 0.75f};
    }

    // Goes through the same stages as Icon. The first three branches close the bubble; the last is
    // a reminder and leaves it open to be tapped again.
    void Speak(TownBrain& brain) const override {
        ViewManager& views = *ViewManager::Manager;
        const int built = YulePresent::PresentsBuilt();
        if (!QuestManager::HasQuest(Quest)) {
            brain.CloseThoughtBubble();
            views.QuickChat("YuletideIntro", [] { QuestManager::AddQuest(Quest); });
        } else if (Unfound() == YulePresent::SetCount) {
            brain.CloseThoughtBubble();
            views.QuickChat("Yuletide3");
        } else if (built == YulePresent::SetCount) {
            brain.CloseThoughtBubble();
            views.QuickChat("YuletideEnd", GiveCostume);
        } else {
            // With the quest under way, "Yuletide6" plays once at least one present is built,
            // "Yuletide4" while none is built and some are unfound, and "Yuletide5" when all are
            // found but none is built.
            views.QuickChat(built > 0 ? "Yuletide6" : Unfound() > 0 ? "Yuletide4" : "Yuletide5");
        }
    }

private:
    static constexpr std::string_view Quest = "Yule1";

    static int Unfound() { return static_cast<int>(YulePresent::BuildPresentList(false).size()); }

    static void GiveCostume() {
        Rules::UnlockItem("Accessory_TutuvusCostume");
        Rules::AddItem("Accessory_TutuvusCostume");
        ViewPickReward::Dungeon = "Special:Christmas";
        // The action given here takes the place of the quest's own completion handler, so the
        // farewell scenes start when the "Quest Complete" dialog closes.
        QuestManager::CompleteQuest(Quest, [] { ViewManager::Manager->QuickChat("YuletideEnd2", ShowCostume); });
    }

    static void ShowCostume() { ViewManager::Manager->SetView("PickReward", {}, Depart); }

    static void Depart() {
        ViewManager::Manager->QuickChat("YuletideEnd3");
        // The villager is looked up by name because no actor is passed along the chain of
        // callbacks; if he is not found, nothing is destroyed.
        if (Actor* wisp = TownController::Instance->FindVillager("TownPinkWisp")) wisp->Destroy();
    }
};

}  // namespace

// The objects are static and shared by every villager of a blueprint, so the reference stays
// valid, and anything that differs between villagers must be kept elsewhere.
const Personality& Personality::Of(const Actor& villager) {
    static const Personality ordinary;
    static const Historian historian;
    static const YuleSpirit yuleSpirit;
    if (villager.Blueprint == "TownSlime") return historian;
    if (villager.Blueprint == "TownPinkWisp") return yuleSpirit;
    return ordinary;
}

void Personality::Speak(TownBrain& brain) const {
    const Actor& villager = brain.ParentObject();
    // GetSaying falls back to a default line, so a villager without an entry can be tapped too.
    ViewEffects::FloatingChatText(villager, VillagerChatManager::GetSaying(villager.Blueprint).Text);
    brain.CloseThoughtBubble();
}

}  // namespace QuillonAdventures
