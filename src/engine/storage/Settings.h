#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

// The device's stored settings: integers and strings by key. Every change is written at once.
namespace engine::Settings {

// A key that the game keeps, with the values it takes. A key that ends in '*' stands for every key that begins
// with the rest of it.
struct Known {
    enum class Kind { Int, String };

    std::string Key;
    Kind Type = Kind::Int;
    int Least = std::numeric_limits<int>::min();
    int Most = std::numeric_limits<int>::max();
    std::size_t Longest = 64;                        // bytes of a string
    bool (*Takes)(std::string_view text) = nullptr;  // of a string, whether the game can use it
};

// From then on only these keys are kept, each with a value of its kind and range: the rest of the file is dropped
// with one warning naming it, and is never written back. Until it is called, any integer or short string is kept.
void Know(std::vector<Known> keys);

bool Has(std::string_view key);
// A key that is absent, or holds the other kind of value, gives the fallback.
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
// A key that is not known, or a value out of its range, is refused with a warning, and the answer is false.
bool SetInt(std::string_view key, int value);
bool SetString(std::string_view key, std::string_view value);
void Remove(std::string_view key);

// Whether the file held the key when it was read, with a value that the game cannot take and dropped: a value that is
// wrong, where an absent one is merely new.
bool Dropped(std::string_view key);

// Forgets what was read; the file in the save folder is read again on the next use. A file that cannot be read gives
// the defaults and a warning, and is kept beside them with ".damaged" added to its name, replacing an older copy.
void Load();

}  // namespace engine::Settings
