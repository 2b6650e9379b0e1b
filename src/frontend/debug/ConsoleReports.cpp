#include "frontend/debug/ConsoleCommands.h"

#include <cstdlib>

#include "dungeon/run/EncounterManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"

namespace QuillonAdventures {

std::string ConsoleCommands::SystemReport() {
    const engine::Screen::Display& display = engine::Screen::Device();
    const char* language = std::getenv("LANG");
    return fmt::format(
        "Quillon Adventures, built with compiler {}\nLanguage: {}\nScreen: {}x{}, {} dpi, {} frames a second\n"
        "Scene: {} ({} of {})\n\nResources: {}\nSaves: {}\n",
        __VERSION__, language ? language : "unknown", display.PixelWidth, display.PixelHeight, display.Dpi,
        engine::Screen::TargetFrameRate, engine::Scene::Name(), engine::Scene::Index(), engine::Scene::Count(),
        engine::Resources::Folder().string(), engine::Files::SaveFolder().string());
}

std::string ConsoleCommands::MemoryReport() {
    const auto list = [](std::string_view kind, const auto& things, auto describe) {
        std::string lines;
        for (std::size_t i = 0; i < things.size(); ++i) {
            const std::string description = describe(things[i]);
            if (!description.empty()) lines += fmt::format("{} {}. {}\n", kind, i, description);
        }
        DebugConsole::Log(lines);
    };
    list("texture", engine::Texture::AllLoaded(), [](const engine::Texture* texture) {
        return fmt::format("{} -  {}x{}", texture->Name(), texture->Texels().x, texture->Texels().y);
    });
    list("audio", engine::AudioClip::AllLoaded(), [](const engine::AudioClip* clip) { return clip->Name(); });
    list("object", engine::Object::All(), [](engine::Object object) { return object.Name(); });
    return "Memory usage report complete.";
}

std::string ConsoleCommands::LootReport(const std::string& table) {
    constexpr int Rolls = 20;
    EncounterManager::Init();
    std::string report = fmt::format("{} rolls of {}:\n", Rolls, table);
    for (int roll = 0; roll < Rolls; ++roll) {
        for (const std::string& name : EncounterManager::Generate(table)) report += fmt::format("{}: {}\n", roll, name);
    }
    return report;
}

}  // namespace QuillonAdventures
