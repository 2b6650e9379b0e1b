// An actor's life, identity, parts and place. Its other sides are in the Actor*.cpp files beside this one.

#include "core/Actor.h"

#include <algorithm>

#include "core/GameController.h"
#include "core/IPart.h"
#include "core/blueprints/ActorFactory.h"
#include "dungeon/map/Cell.h"
#include "dungeon/run/ActorPhysics.h"
#include "dungeon/run/AdventureController.h"
#include "engine/base/Time.h"
#include "presentation/Skeleton.h"

namespace QuillonAdventures {
namespace {

// One name both starts the effect and finds its bone again, so SetHostile can take away what it
// put on.
constexpr std::string_view FriendlyAnimation = "spells/friends2";
constexpr float FriendlyAnimationScale = 0.75f;

// Axis 0 is the first number and 1 the second: "2,3" makes IsoX 2 and IsoY 3. Any other count of
// pieces throws.
int TownSizeAlong(const Actor& actor, std::size_t axis) {
    const std::vector<std::string> size = engine::Split(actor.GetTag("TownSize"), ',');
    if (size.size() != 2) throw engine::Error("Data/Blueprints: {} needs a TownSize such as \"2,2\"", actor.Blueprint);
    return engine::ParseInt(size[axis]);
}

}  // namespace

Actor::Actor() : iID(NextiID++) {}

void Actor::Update() {
    if (bDestroyed) return;
    const float elapsed = engine::Time::Delta();
    if (DelayInput > 0) DelayInput -= elapsed;
    // The delegate runs once, in the frame that takes the wait to zero or below: with 0.05 left, a
    // frame of 0.1 gives -0.05 and runs it, and the next frame skips the block unless a new wait
    // was set.
    if (afterWait_ > 0) {
        afterWait_ -= elapsed;
        if (afterWait_ <= 0) ExecuteAfterDelegate();
    }
    // By position, since a part may attach or detach others.
    for (std::size_t i = 0; i < Parts_.size() && !bDestroyed; ++i) Parts_[i]->Update();
}

void Actor::Destroy() {
    // Set before anything else, so that a Destroy called again from the event or the dungeon
    // returns at once. bDestroyed is set only at the end, and until then the two differ.
    if (std::exchange(destroying_, true)) return;
    // Fired first, while the actor still has its cell, skeleton and object for the listeners to
    // use.
    FireEvent("Destroyed");
    Dead = true;
    if (AdventureController* dungeon = AdventureController::Controller()) dungeon->ActorDestroyed(*this);
    if (CurrentCell_) CurrentCell_->RemoveActor(*this);
    if (pPhysics()) GetSkeleton().Destroy();
    // GO is emptied before the object is destroyed, so nothing that this sets off finds a dying
    // object through the actor.
    std::exchange(GO, {}).Destroy();
    Menu = nullptr;
    bDestroyed = true;
}

const ActorBlueprint& Actor::GetBlueprint() const {
    // The record is kept until the factory's edition or the actor's blueprint name changes. The
    // edition is compared before the record's name is read, as a record of an earlier edition may
    // be gone. For the same reason callers should not keep the reference across a reload.
    if (!blueprintRecord_ || blueprintEdition_ != ActorFactory::Edition() || blueprintRecord_->Name != Blueprint) {
        blueprintRecord_ = ActorFactory::FindBlueprint(Blueprint);
        blueprintEdition_ = ActorFactory::Edition();
    }
    if (!blueprintRecord_) throw engine::Error("An actor claims the unknown blueprint {}", Blueprint);
    return *blueprintRecord_;
}

bool Actor::HasTag(std::string_view name) const { return GetBlueprint().HasTag(name); }

std::string Actor::GetTag(std::string_view name, std::string_view fallback) const {
    return GetBlueprint().GetTag(name, fallback);
}

float Actor::GetFloatTag(std::string_view name, float fallback) const {
    return GetBlueprint().GetFloatTag(name, fallback);
}

int Actor::IsoX() const { return TownSizeAlong(*this, 0); }

int Actor::IsoY() const { return TownSizeAlong(*this, 1); }

// The blueprint's DisplayName tag wins over CustomName, and the blueprint's own name is the last
// resort.
std::string Actor::DisplayName() const { return GetTag("DisplayName", CustomName.empty() ? Blueprint : CustomName); }

// A code is '&' or '^' and one more character; a doubled marker stands for itself.
std::string Actor::StripFormatting(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char letter = text[i];
        if (letter == '&' || letter == '^') ++i;  // to the colour code, or the marker's double
        // One test serves both cases: a plain letter equals itself and is kept, while after a
        // marker only its double is. "&Ggold" gives "gold" and "a&&b" gives "a&b"; a marker at the
        // very end is dropped.
        if (i < text.size() && text[i] == letter) plain += letter;
    }
    return plain;
}

bool Actor::IsPlayer() const { return this == IPart::Player(); }

bool Actor::IsBoss() const {
    return Size() > 1 || engine::Contains(Blueprint, "Boss_") || engine::Contains(Blueprint, "Sapius");
}

// Hostile is the default: an actor other than the player is so until it has the Friendly property.
bool Actor::IsHostile() const { return !IsPlayer() && !HasProperty("Friendly"); }

