#pragma once
// A fixed key of the saved state ("MB", "Level"), as the table of saved keys declares it:
// its row, and reads and writes of its value through the current runtime's preference store,
// typed as the table says (T: std::int32_t, float, std::string, or void for a key that only
// the run reset deletes). A missing key reads as the row's default. A constant: the handles
// live in SavedKeys for as long as the program runs.
#include "foundation/SavedKey.h"
#include "platform/PlayerPrefs.h"

#include <string_view>
#include <type_traits>

template <typename T>
class FixedKey {
public:
    constexpr FixedKey(std::string_view key, float fallback, SavedKey::e_RunReset runReset,
                       SavedKey::e_Missing missing = SavedKey::e_Missing::Default, bool gameOwn = false)
        : m_Row{key, {}, false, SavedKey::TypeFor<T>(), fallback, missing, runReset, gameOwn}
    {
    }

    constexpr std::string_view name() const { return m_Row.Prefix; }
    constexpr const SavedKey& row() const { return m_Row; }

    T Default() const
        requires std::is_arithmetic_v<T>
    {
        return static_cast<T>(m_Row.Default);
    }

    T Get() const
        requires std::is_arithmetic_v<T>
    {
        if constexpr (std::is_same_v<T, float>)
            return Engine::PlayerPrefs::GetFloat(name(), Default());
        else
            return Engine::PlayerPrefs::GetInt(name(), Default());
    }

    // Only a value of the key's own type: a float kept under an int key will not compile.
    template <typename V>
        requires std::is_arithmetic_v<T> && std::is_same_v<V, T>
    void Set(V value) const
    {
        if constexpr (std::is_same_v<T, float>)
            Engine::PlayerPrefs::SetFloat(name(), value);
        else
            Engine::PlayerPrefs::SetInt(name(), value);
    }

private:
    SavedKey m_Row;
};
