#include <string>

#include "core/Actor.h"
#include "core/IPart.h"
#include "core/PartRegistry.h"
#include "presentation/Skeleton.h"
#include "presentation/animation/SpriterAnimationBone.h"

namespace QuillonAdventures {

// Plays a loop over a building's still picture: sails, or smoke. X and Y count from the picture's bottom centre.
class MovingPiece : public IPart {
public:
    std::string Animation;
    float X = 0;
    float Y = 0;

    static void Describe(PartType<MovingPiece>& type) {
        type.Field("Animation", &MovingPiece::Animation).Field("X", &MovingPiece::X).Field("Y", &MovingPiece::Y);
    }

    void Register(Actor& owner) override { owner.RegisterPartEvent(*this, "EnteredCell"); }

    bool FireEvent(ActorEvent& /*event*/) override {
        constexpr float BehindOverlays = -0.005f;
        Skeleton& skeleton = ParentObject().GetSkeleton();
        if (!skeleton.HasNamedBone(Animation)) {
            skeleton.PlaySpriterAnimationOnNamedBone(Animation, Animation)->SetOffset({X, Y, BehindOverlays});
        }
        return true;
    }
};

REGISTER_PART(MovingPiece);

}  // namespace QuillonAdventures
