/*
 * Keeps named flags in one table per scene, which Init empties.
 */
#include "core/FlagManager.h"

#include "core/Prelude.h"

namespace QuillonAdventures {
namespace {

SceneLocal<OrderedMap<bool>> SceneFlags;

}  // namespace

void FlagManager::Init() { SceneFlags->Clear(); }

bool FlagManager::GetFlag(std::string_view id, bool fallback) { return SceneFlags->Get(id, fallback); }

// A flag set to false is still present, so GetFlag ignores its fallback.
void FlagManager::SetFlag(std::string_view id, bool value) { SceneFlags.Get()[id] = value; }

}  // namespace QuillonAdventures
