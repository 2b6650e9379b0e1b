// Building an actor's picture from its blueprint's tags, and showing it.

#include "core/Actor.h"
#include "core/Effect.h"
#include "core/IPart.h"
#include "core/blueprints/ActorFactory.h"
#include "core/rules/Preferences.h"
#include "dungeon/map/Map.h"
#include "dungeon/run/ActorPhysics.h"
#include "dungeon/run/AdventureController.h"
#include "presentation/Skeleton.h"
#include "presentation/SpriteManager.h"
#include "presentation/animation/SpriterAnimationBone.h"

namespace QuillonAdventures {
namespace {

// The default place of an extra sprite bone; the ExtraBone1Offset tag replaces it in UpdateShadow.
constexpr Vector3 ShadowOffset{0, 8, 4};
// Particles get this fixed z, whatever the depth of the body they belong to.
constexpr float ParticleDepth = 5;

// Gives an actor its frames.
class ActorUpdateHook final : public engine::Component {
public:
    // The hook keeps a reference, so the actor must outlive the GO that carries the hook.
    explicit ActorUpdateHook(Actor& actor) : Actor_(actor) {}

    void Update() override {
        // An exception ends this actor's update for the frame only: it is logged here, and the
        // hook runs again next frame.
        try {
            Actor_.Update();
        } catch (const std::exception& error) {
            Log::Error("{} caused an error on update hook for object {}", error.what(), Actor_.Blueprint);
        }
    }

private:
    Actor& Actor_;
};

// Reads a tag such as "0,8,4" as x, y and z, and throws on any other count of numbers. Callers
// check HasTag first, so actors without the tag do not get that far.
Vector3 VectorTag(const Actor& actor, std::string_view tag) {
    const std::vector<std::string> numbers = engine::Split(actor.GetTag(tag), ',');
    if (numbers.size() != 3) {
        throw engine::Error("Data/Blueprints: the tag {} of {} needs three numbers", tag, actor.Blueprint);
    }
    return {engine::ParseFloat(numbers[0]), engine::ParseFloat(numbers[1]), engine::ParseFloat(numbers[2])};
}

// Gives a bone in every case, a bare one when the image is empty, is "object" or lacks a comma. Of
// "Atlas,jar,extra" the sprite name is "Atlas,jar"; with a single comma the second search finds
// nothing and the whole text is kept.
Bone* MakeBody(Actor& actor, std::string_view image) {
    if (image.empty() || image == "object") return Make<Bone>();
    const std::size_t comma = image.find(',');
    if (comma == std::string_view::npos) {
        Log::Error("Tried to use default image with an atlas: {}", image);
        return Make<Bone>();
    }
    // The atlas and the picture, without whatever follows a further comma.
    const std::string_view sprite = image.substr(0, image.find(',', comma + 1));
    constexpr auto feet = engine::Anchor::BottomCenter;
    const bool reusable = actor.HasTag("ReusableImage");
    Bone* body = Make<Bone>(actor.HasTag("Clickable") ? SpriteManager::CreateCollidableSprite(sprite, feet, reusable)
                                                      : SpriteManager::CreateSprite(sprite, feet, reusable),
                            true, &actor);
    // The sprite may not have been made; the bone is still returned, so the skeleton has its root.
    if (body->BoneObject) {
        body->BoneObject.SetName(image);
        body->BoneObject.Require<engine::Sprite>().Scale = Vector2(actor.GetFloatTag("Image_Default_Scale", 1));
    }
    return body;
}

void ApplyRemapTags(const Actor& actor, Skeleton& skeleton) {
    if (actor.HasTag("ColorRemap")) {
        Log::Info("Setting color remap to {}", actor.GetTag("ColorRemap"));
        const Vector3 tint = VectorTag(actor, "ColorRemap");
        // The three numbers serve as red, green and blue in that order.
        skeleton.SetColorRemap({tint.r, tint.g, tint.b});
    }
    // Both conditions are needed, so an actor without the Christmas tag keeps its ordinary
    // ImageRemap during the season.
    const bool festive = Rules::IsMerryChristmas() && actor.HasTag("ChristmasImageRemap");
    const std::string_view remap = festive ? "ChristmasImageRemap" : "ImageRemap";
    if (actor.HasTag(remap)) skeleton.ImageRemap = ParseImageRemap(actor.GetTag(remap));
}

// The first level of a dungeon is out of doors, and the rest are underground.
std::string_view ShadowOfThisPlace() {
    if (AdventureController::CurrentLevel() == 1) return "BaseAtlas1,player_shadow_forest";
    const bool icy = engine::Contains(AdventureController::CurrentDungeon(), "Ice");
    return icy ? "BaseAtlas1,player_shadow_ice_cave" : "BaseAtlas1,player_shadow_cave";
}

// A sprite name, or "*" and a blueprint.
std::string ExtraBonePicture(const Actor& actor) {
    // "shadowhalf" has one fixed picture, "shadow" prefers the ShadowImage tag to the picture for
    // the place, and any other text is passed on as it stands.
    const std::string kind = actor.GetTag("ExtraBone1");
    if (kind == "shadowhalf") return "BaseAtlas1,player_shadow_forest";
    return kind == "shadow" ? actor.GetTag("ShadowImage", ShadowOfThisPlace()) : kind;
}

Bone* AddExtraBone(const Actor& actor, const std::string& picture) {
    if (picture.starts_with('*')) {
        // "*Jar" makes an actor from the blueprint "Jar" and hangs its shell on the bone. The
        // default offset, opacity and scale below apply to plain sprites only.
        Actor* rider = ActorFactory::CreateActor(picture.substr(1));
        return rider ? actor.GetSkeleton().AddNamedBone("ExtraBone1", rider->GetShell()) : nullptr;
    }
    const engine::Object sprite = SpriteManager::CreateSprite(picture, engine::Anchor::MiddleCenter);
    Bone* bone = actor.GetSkeleton().AddNamedBone("ExtraBone1", sprite);
    bone->SetOffset(ShadowOffset);
    bone->SetColor(Colors::White.WithAlpha(actor.GetFloatTag("ExtraBone1Opacity", 1)));
    // ExtraBone1Scale wins, then SpriteScale, then 1.
    const float scale = actor.GetFloatTag("ExtraBone1Scale", actor.GetFloatTag("SpriteScale", 1));
    sprite.Require<engine::Sprite>().Scale = Vector2(scale);
    return bone;
}

}  // namespace

// Needs an ActorPhysics part, or GetSkeleton throws. The order counts: the body goes in first,
// because SetColor tints the front bone, and parts are told only once the body, the GO and the
// idle animation are there.
void Actor::InitSkeleton(std::string_view defaultImage) {
    Skeleton& skeleton = GetSkeleton();
    skeleton.SetParentActor(this);
    skeleton.Bones.clear();
    skeleton.AddBone(MakeBody(*this, defaultImage));
    ApplyRemapTags(*this, skeleton);

    // Overlays hang on this object, so AddOverlay makes none for an effect applied while it is
    // missing.
    GO = engine::Object::Create(Blueprint);
    if (!HasTag("NoUpdates")) GO.Add<ActorUpdateHook>(*this);

    PlaySpriterTagAnimation("Animation_Idle");
    ActorEvent built("InitSkeleton");
    // Sent straight to each part, subscribed or not, and no answer stops the round. The copy of
    // the list allows a part to attach or remove others meanwhile.
    for (IPart* part : std::vector(Parts_)) part->FireEvent(built);
    UpdateShadow();
}

Skeleton& Actor::GetSkeleton() const {
    if (!pPhysics()) throw engine::Error("{} has no ActorPhysics to carry a picture", Blueprint);
    return *pPhysics()->Skeleton;
}

void Actor::UpdateShadow() {
    if (bDestroyed || !HasTag("ExtraBone1")) return;
    // The old bone goes first, so this can be called again without piling up shadows.
    GetSkeleton().DestroyNamedBone("ExtraBone1");
    Bone* bone = AddExtraBone(*this, ExtraBonePicture(*this));
    if (!bone) return;
    if (HasTag("ExtraBone1Offset")) bone->SetOffset(VectorTag(*this, "ExtraBone1Offset"));
    // The bone has just been made anew, so repeated calls do not add up the rotation.
    if (HasTag("ExtraBone1Rotation")) bone->BoneObject.Rotate(VectorTag(*this, "ExtraBone1Rotation"));
}

void Actor::SetVisible(bool visible) {
    // A dead actor can be hidden but not shown again.
    if (visible == Visible_ || (visible && Dead)) return;
    Visible_ = visible;
    GetSkeleton().SetVisible(visible);
    for (const Effect* effect : Effects_) {
        if (effect->OverlayObject) effect->OverlayObject.SetDrawn(visible);
    }
    // The cell is told last, when Visible_ already has its new value.
    if (CurrentCell_) CurrentCell_->RevealFootprint(*this);
}

void Actor::SetColor(Color color) {
    const std::vector<Bone*>& bones = GetSkeleton().Bones;
    // Only the body is tinted; shadows and other bones keep their colours.
    if (!bones.empty()) bones.front()->SetColor(color);
}

Vector3 Actor::WorldPosition() const { return GetSkeleton().BodyPosition(); }

void Actor::SetWorldPosition(Vector3 position) {
    // A destroyed actor's picture stays where it was, and WorldPosition can still read it.
    if (!bDestroyed) GetSkeleton().SetPosition(position);
}

Vector3 Actor::ParticlePosition() const { return {Vector2(WorldPosition()), ParticleDepth}; }

SpriterAnimationBone* Actor::PlaySpriterAnimation(std::string_view animation, Action onComplete) {
    return GetSkeleton().PlaySpriterAnimation(animation, std::move(onComplete));
}

SpriterAnimationBone* Actor::PlaySpriterTagAnimation(std::string_view tag, Action onComplete) {
    return GetSkeleton().PlaySpriterTagAnimation(tag, std::move(onComplete));
}

std::string Actor::CurrentAnimation() const {
    const SpriterAnimationBone* playing = GetSkeleton().RootAnimation();
    return playing ? playing->Animation.ID : "";
}

}  // namespace QuillonAdventures
