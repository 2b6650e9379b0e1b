#pragma once

#include <memory>

#include "engine/scene/Object.h"

namespace engine {

class Routine;

// A behaviour attached to an Object. An exception from any hook is logged and play goes on.
class Component {
public:
    // A passive type is never started or updated.
    static constexpr bool Passive = false;

    Component() = default;
    virtual ~Component() = default;

    Object Owner() const;

    // Detaches the component now; it is told and freed at the end of the frame.
    void Remove();

    // Runs the first step now and one step a frame after that, for as long as the component lives.
    void StartRoutine(Routine routine);

    virtual void Awake() {}  // on being added; Owner() is not yet known in the constructor
    virtual void OnSceneLoaded(int /*sceneIndex*/) {}
    virtual void Start() {}  // before the first Update
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnOverlay() {}  // once a frame: the only place to use engine::Overlay
    virtual void OnDestroy() {}  // not run when the scene ends

    // For the frontmost collider under the mouse.
    virtual void OnMouseEnter() {}
    virtual void OnMouseExit() {}
    virtual void OnMouseUp() {}

    // What Object::Clone puts on the copy; null leaves the component out.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

protected:
    Component(const Component&) {}
    Component& operator=(const Component&) = delete;

private:
    friend struct Node;
    friend class World;

    Node* node_ = nullptr;
    bool started_ = false;
    bool removed_ = false;
};

// A handle to a component, for keeping in a field. It tests false once the component is gone, and `->` then throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* component) : owner_(component ? component->Owner() : Object{}), component_(component), base_(component) {}
    Ref(T& component) : Ref(&component) {}

    T* Get() const { return owner_.Has(base_) ? component_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (T* component = Get()) return *component;
        throw Error("Use of a component that is gone");
    }

private:
    Object owner_;
    T* component_ = nullptr;
    const Component* base_ = nullptr;
};

}  // namespace engine
