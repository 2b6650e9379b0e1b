/*
 * Builds the longer reports of the console. The system and loot reports are returned as one text,
 * which the console logs as the command's reply, while the memory report logs its lists itself as
 * it goes and returns only a closing line.
 */
#include "frontend/debug/ConsoleCommands.h"

#include <cstdlib>
#include <utility>

#include "dungeon/run/EncounterManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"

namespace QuillonAdventures {

namespace {

#if defined(__ANDROID__)
// Android comes first because its compilers define __linux__ as well.
constexpr const char* PlatformName = "Android";
#elif defined(__linux__)
constexpr const char* PlatformName = "Linux";
#else
constexpr const char* PlatformName = "unknown";
#endif

}  // namespace

// In the order of the report that the console has always given; what this engine lacks (quality levels, streamed
// assets, a network) is said to be so.
std::string ConsoleCommands::SystemReport() {
    const engine::Screen::Display& display = engine::Screen::Device();
    // getenv gives null when LANG is not set, so the pointer is tested before it is formatted.
    const char* language = std::getenv("LANG");
    return fmt::format(
        "Quillon Adventures, built with compiler {}\nPlatform: {}, language: {}\n"
        "Screen: {}x{}, {} dpi, {} frames a second\nScene: {} ({} of {})\nQuality: the only level\n\n"
        "Data: {}\nCache: none\nSaves: {}\nStreamed: none\n\nNetwork: not used, multi-touch: on\n\n",
        __VERSION__, PlatformName, language ? language : "unknown", display.PixelWidth, display.PixelHeight,
        display.Dpi, engine::Screen::TargetFrameRate, engine::Scene::Name(), engine::Scene::Index(),
        engine::Scene::Count(), engine::Resources::Folder().string(), engine::Files::SaveFolder().string());
}

std::string ConsoleCommands::MemoryReport() {
    // A long list goes in two messages, the first ending with this index.
    constexpr std::size_t LastOfFirstMessage = 500;
    // Logs the things that have a description, each numbered by its place in the whole list, so a
    // skipped one leaves a gap in the numbers. The split is tested outside that condition: a
    // nameless thing at index 500 still ends the first message, which covers 0 to 500, and the
    // rest begins at 501.
    const auto list = [](std::string_view kind, const auto& things, auto describe, bool split = false) {
        std::string lines;
        for (std::size_t i = 0; i < things.size(); ++i) {
            const std::string description = describe(things[i]);
            if (!description.empty()) lines += fmt::format("{} {}. {}\n", kind, i, description);
            if (split && i == LastOfFirstMessage) DebugConsole::Log(std::exchange(lines, {}));
        }
        DebugConsole::Log(lines);
    };
    list(
        "texture", engine::Texture::AllLoaded(),
        [](const engine::Texture* texture) {
            return fmt::format("{} -  {}x{}", texture->Name(), texture->Texels().x, texture->Texels().y);
        },
        true);
    list("audio", engine::AudioClip::AllLoaded(), [](const engine::AudioClip* clip) { return clip->Name(); });
    list("object", engine::Object::All(), [](engine::Object object) { return object.Name(); });
    return "Memory usage report complete.";
}

std::string ConsoleCommands::LootReport(const std::string& table) {
    constexpr int Rolls = 20;
    // The loot command runs without any context, so it cannot count on a dungeon run having called
    // Init before.
    EncounterManager::Init();
    std::string report = fmt::format("{} rolls of {}:\n", Rolls, table);
    for (int roll = 0; roll < Rolls; ++roll) {
        // A roll of several names repeats its number on each of their lines, and a roll of none
        // leaves no line.
        for (const std::string& name : EncounterManager::Generate(table)) report += fmt::format("{}: {}\n", roll, name);
    }
    return report;
}

}  // namespace QuillonAdventures
