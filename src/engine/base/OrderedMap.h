#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace engine {

// A table by name that is walked in insertion order: `for (auto& [key, value] : map)`.
// As with a vector, adding or removing invalidates pointers to values; walk Values() if the loop may do either.
template <class Value>
class OrderedMap {
public:
    using Entry = std::pair<std::string, Value>;

    Value* Find(std::string_view key) {
        const std::size_t index = IndexOf(key);
        return index < entries_.size() ? &entries_[index].second : nullptr;
    }
    const Value* Find(std::string_view key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    // Throws when the key is absent.
    Value& At(std::string_view key) {
        if (Value* value = Find(key)) return *value;
        throw Error("No entry named \"{}\"", key);
    }
    const Value& At(std::string_view key) const { return const_cast<OrderedMap*>(this)->At(key); }

    Value Get(std::string_view key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    // Throws when the key is taken.
    Value& Add(std::string_view key, Value value) {
        if (Contains(key)) throw Error("There is already an entry named \"{}\"", key);
        return Append(key, std::move(value));
    }

    // Replaces the entry of that name, first handing its old value to `retire`; the new one goes last.
    template <class Retire>
    Value& Replace(std::string_view key, Value value, Retire&& retire) {
        const std::size_t index = IndexOf(key);
        if (index < entries_.size()) {
            Value old = std::move(entries_[index].second);
            entries_.erase(entries_.begin() + index);
            Reindex();
            retire(std::move(old));
        }
        return Append(key, std::move(value));
    }

    // Adds a default value when the key is absent.
    Value& operator[](std::string_view key) {
        Value* value = Find(key);
        return value ? *value : Append(key, Value{});
    }

    bool Remove(std::string_view key) {
        const std::size_t index = IndexOf(key);
        if (index == entries_.size()) return false;
        entries_.erase(entries_.begin() + index);
        Reindex();
        return true;
    }

    void Clear() {
        entries_.clear();
        index_.clear();
    }

    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        keys.reserve(size());
        for (const Entry& entry : entries_) keys.push_back(entry.first);
        return keys;
    }
    std::vector<Value> Values() const {
        std::vector<Value> values;
        values.reserve(size());
        for (const Entry& entry : entries_) values.push_back(entry.second);
        return values;
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    // Most tables are tiny, and searching those beats hashing.
    static constexpr std::size_t LargestUnindexed = 12;

    std::size_t IndexOf(std::string_view key) const {
        if (!index_.empty()) {
            const auto found = index_.find(key);
            return found == index_.end() ? entries_.size() : found->second;
        }
        std::size_t index = 0;
        while (index < entries_.size() && entries_[index].first != key) ++index;
        return index;
    }

    Value& Append(std::string_view key, Value value) {
        entries_.emplace_back(std::string(key), std::move(value));
        if (index_.empty()) {
            if (entries_.size() > LargestUnindexed) Reindex();
        } else {
            index_.emplace(entries_.back().first, entries_.size() - 1);
        }
        return entries_.back().second;
    }

    void Reindex() {
        index_.clear();
        if (entries_.size() <= LargestUnindexed) return;
        for (std::size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
    }

    std::vector<Entry> entries_;
    StringMap<std::size_t> index_;
};

}  // namespace engine
