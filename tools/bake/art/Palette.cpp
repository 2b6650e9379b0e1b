/*
 * Sorts the rules of a style sheet into filters, variants and plain rules, then looks up the first
 * two by class. Rules are found by splitting at braces and commas, so they must not be nested.
 */
#include "bake/art/Palette.h"

#include <ranges>

namespace bake {
namespace {

std::string WithoutCssComments(std::string css) {
    for (size_t start; (start = css.find("/*")) != css.npos;) {
        // A comment that is never closed takes the rest of the sheet with it.
        const size_t end = css.find("*/", start);
        css.erase(start, end == css.npos ? end : end + 2 - start);
    }
    return css;
}

}  // namespace

Palette::Palette(const std::string& css) {
    for (const auto& rule : Split(WithoutCssComments(css), "}")) {
        const auto [selectors, declarations] = Cut(rule, "{");
        for (const auto& selector : Split(selectors, ",")) AddRule(selector, declarations);
    }
}

void Palette::AddRule(const std::string& selector, const std::string& declarations) {
    const auto [outer, inner] = Cut(selector, " ");
    if (outer.starts_with('.') && inner.starts_with('.')) {
        // `.as-red .coat2` is stored under coat2, then as-red; a later rule for the same pair
        // replaces it.
        variants_[inner.substr(1)][outer.substr(1)] = declarations + ';';
    } else if (outer.starts_with('.') && declarations.starts_with("filter:")) {
        filters_[outer.substr(1)] = declarations + ';';
    } else {
        plainRules_ += fmt::format("{}{{{}}}", selector, declarations);
    }
}

// A filter goes before any variant. Among variants the innermost surrounding class that has one
// wins, and without a match the style is empty.
std::string Palette::StyleOf(const std::string& name, const Strings& surroundings) const {
    if (const auto filter = filters_.find(name); filter != filters_.end()) return filter->second;
    const auto variants = variants_.find(name);
    if (variants == variants_.end()) return {};
    for (const auto& outer : surroundings | std::views::reverse) {
        if (const auto variant = variants->second.find(outer); variant != variants->second.end())
            return variant->second;
    }
    return {};
}

}  // namespace bake
