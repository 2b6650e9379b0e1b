#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace QuillonAdventures::Playtest {

// What a command found, printed as one JSON object.
class Report {
public:
    void Number(std::string_view key, double value) {
        fields_[key] = fmt::format("{}", std::round(value * 1000) / 1000);
    }
    void Flag(std::string_view key, bool value) { fields_[key] = value ? "true" : "false"; }
    void Text(std::string_view key, std::string_view value);

    std::string ToJson() const;

private:
    OrderedMap<std::string> fields_;
};

}  // namespace QuillonAdventures::Playtest
