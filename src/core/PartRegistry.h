#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/ClassName.h"
#include "core/DataNumbers.h"
#include "core/Prelude.h"
#include "core/rules/Dice.h"

namespace QuillonAdventures {

class IPart;

// A value of a part that blueprints may set by name.
struct PartSetting {
    std::string Name;
    // Throws when the text is of the wrong form or, for a number, out of its range.
    std::function<void(IPart&, std::string_view text)> Write;
    std::function<void(const IPart& from, IPart& to)> Copy;  // for fields only
    // Throws as Write would, with no part to write to, an error that names the setting.
    std::function<void(std::string_view text)> Read;
};

// What the factory knows about one part class.
struct PartInfo {
    std::string Name;
    IPart* (*Make)() = nullptr;
    std::string (*GetText)() = nullptr;       // the item description of an equipment mod, when it has one
    void (*FinalizeBuild)(IPart&) = nullptr;  // for a class with a FinalizeBuild(), run once its actor has it
    std::vector<PartSetting> Fields;          // written first
    std::vector<PartSetting> Properties;      // written through their setters, after every field
};

// Blueprint text as a value. Each throws when the text is of the wrong form.
void ReadSetting(std::string_view text, bool& value);
void ReadSetting(std::string_view text, short& value);
void ReadSetting(std::string_view text, int& value);
void ReadSetting(std::string_view text, float& value);
void ReadSetting(std::string_view text, double& value);
void ReadSetting(std::string_view text, std::string& value);

// Handed to a part's static Describe, which lists the part's settings:
//
//     static void Describe(PartType<Bomb>& type) { type.Field("Fuse", &Bomb::Fuse, {0, 20}).Dice("Damage",
//     &Bomb::Damage); }
//
// A number is held to the range given with it, or else to the one of its type (DataNumbers.h).
template <class T>
class PartType {
public:
    explicit PartType(PartInfo& info) : info_(info) {}

    template <class Value, class Owner>
    PartType& Field(std::string_view name, Value Owner::*field, NumberRange range = DefaultRange<Value>()) {
        const auto write = [field, range, name = std::string(name)](IPart& part, std::string_view text) {
            Value value{};
            ReadAs(name, range, text, value);
            static_cast<T&>(part).*field = std::move(value);
        };
        const auto copy = [field](const IPart& from, IPart& to) {
            static_cast<T&>(to).*field = static_cast<const T&>(from).*field;
        };
        info_.Fields.push_back({std::string(name), write, copy, Reader<Value>(name, range)});
        return *this;
    }

    // A dice string, such as "2-4" or "1d3+1", refused where the data is read rather than at its first roll, as is
    // one that can roll more than `most`.
    template <class Owner>
    PartType& Dice(std::string_view name, std::string Owner::*field, int most = LargestDataNumber) {
        Field(name, field);
        const auto check = [name = std::string(name), most](std::string_view text) { CheckDice(name, text, most); };
        info_.Fields.back().Read = check;
        info_.Fields.back().Write = [field, check](IPart& part, std::string_view text) {
            check(text);
            static_cast<T&>(part).*field = text;
        };
        return *this;
    }

    // A text that is one of `options`, refused where the data is read, naming them all.
    template <class Owner, std::size_t Count>
    PartType& Choice(std::string_view name, std::string Owner::*field, const std::string_view (&options)[Count]) {
        Field(name, field);
        const auto check = [name = std::string(name), &options](std::string_view text) {
            if (std::ranges::count(options, text) > 0) return;
            std::string all;
            for (const std::string_view option : options) all += (all.empty() ? "" : ", ") + std::string(option);
            throw engine::Error("{} is \"{}\", not one of {}", name, text, all);
        };
        info_.Fields.back().Read = check;
        info_.Fields.back().Write = [field, check](IPart& part, std::string_view text) {
            check(text);
            static_cast<T&>(part).*field = text;
        };
        return *this;
    }

    template <class Value, class Owner>
    PartType& Property(std::string_view name, void (Owner::*setter)(Value), NumberRange range = DefaultRange<Value>()) {
        using Plain = std::remove_cvref_t<Value>;
        using Read = std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain>;
        const auto write = [setter, range, name = std::string(name)](IPart& part, std::string_view text) {
            Read value{};
            ReadAs(name, range, text, value);
            (static_cast<T&>(part).*setter)(value);
        };
        info_.Properties.push_back({std::string(name), write, nullptr, Reader<Read>(name, range)});
        return *this;
    }

    // A setting of its own form, whose setter throws for text of any other: `check` throws as the setter would.
    template <class Owner>
    PartType& Property(std::string_view name, void (Owner::*setter)(const std::string&),
                       void (*check)(std::string_view text)) {
        Property(name, setter);
        info_.Properties.back().Read = [name = std::string(name), check](std::string_view text) {
            try {
                check(text);
            } catch (const engine::Error& error) {
                throw engine::Error("{}: {}", name, error.what());
            }
        };
        return *this;
    }

    // Takes over the settings of a base class. A part without a Describe of its own gets them unasked.
    template <class Base>
    PartType& Inherit() {
        if constexpr (requires { Base::Describe(*this); }) {
            Base::Describe(*this);
        } else if constexpr (requires { &Base::Describe; }) {
            DescribeAs(&Base::Describe);
        }
        return *this;
    }

private:
    // Reads a setting's text as the part does; an error names the setting.
    template <class Value>
    static void ReadAs(const std::string& name, NumberRange range, std::string_view text, Value& value) {
        try {
            ReadSetting(text, value);
        } catch (const engine::Error& error) {
            throw engine::Error("{}: {}", name, error.what());
        }
        if constexpr (std::is_arithmetic_v<Value> && !std::is_same_v<Value, bool>) {
            CheckNumber(name, static_cast<double>(value), text, range);
        }
    }

    // Reads a setting's text as the part would, to find what it cannot take, and keeps nothing.
    template <class Value>
    static std::function<void(std::string_view)> Reader(std::string_view name, NumberRange range) {
        return [name = std::string(name), range](std::string_view text) {
            Value value{};
            ReadAs(name, range, text, value);
        };
    }

    template <class Base>
    void DescribeAs(void (*describe)(PartType<Base>&)) {
        PartType<Base> base(info_);
        describe(base);
    }

    PartInfo& info_;
};

// Every part class that can be made by name.
class PartRegistry {
public:
    using Table = std::map<std::string, PartInfo, std::less<>>;

    static const Table& All() { return Entries(); }
    // By the class name alone, or with the namespace as "QuillonAdventures.Parts.Combat".
    static const PartInfo* Find(std::string_view name);

    // As Find, but an unknown name is logged as an error.
    static const PartInfo* Require(std::string_view name);

    template <class T>
    static bool Add() {
        PartInfo& info = Entries()[ClassName<T>()];
        info.Name = ClassName<T>();
        info.Make = []() -> IPart* { return Make<T>(); };
        if constexpr (requires { T::GetText(); }) info.GetText = [] { return std::string(T::GetText()); };
        if constexpr (requires(T & part) { part.FinalizeBuild(); }) {
            info.FinalizeBuild = [](IPart& part) { static_cast<T&>(part).FinalizeBuild(); };
        }
        PartType<T>(info).template Inherit<T>();
        return true;
    }

private:
    static Table& Entries();
};

}  // namespace QuillonAdventures

// Makes a part known to blueprints by its class name. Write it once, in the part's .cpp file.
#define REGISTER_PART(Class) \
    [[maybe_unused]] static const bool Class##IsRegistered = ::QuillonAdventures::PartRegistry::Add<Class>()
