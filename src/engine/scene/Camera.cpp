/*
 * Converts between screen and world points through one affine, built afresh from the owner's
 * placement, Size and the screen at each call. CreateBoth must run before Main or Interface, whose
 * empty handles throw.
 */
#include "engine/scene/Camera.h"

#include "engine/render/Screen.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

Ref<Camera> mainCamera, interfaceCamera;

}  // namespace

Camera& Camera::Main() { return *mainCamera; }
Camera& Camera::Interface() { return *interfaceCamera; }

void Camera::CreateBoth() {
    mainCamera = Object::Create("Main Camera").Add<Camera>();
    interfaceCamera = Object::Create("_UICamera").Add<Camera>();
    interfaceCamera->Owner().SetPosition({InterfaceX, 0, 0});
}

Affine Camera::ScreenToWorld() const {
    // World units per screen unit: Size 384 on a screen 768 high gives 1.
    const float zoom = 2 * Size / Screen::Height();
    return Node::Of(*this).InWorld().Flat() * Affine::Placing(Screen::Size() * (-zoom / 2), zoom, 0);
}

Vector3 Camera::ScreenToWorld(Vector2 point) const { return {ScreenToWorld()(point), Owner().Position().z}; }

// A Size of 0 leaves nothing to invert.
Vector2 Camera::WorldToScreen(Vector3 point) const { return ScreenToWorld().Inverse().value_or(Affine{})(point); }

Rect Camera::VisibleArea() const { return ScreenToWorld().Around(Rect::Between({}, Screen::Size())); }

}  // namespace engine
