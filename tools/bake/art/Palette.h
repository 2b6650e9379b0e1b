#pragma once

#include <map>
#include <string>

#include "bake/support/Text.h"

namespace bake {

// The style sheet of all art. Two kinds of rule are applied by the baker itself: `.as-red .coat2`, so that the nearest
// such class wins and reaches through a <use>, and filters, which have to be copied into the drawing.
class Palette {
public:
    Palette() = default;
    explicit Palette(const std::string& css);

    // The rules left to the renderer.
    const std::string& PlainRules() const { return plainRules_; }

    // The declarations for an element of this class. `surroundings` lists classes from the outermost inwards.
    std::string StyleOf(const std::string& name, const Strings& surroundings) const;

private:
    void AddRule(const std::string& selector, const std::string& declarations);

    std::string plainRules_;
    std::map<std::string, std::string> filters_;
    std::map<std::string, std::map<std::string, std::string>> variants_;  // by class, then by surrounding class
};

}  // namespace bake
