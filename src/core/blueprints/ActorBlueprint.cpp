/*
 * Answers queries on a blueprint from its text tables and changes none of them. The numeric
 * getters share ReadNumberTag, which parses at each call, so a malformed tag throws when it is
 * asked for.
 */
#include "core/blueprints/ActorBlueprint.h"

namespace QuillonAdventures {
namespace {

// Number is deduced from the fallback and the parser alike, so the two must agree on the type.
template <class Number>
Number ReadNumberTag(const ActorBlueprint& blueprint, std::string_view tag, Number fallback,
                     std::optional<Number> (*parse)(std::string_view)) {
    const std::string* text = blueprint.Tags.Find(tag);
    // An empty tag counts as absent here, though HasTag still reports it.
    if (!text || text->empty()) return fallback;
    if (const std::optional<Number> number = parse(*text)) return *number;
    throw engine::Error("Data/Blueprints: the tag {} of {} is \"{}\", not a number", tag, blueprint.Name, *text);
}

}  // namespace

std::string GamePartBlueprint::ToString() const {
    std::string text = Name + ": ";
    // Each setting brings its own leading space, so two spaces follow the colon: "Bomb:  Fuse=3".
    for (const auto& [key, value] : Parameters) text += fmt::format(" {}={}", key, value);
    return text;
}

bool ActorBlueprint::HasTag(std::string_view name) const { return Tags.Contains(name); }
bool ActorBlueprint::HasNoinheritTag(std::string_view name) const { return NoinheritTags.Contains(name); }
bool ActorBlueprint::HasProperty(std::string_view name) const { return Properties.Contains(name); }

std::string ActorBlueprint::GetTag(std::string_view name, std::string_view fallback) const {
    return Tags.Get(name, std::string(fallback));
}

int ActorBlueprint::GetIntTag(std::string_view name, int fallback) const {
    return ReadNumberTag(*this, name, fallback, engine::TryParseInt);
}

float ActorBlueprint::GetFloatTag(std::string_view name, float fallback) const {
    return ReadNumberTag(*this, name, fallback, engine::TryParseFloat);
}

std::string ActorBlueprint::GetPartParameter(std::string_view part, std::string_view name,
                                             std::string_view fallback) const {
    const GamePartBlueprint* entry = Parts.Find(part);
    // The fallback covers both a missing part and a part without this setting, so the caller
    // cannot tell them apart. The text is returned unparsed and may be one that the part's own
    // Write would refuse.
    return entry ? entry->Parameters.Get(name, std::string(fallback)) : std::string(fallback);
}

}  // namespace QuillonAdventures
