/*
 * Keeps a list of the names the game has, by kind, each with a flag that tells whether something
 * required it. The constructor fills the list from the resource folder, the data files, the
 * animation manifest and the part registry, with all flags off. Require then turns flags on and
 * logs names that are not there, while mentions are kept apart as loose text. IsUsed brings the
 * two together, so its answer is only final once the sources of names have been asked.
 */
#include "playtest/content/Ledger.h"

#include <fnmatch.h>

#include "core/PartRegistry.h"
#include "engine/render/Atlas.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Xml.h"
#include "presentation/animation/SpriterAnimationManager.h"

namespace QuillonAdventures::Playtest {

Ledger::Ledger() {
    StockFiles();
    StockData();
    for (const std::string& id : SpriterAnimationManager::ManifestIds()) Stock(ContentKind::Animation, id);
    for (const auto& [name, part] : PartRegistry::All()) Stock(ContentKind::Part, name);
}

void Ledger::StockFiles() {
    const std::filesystem::path& folder = engine::Resources::Folder();
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (!file.is_regular_file()) continue;
        const std::string path = file.path().lexically_relative(folder).replace_extension().generic_string();
        const std::string stem = file.path().stem().string();

        if (file.path().extension() == ".atlas") {
            for (const engine::AtlasElement& sprite : engine::Atlas::Find(path)->Elements()) {
                Stock(ContentKind::Sprite, stem + "," + sprite.Name);
            }
        }
        if (path.starts_with("Sounds/")) Stock(ContentKind::Sound, stem);
        // Without "@2x" in the path, rfind gives npos and the whole path stays. A picture in both
        // sizes ends up as one entry, since stocking a name twice changes nothing.
        // "Sounds/Hit.ogg" would be the resource "Sounds/Hit" and the sound "Hit".
        Stock(ContentKind::Resource, path.substr(0, path.rfind("@2x")));
    }
}

void Ledger::StockData() {
    const auto stock = [this](ContentKind kind, const char* file, const char* idAttribute) {
        const auto document = engine::XmlDocument::Load(file);
        // A missing data file stops the check here, as otherwise every name of its kind would be
        // reported as missing.
        if (!document) throw engine::Error("There is no {}", file);
        for (const engine::XmlNode& entry : document->Root().Children()) Stock(kind, entry.Required(idAttribute));
    };
    stock(ContentKind::Blueprint, "Data/Blueprints", "Name");
    stock(ContentKind::Table, "Data/Encounters", "Name");
    stock(ContentKind::Dialog, "Data/Dialogs", "ID");
    stock(ContentKind::Quest, "Data/Quests", "ID");
}

bool Ledger::IsStem(ContentKind kind, std::string_view text) const {
    const auto& names = stock_.at(kind);
    // The names are sorted, so this lands on the text itself, if it is a name, or on the first
    // name after it. The kind must be in stock, or at() throws.
    const auto next = names.lower_bound(text);
    return next != names.end() && next->first != text && next->first.starts_with(text) && next->second;
}

std::vector<std::string> Ledger::Names(ContentKind kind) const {
    std::vector<std::string> names;
    for (const auto& [name, required] : stock_.at(kind)) names.push_back(name);
    return names;
}

bool Ledger::Require(ContentKind kind, const std::string& name, std::string_view where) {
    // Counts requests, not distinct names: the same name asked for twice counts twice.
    ++required_;
    auto& names = stock_[kind];
    // The fixed text before the first "*", or the whole name without one. Names that share it lie
    // side by side in the map, so the loop can start there and stop at the first that differs.
    const std::string stem = name.substr(0, name.find('*'));

    bool found = false;
    for (auto entry = names.lower_bound(stem); entry != names.end() && entry->first.starts_with(stem); ++entry) {
        // There is no early exit, so a pattern marks all its matches: "Shop*" would mark both
        // "ShopA" and "ShopB". With no flags set, "*" also matches across "/".
        if (fnmatch(name.c_str(), entry->first.c_str(), 0) == 0) found = entry->second = true;
    }
    if (!found) Log::Error("{}: there is no {} \"{}\"", where, NameOf(kind), name);
    return found;
}

bool Ledger::IsUsed(ContentKind kind, const std::string& name) const {
    // Cuts off the atlas or folder: "Atlas,Axe" becomes "Axe", and a name with neither stays
    // whole, as npos + 1 is 0. A mention of either form counts.
    const std::string_view withoutFolder = std::string_view(name).substr(name.find_last_of(",/") + 1);
    return stock_.at(kind).at(name) || mentions_.contains(name) || mentions_.contains(withoutFolder);
}

}  // namespace QuillonAdventures::Playtest
