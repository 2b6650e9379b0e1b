#include "NumbersInData.h"

#include "core/DataNumbers.h"
#include "core/Prelude.h"
#include "engine/storage/Xml.h"

namespace QuillonAdventures {
namespace {

enum class Form {
    Whole,     // as many whole numbers as Pieces, joined by commas
    Real,      // as many numbers as Pieces, joined by commas
    Cost,      // such as "Gold:250,Lumber:2": each amount a whole number in the range
    Duration,  // such as "30s", "10m" or "6h", in seconds
};

struct DataNumber {
    std::string_view Element;  // "tag" for a blueprint's tag, and Name is the tag's name
    std::string_view Name;     // a "*" stands for any text, as in "UpgradeOverlay*ZOrder"
    Form Kind;
    NumberRange Range;
    int Pieces = 1;
    char Separator = ',';  // between the entries of a cost
};

constexpr NumberRange Scale{-100, 100};
constexpr NumberRange Offset{-1000, 1000};  // units of the map, within a few cells
constexpr NumberRange Depth{-10'000, 10'000};
constexpr NumberRange Amount{0, LargestDataNumber};

// Each far beyond what ships, in the range that the code that reads it can take.
constexpr DataNumber DataNumbers[] = {
    {"tag", "Lit", Form::Real, {0, 4}},  // lights this many cells around, the fog's points a side
    {"tag", "SpriteScale", Form::Real, Scale},
    {"tag", "Image_Default_Scale", Form::Real, Scale},
    {"tag", "ExtraBone1Scale", Form::Real, Scale},
    {"tag", "ExtraBone1Opacity", Form::Real, {0, 1}},
    {"tag", "OverlayScale", Form::Real, Scale},
    {"tag", "PhoneCardTitleScale", Form::Real, Scale},
    {"tag", "DecorationBubbleScale", Form::Real, Scale},
    {"tag", "XCellOffset", Form::Whole, Offset},  // the dungeon reads the three as whole numbers, the town as real
    {"tag", "YCellOffset", Form::Whole, Offset},
    {"tag", "ZCellOffset", Form::Whole, Depth},
    {"tag", "HeartOffset", Form::Whole, Offset},
    {"tag", "HitTimeOffset", Form::Real, {-10, 10}},  // seconds before the end of the swing
    {"tag", "HPBonus", Form::Whole, {0, 1000}},
    {"tag", "BuildTime", Form::Real, {0, LongestWait}},
    {"tag", "UpgradeOverlay*ZOrder", Form::Real, Offset},
    {"tag", "TownSize", Form::Whole, {1, 10}, 2},  // cells of the town, across and deep
    {"tag", "CardOffset", Form::Whole, Offset, 2},
    {"tag", "StatusOffset", Form::Whole, Depth, 3},
    {"tag", "DecorationBubbleOffset", Form::Whole, Depth, 3},
    {"tag", "BloodColor", Form::Real, {0, 1}, 3},  // red, green and blue
    {"tag", "ColorRemap", Form::Real, {0, 1}, 3},
    {"tag", "ExtraBone1Offset", Form::Real, Depth, 3},
    {"tag", "ExtraBone1Rotation", Form::Real, {-360, 360}, 3},  // degrees about each axis
    {"tag", "StorePrice", Form::Cost, Amount, 1, ';'},
    {"property", "Cost", Form::Cost, Amount},
    {"property", "Duration", Form::Duration, {1, LongestWait}},
    {"ability", "Cost", Form::Cost, Amount},
    {"ability", "Stamina", Form::Whole, {0, 100}},
    {"quest", "Rewards", Form::Cost, Amount},
};

bool Matches(std::string_view pattern, std::string_view name) {
    const std::size_t star = pattern.find('*');
    if (star == pattern.npos) return pattern == name;
    return name.size() >= pattern.size() - 1 && name.starts_with(pattern.substr(0, star)) &&
           name.ends_with(pattern.substr(star + 1));
}

void CheckPiece(const DataNumber& number, std::string_view name, std::string_view piece) {
    const std::optional<double> value = ReadDataNumber(piece);
    if (!value) throw engine::Error("{} has \"{}\", which is not a number", name, piece);
    CheckNumber(name, *value, piece, number.Range);
    if (number.Kind == Form::Whole && !engine::TryParseInt(piece)) {
        throw engine::Error("{} is {}, not a whole number", name, engine::Trim(piece));
    }
}

void CheckCost(const DataNumber& number, std::string_view name, std::string_view cost) {
    for (const std::string& entry : engine::SplitNonEmpty(cost, number.Separator)) {
        const std::vector<std::string> fields = engine::Split(entry, ':');
        const std::optional<int> amount = fields.size() == 2 ? engine::TryParseInt(fields[1]) : std::nullopt;
        if (!amount) throw engine::Error("{} has \"{}\", which is not a cost such as \"Gold:10\"", name, entry);
        CheckNumber(name, *amount, fields[1], number.Range);
    }
}

void CheckValue(const DataNumber& number, std::string_view name, const std::string& text) {
    if (engine::Trim(text).empty()) return;
    switch (number.Kind) {
        case Form::Whole:
        case Form::Real: {
            const std::vector<std::string> pieces = engine::Split(text, ',');
            if (std::ssize(pieces) != number.Pieces) {
                throw engine::Error("{} is \"{}\", not {} number{} joined by commas", name, text, number.Pieces,
                                    number.Pieces == 1 ? "" : "s");
            }
            for (const std::string& piece : pieces) CheckPiece(number, name, piece);
            return;
        }
        case Form::Cost: return CheckCost(number, name, text);
        case Form::Duration: {
            // As a job reads it: a whole count and its unit.
            const std::string trimmed = engine::Trim(text);
            const std::size_t unit = std::string_view("smh").find(trimmed.back());
            const std::optional<int> count =
                engine::TryParseInt(std::string_view(trimmed).substr(0, trimmed.size() - 1));
            if (unit == std::string_view::npos || !count) {
                throw engine::Error("{} is \"{}\", not a duration such as \"30s\", \"10m\" or \"6h\"", name, text);
            }
            constexpr double Seconds[] = {1, 60, 60 * 60};
            return CheckNumber(name, *count * Seconds[unit], text, number.Range);
        }
    }
}

}  // namespace

bool RangesTag(std::string_view name) {
    return std::ranges::any_of(DataNumbers, [name](const DataNumber& number) {
        return number.Element == "tag" && Matches(number.Name, name);
    });
}

void CheckNumbersIn(const engine::XmlNode& node) {
    const std::string_view element = node.Name();
    const bool tag = element == "tag" || element == "noinherittag";
    if (!tag &&
        std::ranges::none_of(DataNumbers, [&](const DataNumber& number) { return number.Element == element; })) {
        return;
    }
    const std::string name = tag ? node.String("Name") : std::string();
    for (const DataNumber& number : DataNumbers) {
        if (number.Element != (tag ? "tag" : element) || (tag && !Matches(number.Name, name))) continue;
        try {
            if (tag) {
                const std::string value = node.String("Value");
                CheckValue(number, name, value == "[val]" ? node.Text() : value);
            } else if (const std::optional<std::string> value = node.Attribute(number.Name)) {
                CheckValue(number, number.Name, *value);
            }
        } catch (const engine::Error& error) {
            node.Fail(error.what());
        }
    }
}

}  // namespace QuillonAdventures
