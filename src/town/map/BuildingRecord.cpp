/*
 * Keeps the town's buildings as one text in the saved game state, with commas between entries and
 * dots between an entry's fields. Add and Remove read the whole list, change it and write it back,
 * so nothing is cached here.
 */
#include "town/map/BuildingRecord.h"

#include <algorithm>

#include "core/Prelude.h"
#include "core/Rules.h"
#include "engine/base/Strings.h"

namespace QuillonAdventures {

BuildingEntry BuildingEntry::Parse(std::string_view text) {
    const std::vector<std::string> fields = engine::Split(text, '.');
    // Fields past the fourth are ignored, so a dot inside a blueprint's name would push the ID out
    // of its place.
    if (fields.size() < 4) throw engine::Error("too few fields");
    const int x = engine::ParseInt(fields[0]), y = engine::ParseInt(fields[1]);
    return {x, y, fields[2], fields[3]};
}

std::string BuildingEntry::ToString() const { return fmt::format("{}.{}.{}.{}", x, y, Blueprint, ID); }

namespace BuildingRecord {

constexpr std::string_view Key = "Buildings";

bool Exists() { return Rules::HasGamestate(Key); }

std::vector<std::string> Read() { return engine::SplitNonEmpty(Rules::GetGamestateString(Key), ','); }

void Write(const std::vector<std::string>& entries) {
    std::string record;
    // Each entry brings its own comma, as in ",10.26.Farm.12,5.16.BuildForge.13". Read drops the
    // empty piece in front.
    for (const std::string& entry : entries) record += "," + entry;
    Rules::SetGamestateString(Key, record);
}

void Add(const BuildingEntry& building) {
    std::vector<std::string> entries = Read();
    std::string entry = building.ToString();
    // A building that is put back from the save finds its own entry here, so the list neither
    // grows nor changes order.
    if (std::ranges::find(entries, entry) != entries.end()) return;
    entries.push_back(std::move(entry));
    Write(entries);
}

void Remove(const BuildingEntry& building) {
    std::vector<std::string> entries = Read();
    // All four fields must match, so a building has to be removed with the coordinates it was
    // added with.
    if (std::erase(entries, building.ToString()) > 0) Write(entries);
}

}  // namespace BuildingRecord

}  // namespace QuillonAdventures
