#pragma once
// A per-item key of the saved state ("B" + id + "SPWN"), as the table of saved keys declares
// it: its row, the key of one item (called with the item's id), and reads and writes of one
// item's value through the current runtime's preference store, typed as the table says
// (T: std::int32_t or float). A missing key reads as the row's default. A constant: the
// handles live in SavedKeys for as long as the program runs.
#include "foundation/SavedKey.h"
#include "platform/PlayerPrefs.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

template <typename T>
class ItemKey {
public:
    constexpr ItemKey(std::string_view prefix, std::string_view suffix, float fallback, SavedKey::e_RunReset runReset,
                      SavedKey::e_Missing missing = SavedKey::e_Missing::Default, bool gameOwn = false)
        : m_Row{prefix, suffix, true, SavedKey::TypeFor<T>(), fallback, missing, runReset, gameOwn}
    {
    }

    // The key of item `id`: prefix + id + suffix.
    std::string operator()(std::size_t id) const { return m_Row.Name(id); }
    constexpr const SavedKey& row() const { return m_Row; }

    T Default() const
        requires std::is_arithmetic_v<T>
    {
        return static_cast<T>(m_Row.Default);
    }

    T Get(std::size_t id) const
        requires std::is_arithmetic_v<T>
    {
        if constexpr (std::is_same_v<T, float>)
            return Engine::PlayerPrefs::GetFloat((*this)(id), Default());
        else
            return Engine::PlayerPrefs::GetInt((*this)(id), Default());
    }

    // Only a value of the key's own type: a float kept under an int key will not compile.
    template <typename V>
        requires std::is_arithmetic_v<T> && std::is_same_v<V, T>
    void Set(std::size_t id, V value) const
    {
        if constexpr (std::is_same_v<T, float>)
            Engine::PlayerPrefs::SetFloat((*this)(id), value);
        else
            Engine::PlayerPrefs::SetInt((*this)(id), value);
    }

private:
    SavedKey m_Row;
};
