/*
 * Holds the table of part classes and turns blueprint text into typed values. REGISTER_PART fills
 * the table during static initialisation, and Find and Require look classes up in it. The
 * ReadSetting overloads do the parsing for the writers and readers that PartType builds, which add
 * the setting's name to an error.
 */
#include "core/PartRegistry.h"

#include <charconv>
#include <utility>

namespace QuillonAdventures {
namespace {

constexpr std::string_view PartNamespace = "QuillonAdventures.Parts.";

// Commas are group separators.
template <class Real>
Real ReadReal(std::string_view text) {
    // from_chars takes neither group commas nor a leading "+", so both go first: "+1,250.5" reads
    // as 1250.5, and "1,5" as 15.
    std::string digits = engine::ReplaceAll(engine::Trim(text), ",", "");
    if (digits.starts_with('+')) digits.erase(0, 1);
    Real value{};
    const auto [end, problem] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Parsing stops at the first unusable character, so it must have reached the string's
    // terminator: "12x" stops at the "x" and is refused.
    if (problem != std::errc{} || *end != '\0') throw engine::Error("\"{}\" is not a number", text);
    return value;
}

}  // namespace

void ReadSetting(std::string_view text, bool& value) { value = engine::ParseBool(engine::Trim(text)); }
void ReadSetting(std::string_view text, int& value) { value = engine::ParseInt(text); }
void ReadSetting(std::string_view text, float& value) { value = ReadReal<float>(text); }
void ReadSetting(std::string_view text, double& value) { value = ReadReal<double>(text); }
void ReadSetting(std::string_view text, std::string& value) { value = text; }

void ReadSetting(std::string_view text, short& value) {
    // Read wide first, so that 40000 is refused instead of wrapping in the cast.
    const int wide = engine::ParseInt(text);
    if (!std::in_range<short>(wide)) throw engine::Error("{} is out of range", wide);
    value = static_cast<short>(wide);
}

PartRegistry::Table& PartRegistry::Entries() {
    // Built at first use, because registrations in other source files may run before this file's
    // own statics exist.
    static Table entries;
    return entries;
}

const PartInfo* PartRegistry::Find(std::string_view name) {
    if (name.starts_with(PartNamespace)) name.remove_prefix(PartNamespace.size());
    const auto entry = Entries().find(name);
    return entry == Entries().end() ? nullptr : &entry->second;
}

const PartInfo* PartRegistry::Require(std::string_view name) {
    const PartInfo* info = Find(name);
    if (!info) Log::Error("Unknown part {}{}!", name.starts_with(PartNamespace) ? "" : PartNamespace, name);
    return info;
}

}  // namespace QuillonAdventures
