/*
 * Flattens an SVG element and all it inherits into one set of settings, classes and children. The
 * constructor first builds the model named by data-skin or data-like, if there is one, and copies
 * it; otherwise it gathers the attributes of the surrounding elements. The element's own
 * attributes and children are laid over that last, so the nearest source wins.
 */
#include "bake/art/Symbol.h"

#include <algorithm>

namespace bake {
namespace {

// A chain of models that leads back to itself would never end, so its depth is bounded.
constexpr int LongestLineage = 16;

// Where a sprite is filed is a matter of where it is written, not of what it was copied from.
bool ConcernsFiling(std::string_view attribute) {
    return attribute == "data-atlas" || attribute == "data-scale" || attribute == "data-trim";
}

std::vector<Node> ElementsAround(Node element) {
    std::vector<Node> around;
    for (Node outer = element.parent(); outer.type() == pugi::node_element; outer = outer.parent()) {
        // Outermost first, so that overlaying them in order lets the inner ones win.
        around.insert(around.begin(), outer);
    }
    return around;
}

}  // namespace

std::string Setting(const Attributes& attributes, const std::string& name, const std::string& fallback) {
    const auto found = attributes.find(name);
    return found == attributes.end() ? fallback : found->second;
}

Symbol::Symbol(const SvgLibrary& library, Node element, int depth) {
    if (depth > LongestLineage) Fail("a symbol is like itself");
    const auto skinOf = element.attribute("data-skin");
    if (const auto model = skinOf ? skinOf : element.attribute("data-like")) {
        const Node base = library.Resolve(element, model.value());
        *this = Symbol(library, base, depth + 1);
        // With a like b and b like c, b already carries c, so a keeps c too: the start of the
        // chain.
        if (!Original) Original = base;
        for (auto& child : Children) {
            child.Settings.erase("data-name");
            child.Settings.erase("data-atlas");
            // Parts that the skin redraws are switched on again by AddChild.
            if (skinOf) child.Drawn = false;
        }
        for (const Node outer : ElementsAround(element)) {
            for (const auto attribute : outer.attributes()) {
                // The model has brought its other settings from its own surroundings, so only the
                // filing is taken from here.
                if (ConcernsFiling(attribute.name())) Settings[attribute.name()] = attribute.value();
            }
        }
    } else {
        for (const Node outer : ElementsAround(element)) Overlay(outer);
    }
    Overlay(element);

    const std::string stem = library.FileOf(element).Location.stem();
    Name = element.attribute("data-name").as_string(element.attribute("id").as_string(stem.c_str()));
    for (const Node child : element.children()) {
        if (child.type() == pugi::node_element) AddChild(child);
    }
}

void Symbol::Overlay(Node element) {
    // An element that states any size of its own drops the inherited width and height, which would
    // otherwise mix with it.
    if (element.attribute("viewBox") || element.attribute("width") || element.attribute("height")) {
        Settings.erase("width");
        Settings.erase("height");
    }
    for (const auto attribute : element.attributes()) Settings[attribute.name()] = attribute.value();
    for (auto& name : Words(element.attribute("class").value())) Classes.push_back(std::move(name));
}

void Symbol::AddChild(Node element) {
    const std::string id = element.attribute("id").value();
    // Only a child from another parent is replaced, so siblings that share an id both remain. The
    // replacement keeps the old position and thus the drawing order.
    const auto replaced = [&](const Child& child) {
        return !id.empty() && child.Element.parent() != element.parent() && Setting(child.Settings, "id") == id;
    };
    auto child = std::ranges::find_if(Children, replaced);
    if (child == Children.end()) child = Children.emplace(Children.end());
    child->Element = element;
    child->Drawn = true;
    for (const auto attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        // Settings are merged: a data attribute that the new child does not mention keeps the
        // value of the one it replaces.
        if (name == "id" || name.starts_with("data-")) child->Settings[attribute.name()] = attribute.value();
    }
}

}  // namespace bake
