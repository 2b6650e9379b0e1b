#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/Action.h"

namespace engine {

namespace Scene {

// `setUp` runs in the new scene, after its two cameras were made. Scenes are numbered in order of registration.
void Register(std::string_view name, Action setUp);

// Both wait for the end of the frame. Loading an unknown scene throws.
void Load(std::string_view name);
void Quit();

const std::string& Name();
int Index();
int Count();
const std::string& Requested();  // the scene that will be loaded, or empty

// What Make is built on.
using Owned = std::unique_ptr<void, void (*)(void*)>;
void Adopt(Owned object);

}  // namespace Scene

// Makes a game object that the scene owns: the pointer is good until the scene ends, and never freed before.
// Its destructor must not touch other game objects, which may have gone first.
template <class T, class... Args>
T* Make(Args&&... args) {
    T* object = std::make_unique<T>(std::forward<Args>(args)...).release();
    Scene::Adopt({object, [](void* owned) { std::default_delete<T>{}(static_cast<T*>(owned)); }});
    return object;
}

// Base of the statics that must forget a scene when it ends.
class SceneBound {
public:
    SceneBound(const SceneBound&) = delete;
    SceneBound& operator=(const SceneBound&) = delete;

    static void EndScene();

protected:
    SceneBound();
    ~SceneBound();

private:
    virtual void OnSceneEnd() = 0;
};

// A static that goes back to T{} when the scene ends. Every static that points into the scene is one of these:
//
//     static inline engine::SceneLocal<ViewManager*> Manager;      Manager = this;    Manager->Update();
//     static inline engine::SceneLocal<std::vector<Actor*>> Lit;   Lit->push_back(a); for (Actor* a : Lit.Get()) ...
template <class T>
class SceneLocal final : SceneBound {
public:
    SceneLocal() = default;

    SceneLocal& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }

    T& Get() { return value_; }
    operator T&() { return value_; }
    auto operator->() {
        if constexpr (std::is_pointer_v<T>) {
            return value_;
        } else {
            return &value_;
        }
    }
    auto& operator*() { return *operator->(); }

private:
    void OnSceneEnd() override { value_ = T{}; }

    T value_{};
};

}  // namespace engine
