#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/art/SvgLibrary.h"

namespace bake {

using Attributes = std::map<std::string, std::string>;

// A <symbol> with all that it inherits from the elements around it and from the symbol it is like.
struct Symbol {
    struct Child {
        Node Element;
        Attributes Settings;  // its id and data-* attributes, over those of the child it replaced
        bool Drawn = true;    // false for the parts of a rig that a skin leaves alone
    };

    std::string Name;
    Attributes Settings;
    Strings Classes;
    std::vector<Child> Children;
    Node Original;  // the puppet that this one is a skin or a variant of

    Symbol(const SvgLibrary& library, Node element, int depth = 0);

private:
    void Overlay(Node element);
    void AddChild(Node element);
};

// The attribute's value, or the fallback.
std::string Setting(const Attributes& attributes, const std::string& name, const std::string& fallback = {});

}  // namespace bake
