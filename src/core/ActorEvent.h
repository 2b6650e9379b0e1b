#pragma once

#include <any>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace QuillonAdventures {

class Actor;
class Cell;
class Effect;
class IPart;

template <class T>
concept GameObject = std::is_convertible_v<T*, const Actor*> || std::is_convertible_v<T*, const Cell*> ||
    std::is_convertible_v<T*, const Effect*> || std::is_convertible_v<T*, const IPart*>;

// One parameter of an event. Game objects travel as pointers to their base class, whether they were given by pointer
// or by reference, and text travels as std::string; any other pointer keeps its exact type.
class EventValue {
public:
    EventValue(std::nullptr_t = nullptr) {}
    EventValue(Actor* actor) : value_(actor) {}
    EventValue(Cell* cell) : value_(cell) {}
    EventValue(Effect* effect) : value_(effect) {}
    EventValue(IPart* part) : value_(part) {}
    EventValue(Actor& actor) : value_(&actor) {}
    EventValue(Cell& cell) : value_(&cell) {}
    EventValue(Effect& effect) : value_(&effect) {}
    EventValue(IPart& part) : value_(&part) {}
    EventValue(const char* text) : value_(std::string(text)) {}
    EventValue(std::string_view text) : value_(std::string(text)) {}
    EventValue(std::string text) : value_(std::move(text)) {}

    template <class T>
    requires std::is_arithmetic_v<T> EventValue(T number) : value_(static_cast<double>(number)) {}

    // A pointer to anything else, such as a list for the handlers to fill.
    template <class T>
    requires(std::is_class_v<T> && !GameObject<T>) EventValue(T* pointer)
        : value_(std::in_place_type<std::any>, pointer) {}

    // Null reads as T{}. Throws std::bad_variant_access when the value is of another kind.
    template <class T>
    T As() const {
        if (std::holds_alternative<std::monostate>(value_)) return T{};
        if constexpr (std::is_arithmetic_v<T>) {
            return static_cast<T>(std::get<double>(value_));
        } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
            return std::get<std::string>(value_);
        } else if constexpr (std::is_convertible_v<T, const Actor*>) {
            return Narrow<T, Actor>();
        } else if constexpr (std::is_convertible_v<T, const Cell*>) {
            return Narrow<T, Cell>();
        } else if constexpr (std::is_convertible_v<T, const Effect*>) {
            return Narrow<T, Effect>();
        } else if constexpr (std::is_convertible_v<T, const IPart*>) {
            return Narrow<T, IPart>();
        } else {
            return std::any_cast<T>(std::get<std::any>(value_));
        }
    }

private:
    template <class T, class Base>
    T Narrow() const {
        if constexpr (std::is_convertible_v<Base*, T>) {
            return std::get<Base*>(value_);
        } else {
            return dynamic_cast<T>(std::get<Base*>(value_));
        }
    }

    std::variant<std::monostate, double, std::string, Actor*, Cell*, Effect*, IPart*, std::any> value_;
};

// A message for an actor's effects and parts. Handlers may change its parameters for the sender to read back:
//
//     ActorEvent hit("BeforeDealDamage", "Target", target, "Damage", 6);
//     attacker.FireEvent(hit);
//     const int damage = hit.GetIntParameter("Damage");
class ActorEvent {
public:
    std::string ID;
    bool bCancelled = false;
    bool bSilent = false;

    // An id followed by any number of name and value pairs.
    template <class... Pairs>
    explicit ActorEvent(std::string_view id, Pairs&&... parameters) : ID(id) {
        SetParameters(std::forward<Pairs>(parameters)...);
    }

    static ActorEvent New(std::string_view id) { return ActorEvent(id); }

    // The same id, flags and parameters. Values are shared, so objects in them are the same objects.
    ActorEvent Copy() const { return *this; }

    void SetParameter(std::string_view name, EventValue value);
    void AddParameter(std::string_view name, EventValue value) { SetParameter(name, std::move(value)); }
    bool HasParameter(std::string_view name) const { return Find(name) != nullptr; }

    // An absent parameter reads as null, zero, false or empty text.
    template <class T>
    T GetParameter(std::string_view name) const {
        const EventValue* value = Find(name);
        return value ? value->As<T>() : T{};
    }
    int GetIntParameter(std::string_view name) const;
    std::string GetStringParameter(std::string_view name) const;

private:
    void SetParameters() {}

    template <class Value, class... Rest>
    void SetParameters(std::string_view name, Value&& value, Rest&&... rest) {
        SetParameter(name, EventValue(std::forward<Value>(value)));
        SetParameters(std::forward<Rest>(rest)...);
    }

    const EventValue* Find(std::string_view name) const;

    std::vector<std::pair<std::string, EventValue>> parameters_;
};

}  // namespace QuillonAdventures
