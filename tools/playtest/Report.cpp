/*
 * Builds a JSON object from fields whose values are stored already written as JSON, so ToJson only
 * has to join them.
 */
#include "playtest/Report.h"

namespace QuillonAdventures::Playtest {

void Report::Text(std::string_view key, std::string_view value) {
    std::string quoted = "\"";
    for (const char c : value) {
        const bool plain = c != '"' && c != '\\' && static_cast<unsigned char>(c) >= ' ';
        quoted += plain ? std::string(1, c) : fmt::format("\\u{:04x}", static_cast<int>(c));
    }
    fields_[key] = quoted + '"';
}

std::string Report::ToJson() const {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : fields_) pairs.push_back(fmt::format("\"{}\": {}", key, value));
    return fmt::format("{{{}}}", engine::Join(pairs, ", "));
}

}  // namespace QuillonAdventures::Playtest
