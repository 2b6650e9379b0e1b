/*
 * Logs a request to quit and ends the scene, and reports a purchase as an event such as
 * "IAP:Gems:5".
 */
#include "frontend/Platform.h"

#include "core/Prelude.h"

namespace QuillonAdventures {

void SteamManager::Quit() {
    Log::Info("Quitting");
    Initialized = false;
    engine::Scene::Quit();
}

void IAPManager::Purchase(std::string_view product, int amount) {
    Log::Info("Purchase issued {} #{}", product, amount);
    MetricsManager::LogEvent(fmt::format("IAP:{}:{}", product, amount));
}

}  // namespace QuillonAdventures
