#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/TypeName.h"

namespace engine {

class Component;
class Drawable;
struct Node;

constexpr int DefaultLayer = 0;
constexpr int UnpickableLayer = 2;

// A handle to something in the scene: a transform with a name and components. Copy it freely.
// Once the object is gone the handle tests false, and using it throws (but for Destroy, which does nothing).
class Object {
public:
    Object() = default;

    static Object Create(std::string_view name = {});
    static Object Find(std::string_view name);  // the oldest active object of that name, or none
    static std::vector<Object> All();

    explicit operator bool() const;
    bool operator==(const Object&) const = default;

    // Takes the children too. The handle stays good until the end of the frame.
    void Destroy() const;
    // A new parentless object like this one, with its children, drawables and colliders.
    Object Clone() const;
    void KeepAcrossScenes() const;

    const std::string& Name() const;
    void SetName(std::string_view name) const;
    const std::string& Tag() const;
    void SetTag(std::string_view tag) const;
    int Layer() const;
    void SetLayer(int layer) const;

    // An inactive object and its children are not updated, drawn or picked.
    bool ActiveSelf() const;
    bool Active() const;  // itself and all its parents
    void SetActive(bool active) const;
    // These switch the object's own Drawable or Collider, and do nothing when it has none.
    void SetDrawn(bool drawn) const;
    void SetCollidable(bool collidable) const;

    Object Parent() const;
    std::vector<Object> Children() const;
    // Keeps the world position, rotation and scale. An empty handle unparents.
    void SetParent(Object parent) const;
    // Keeps the world rotation and scale.
    void SetParent(Object parent, Vector3 localPosition) const;
    void DetachChildren() const;

    Vector3 Position() const;
    void SetPosition(Vector3 position) const;
    void Move(Vector3 worldOffset) const { SetPosition(Position() + worldOffset); }
    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 position) const;
    Vector3 LocalScale() const;
    void SetLocalScale(Vector3 scale) const;
    Vector3 WorldScale() const;

    // Angles are degrees about x, y and z, applied z first, then x, then y. Positive z is counter-clockwise.
    Vector3 LocalAngles() const;
    void SetLocalAngles(Vector3 degrees) const;
    void Rotate(Vector3 degrees) const;  // about its own axes

    Vector3 ToWorld(Vector3 localPoint) const;
    Vector3 ToLocal(Vector3 worldPoint) const;

    // Constructs the component, attaches it and runs its Awake.
    template <class T, class... Args>
    T& Add(Args&&... args) const {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), T::Passive);
        return added;
    }

    // The first component of that type, or null. To keep one beyond the frame, use a Ref.
    template <class T>
    T* Get() const {
        for (const auto& component : Components()) {
            if (T* match = As<T>(component.get())) return match;
        }
        return nullptr;
    }

    // As Get, but throws when there is none.
    template <class T>
    T& Require() const {
        if (T* component = Get<T>()) return *component;
        throw Error("Object \"{}\" has no {}", Name(), TypeName(typeid(T)));
    }

    template <class T>
    T& GetOrAdd() const {
        T* component = Get<T>();
        return component ? *component : Add<T>();
    }

    // The drawables of this object and of all below it, parents first.
    std::vector<Drawable*> DrawablesInTree() const;

    std::span<const std::unique_ptr<Component>> Components() const;
    bool Has(const Component* component) const;  // false for a dead handle

private:
    friend struct Node;

    template <class T, class Base>
    static T* As(Base* component) {
        if constexpr (std::is_final_v<T>) {
            return &typeid(*component) == &typeid(T) ? static_cast<T*>(component) : nullptr;
        } else {
            return dynamic_cast<T*>(component);
        }
    }

    void Attach(std::unique_ptr<Component> component, bool passive) const;

    Node* node_ = nullptr;
    std::uint32_t generation_ = 0;
};

}  // namespace engine
