#pragma once

// The few engine names that the whole game uses unqualified.

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Action.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Strings.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace QuillonAdventures {

using engine::Action;
using engine::Color;
using engine::Make;
using engine::OrderedMap;
using engine::Rect;
using engine::SceneLocal;
using engine::Vector2;
using engine::Vector3;

namespace Colors = engine::Colors;
namespace Log = engine::Log;

}  // namespace QuillonAdventures
