// Things in the town that pay out once, at a tap.
#include <array>

#include "core/Actor.h"
#include "core/IPart.h"
#include "core/PartRegistry.h"
#include "core/Rules.h"
#include "core/Ticks.h"
#include "engine/tween/Tween.h"
#include "presentation/Skeleton.h"
#include "presentation/SoundManager.h"
#include "presentation/SpriteManager.h"
#include "town/TownController.h"
#include "town/buildings/IconFountain.h"

namespace QuillonAdventures {

// Counts icons, not resources: the same 31 fly for 50 lumber and for the chest's 200 gold.
constexpr int FullFountain = 31;

// A pile of gold, jewels, lumber or ore. A primary pile books its own return, and a few lesser piles besides.
class ResourceNode : public IPart {
public:
    // Set on the piles that book successors when collected.
    bool Primary = false;
    std::string Type;
    // The key under which Rules knows this pile. It also ends the command name that ShowIcon gives
    // to the pictures.
    std::string ID;

    static void Describe(PartType<ResourceNode>& type) {
        type.Field("Primary", &ResourceNode::Primary).Field("Type", &ResourceNode::Type).Field("ID", &ResourceNode::ID);
    }

    void Register(Actor& owner) override {
        owner.RegisterPartEvent(*this, "OnClickBuilding");
        owner.RegisterPartEvent(*this, "EnteredCell");
    }

    bool FireEvent(ActorEvent& event) override {
        if (event.ID == "EnteredCell") ShowIcon();
        if (event.ID != "OnClickBuilding") return true;
        // Only a primary pile leads to new ones. Lesser piles are booked with Primary false, so
        // the number of piles does not feed on itself.
        if (Primary) BookSuccessors();
        // Has to come before Destroy, because the fountain starts from the position of this actor.
        PayOut();
        ParentObject().Destroy();
        Rules::RemoveResourceNode(ID);
        return false;
    }

private:
    static constexpr int ReturnMinutes = 180;

    void ShowIcon() const {
        Log::Info("EnteredCell {}", Type);
        Skeleton& skeleton = ParentObject().GetSkeleton();
        if (const std::string_view icon = TownResourceIcon(Type); !icon.empty()) {
            const engine::Object sprite = SpriteManager::CreateCollidableSprite(icon, engine::Anchor::BottomCenter);
            skeleton.AddNamedBone("TypeIcon", sprite)->SetOffset({0, 24, -20});
        }
        // The body, the type icon and the extra bone all get the same name, so whichever picture
        // is hit leads to the same pile. An unknown Type adds no icon, which is one reason for the
        // null test below.
        for (const Bone* bone :
             {skeleton.Bones.front(), skeleton.GetNamedBone("TypeIcon"), skeleton.GetNamedBone("ExtraBone1")}) {
            if (bone && bone->BoneObject) bone->BoneObject.SetName("Command-CollectResourceNode:" + ID);
        }
    }

    void BookSuccessors() const {
        constexpr std::array CommonTypes{"Gold", "Lumber", "Ore"};
        // The successor has the same type and is primary again, so the pile keeps coming back,
        // each time 180 minutes (10800 seconds) after it was collected.
        Rules::AddResourceNode(Type, true, Ticks::InSeconds(60 * ReturnMinutes));
        // One draw for each unit of town size, so a larger town gets more piles: size 9 gives nine
        // draws, of which about three pass.
        for (int building = Rules::TownSize(); building > 0; --building) {
            if (!Rules::Chance(33)) continue;
            // Each lesser pile gets a time of its own within the primary's wait, which spreads
            // them out instead of bringing them all at once.
            const std::int64_t due = Ticks::InSeconds(60 * Rules::Random(0, ReturnMinutes));
            Rules::AddResourceNode(Rules::Chance(3) ? "Jewel" : Rules::Pick(CommonTypes), false, due);
        }
    }

    void PayOut() const {
        // An unknown type gives nothing, but FireEvent still removes the pile.
        if (TownResourceIcon(Type).empty()) return;
        const bool precious = Type == "Jewel";
        Rules::AddResource(Type, precious ? 3 : 50);
        ThrowResourceIcons(ParentObject(), Type, precious ? 3 : FullFountain);
    }
};
REGISTER_PART(ResourceNode);

// A chest of gold. Opening it also moves the story on by one stage.
class TownChest : public IPart {
public:
    // Needed because the chest stays in the town while it fades, and can be tapped again in that
    // time.
    bool bOpened = false;

    void Register(Actor& owner) override { owner.RegisterPartEvent(*this, "OnClickBuilding"); }

    bool FireEvent(ActorEvent& event) override {
        if (event.ID != "OnClickBuilding") return true;
        // The exchange sets the flag before Open runs and returns the old value, so just the first
        // tap pays and moves the story on.
        if (!std::exchange(bOpened, true)) Open();
        return false;
    }

private:
    static constexpr int Gold = 200;
    static constexpr float FadeSeconds = 1;

    void Open() const {
        Actor& chest = ParentObject();
        TownController::NextTutorialStage();
        Rules::AddResource("Gold", Gold);
        SoundManager::PlaySound("Coin");
        ThrowResourceIcons(chest, "Gold", FullFountain);
        const engine::Object picture = chest.GetSkeleton().BodyObject();
        SpriteManager::SetSprite(picture, "BaseItemAtlas1,ChestOpen");
        engine::Tween::FadeTo(picture, 0, FadeSeconds);
        // Waits as long as the fade lasts, so that the chest is not removed while its picture can
        // still be seen.
        chest.After(FadeSeconds, [&chest] { chest.Destroy(); });
    }
};
REGISTER_PART(TownChest);

}  // namespace QuillonAdventures