void Actor::SetHostile(bool hostile) {
    // Returning when nothing changes keeps the effect from being started twice.
    if (IsPlayer() || hostile == IsHostile()) return;
    if (hostile) {
        Property.erase("Friendly");
        GetSkeleton().DestroyNamedBone(FriendlyAnimation);
    } else {
        Property["Friendly"] = "Yes";
        // A destroyed actor still takes the property, but its skeleton is gone and can show no
        // effect.
        if (!bDestroyed) GetSkeleton().PlayStatusEffect(FriendlyAnimation, FriendlyAnimationScale);
    }
}

std::string Actor::GetProperty(std::string_view name, std::string_view fallback) const {
    const auto found = Property.find(name);
    return found == Property.end() ? std::string(fallback) : found->second;
}

std::int64_t Actor::GetLongProperty(std::string_view name, std::int64_t fallback) const {
    // Text that is not a whole number gives the fallback too, rather than an error.
    return engine::TryParseLong(GetProperty(name)).value_or(fallback);
}

void Actor::SetLongProperty(std::string_view name, std::int64_t value) {
    Property[std::string(name)] = std::to_string(value);
}

float Actor::GetFloatState(std::string_view name) const {
    const auto found = FloatState.find(name);
    return found == FloatState.end() ? 0 : found->second;
}

void Actor::LoadBlueprint() {
    for (std::size_t i = 0; i < Parts_.size(); ++i) Parts_[i]->LoadBlueprint();
}

void Actor::AddPart(IPart* part) {
    // An actor holds one part of each name. A second one is ignored, and it is not deleted here.
    if (!part || HasPart(part->Name())) return;
    Parts_.push_back(part);
    part->SetParentObject(*this);
    // Registered last, so that the part already has its parent and can be found among the actor's
    // parts.
    part->Register(*this);
}

void Actor::AddPart(std::string_view className) {
    if (className.empty() || className == "-" || HasPart(className)) return;
    // The name is tested above before Make is called, so no part is made only to be turned away.
    if (const PartInfo* type = PartRegistry::Require(className)) AddPart(type->Make());
}

void Actor::RemovePart(IPart* part) {
    if (std::ranges::count(Parts_, part) == 0) return;
    // Unregistered while still attached; only then do the list and the event subscriptions let go
    // of it, or events would go on reaching a part that the actor no longer has.
    part->Unregister(*this);
    std::erase(Parts_, part);
    for (auto& [id, subscribers] : partEvents_) {
        std::erase_if(subscribers, [part](const IPart* subscriber) { return subscriber->SameAs(*part); });
    }
}

IPart* Actor::GetPart(std::string_view className) const {
    const auto found = std::ranges::find(Parts_, className, &IPart::Name);
    return found == Parts_.end() ? nullptr : *found;
}

ActorPhysics* Actor::pPhysics() const {
    // Only a part that was found is remembered, so one attached after an early call is still
    // picked up.
    if (!physics_) physics_ = GetPart<ActorPhysics>();
    return physics_;
}

// This leaves the old cell but does not enter the new one, whose own list is the caller's concern.
// Null stands for being in no cell.
void Actor::SetCurrentCell(Cell* cell) {
    if (CurrentCell_) CurrentCell_->RemoveActor(*this);
    CurrentCell_ = cell;
}

int Actor::Size() const { return pPhysics() ? pPhysics()->Size : 1; }

bool Actor::Push(std::string_view direction) {
    Cell* next = CurrentCell_ ? CurrentCell_->GetCellFromDirection(direction) : nullptr;
    if (!next || !next->IsEmpty()) return false;
    next->AddActor(*this);
    return true;
}

float Actor::CellDistanceTo(int x, int y) const {
    if (!CurrentCell_) return static_cast<float>(Cell::FarAway);
    return glm::distance(Vector2(x, y), Vector2(CurrentCell_->x, CurrentCell_->y));
}

int Actor::CellDistanceTo(const Actor& other) const {
    const Cell* cell = other.CurrentCell_;
    // The fraction is cut off, so a diagonal neighbour, 1.41 cells away, counts as 1. FarAway
    // results if either actor has no cell.
    return cell ? static_cast<int>(CellDistanceTo(cell->x, cell->y)) : Cell::FarAway;
}

// Measured between positions rather than cells; both actors must have physics.
float Actor::DistanceTo(const Actor& other) const {
    return glm::distance(pPhysics()->Position2D(), other.pPhysics()->Position2D());
}

void Actor::SetPosition(Vector3 position) {
    if (bDestroyed) return;
    if (GO) GO.SetPosition(position);
    pPhysics()->SetPosition(position);
}

void Actor::WalkTo(Vector3 position) {
    if (!bDestroyed) pPhysics()->SetWalkTarget(position);
}

void Actor::CenterCamera() const {
    const GameController* game = GameController::CurrentController();
    if (!game) return;
    // Only the player's view is shifted by HeroLead; for another actor the camera centres on its
    // position.
    game->CenterMapCamera(pPhysics()->Position() + (IsPlayer() ? Vector3(game->HeroLead, 0) : Vector3()));
}

}  // namespace QuillonAdventures
