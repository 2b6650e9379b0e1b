/*
 * Keeps the scene's objects, components and running routines in one place, and declares the steps
 * of a frame as separate calls. Nodes are held by value here, while the free and doomed lists only
 * point at them. Live components are listed by plain pointer; retired ones are owned.
 */
#pragma once

#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

namespace engine {

// Holds all scene objects and calls their components. Private to the engine.
class World {
public:
    static World& Get();

    Node& NewNode();
    std::deque<Node>& Nodes() { return nodes_; }  // those not InUse included
    // Adds before it returns, so the first serial is 1 and 0 can stand for none.
    std::uint64_t NextSerial() { return ++serial_; }

    void Enlist(Component& component) { behaviours_.push_back(&component); }
    void Retire(std::unique_ptr<Component> component);
    void Doom(Node& node);
    void StartRoutine(Component& owner, Routine routine);

    void AnnounceScene(int index);
    void StartNewcomers();
    void Update();
    void StepRoutines();
    void LateUpdate();
    void DrawOverlay();
    void DestroyDoomed();

    // Runs a hook on each component of one object.
    static void Tell(Object object, void (Component::*hook)());

    enum class Sweep { SpareKept, Everything };
    void Clear(Sweep sweep);  // tells nobody

private:
    struct RunningRoutine {
        Component* Owner;
        Routine Steps;
        std::int64_t StartFrame;
        bool Over = false;
    };

    static bool IsAwake(const Component& component);
    template <class Hook>
    static void Call(Component& component, Hook hook);
    template <class Hook>
    void CallAll(Hook hook);
    void FreeTogether(const std::vector<Node*>& doomed);
    void DropRetired();

    // A deque, since growth at its ends leaves references to its elements valid: NewNode hands out
    // a Node&, and free_ and doomed_ hold pointers.
    std::deque<Node> nodes_;
    std::vector<Node*> free_;
    std::vector<Node*> doomed_;
    std::vector<Component*> behaviours_;
    std::vector<std::unique_ptr<Component>> retired_;
    std::deque<RunningRoutine> routines_;
    std::uint64_t serial_ = 0;
};

}  // namespace engine
