/*
 * Owns the nodes, runs the hooks of the enlisted components and frees what has ended. Nothing is
 * freed while hooks run: Doom and Retire only mark and list, and DestroyDoomed or Clear does the
 * rest. This lets passes hold plain pointers, with IsAwake skipping whatever was marked meanwhile.
 * StartNewcomers must reach a component before Update or LateUpdate will call it.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/base/Time.h"

namespace engine {

World& World::Get() {
    static World world;
    return world;
}

Node& World::NewNode() {
    // Handles and free_ hold node addresses, so nodes_ must keep its elements in place as it
    // grows.
    if (free_.empty()) free_.push_back(&nodes_.emplace_back());
    Node& node = *free_.back();
    free_.pop_back();
    node.InUse = true;
    node.Serial = NextSerial();
    return node;
}

// The component stays alive until DropRetired, so it may be removed from within its own hook.
void World::Retire(std::unique_ptr<Component> component) {
    component->removed_ = true;
    retired_.push_back(std::move(component));
}

void World::Doom(Node& node) {
    if (!std::exchange(node.Doomed, true)) doomed_.push_back(&node);
}

// The first step runs at once. If it throws, `more` stays false and the routine is dropped.
void World::StartRoutine(Component& owner, Routine routine) {
    bool more = false;
    Call(owner, [&](Component&) { more = routine.Step(); });
    if (more) routines_.push_back({&owner, std::move(routine), Time::FrameCount()});
}

bool World::IsAwake(const Component& component) {
    return !component.removed_ && component.node_->ActiveInTree && !component.node_->Doomed;
}

template <class Hook>
void World::Call(Component& component, Hook hook) {
    try {
        hook(component);
    } catch (const std::exception& error) {
        Log::Error("{} (in \"{}\")", error.what(), component.node_->Name);
    }
}

// Components added meanwhile wait for the next pass.
template <class Hook>
void World::CallAll(Hook hook) {
    // Goes by index, as a hook may enlist components and make the list reallocate.
    for (std::size_t i = 0, count = behaviours_.size(); i < count; ++i) {
        if (IsAwake(*behaviours_[i])) Call(*behaviours_[i], hook);
    }
}

// Does not ask IsAwake, so inactive and doomed objects hear it too, as do passive components.
void World::Tell(Object object, void (Component::*hook)()) {
    for (std::size_t i = 0; object && i < object.Components().size(); ++i) {
        Call(*object.Components()[i], std::mem_fn(hook));
    }
}

void World::AnnounceScene(int index) {
    CallAll([index](Component& component) { component.OnSceneLoaded(index); });
}

void World::StartNewcomers() {
    CallAll([](Component& component) {
        // Marked before Start runs, so a Start that throws is not tried again.
        if (!std::exchange(component.started_, true)) component.Start();
    });
}

void World::Update() {
    CallAll([](Component& component) {
        if (component.started_) component.Update();
    });
}

void World::LateUpdate() {
    CallAll([](Component& component) {
        if (component.started_) component.LateUpdate();
    });
}

void World::DrawOverlay() { CallAll(std::mem_fn(&Component::OnOverlay)); }

void World::StepRoutines() {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RunningRoutine& routine = routines_[i];
        // A routine started this frame has already had its step; one whose owner is inactive
        // pauses where it is.
        if (routine.StartFrame == Time::FrameCount() || !IsAwake(*routine.Owner)) continue;
        // Set beforehand so that a step that throws ends the routine.
        routine.Over = true;
        Call(*routine.Owner, [&](Component&) { routine.Over = !routine.Steps.Step(); });
    }
    std::erase_if(routines_, std::mem_fn(&RunningRoutine::Over));
}

// A farewell may doom or retire more, so both lists are walked as they grow. Nothing is freed until all were told.
void World::DestroyDoomed() {
    std::size_t nodesTold = 0, componentsTold = 0;
    while (nodesTold < doomed_.size() || componentsTold < retired_.size()) {
        if (componentsTold < retired_.size()) {
            Call(*retired_[componentsTold++], std::mem_fn(&Component::OnDestroy));
            continue;
        }
        Node& node = *doomed_[nodesTold++];
        Tell(node.Handle(), &Component::OnDestroy);
        // Doomed only after their parent was told, so farewells run from the top down. Doom
        // ignores a node already listed, so none is told twice.
        for (Node* child : node.Children) Doom(*child);
    }
    FreeTogether(std::exchange(doomed_, {}));
    DropRetired();
}

void World::Clear(Sweep sweep) {
    // The root decides: Kept on a child does not save it from an unkept parent, and a kept root
    // saves its whole tree except doomed branches.
    const auto survives = [sweep](const Node* node) {
        while (node->Parent && !node->Doomed) node = node->Parent;
        return sweep == Sweep::SpareKept && node->Kept && !node->Doomed;
    };
    std::vector<Node*> ending;
    for (Node& node : nodes_) {
        if (node.InUse && !survives(&node)) ending.push_back(&node);
    }
    // FreeTogether tells leaving nodes from staying ones by this flag, so all must carry it first.
    // No OnDestroy is called here.
    for (Node* node : ending) node->Doomed = true;
    FreeTogether(ending);
    // Those listed were among the nodes just freed.
    doomed_.clear();
    DropRetired();
}

// The children of a doomed node are doomed too, so only the parents that stay need their lists mended, each
// once: a level's thousands of cells leave one parent together.
void World::FreeTogether(const std::vector<Node*>& doomed) {
    std::vector<Node*> staying;
    for (Node* node : doomed) {
        if (node->Parent && !node->Parent->Doomed) staying.push_back(node->Parent);
    }
    // Three thousand cells that leave one parent name it three thousand times; sorting and
    // dropping repeats lets its list be walked once.
    std::ranges::sort(staying);
    staying.erase(std::unique(staying.begin(), staying.end()), staying.end());
    for (Node* parent : staying) {
        std::erase_if(parent->Children, [](const Node* child) { return child->Doomed; });
    }
    for (Node* node : doomed) {
        for (auto& component : node->Components) Retire(std::move(component));
        // Carried over the reset and raised by one, which is what kills the old handles.
        const std::uint32_t generation = node->Generation + 1;
        *node = Node{};
        node->Generation = generation;
        free_.push_back(node);
    }
}

void World::DropRetired() {
    if (retired_.empty()) return;
    // Routines and behaviours point at retired components and read removed_ from them, so they
    // must go before the components are freed.
    std::erase_if(routines_, [](const RunningRoutine& routine) { return routine.Owner->removed_; });
    std::erase_if(behaviours_, [](const Component* component) { return component->removed_; });
    // Takes the list out first, so a destructor that retires something adds to a fresh list and
    // not the one being cleared.
    std::exchange(retired_, {}).clear();
}

}  // namespace engine
