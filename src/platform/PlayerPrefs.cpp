/*
 * Forwards static preference calls to the store of whichever runtime is current. The store is
 * looked up anew on every call and not kept, so a change of runtime needs no notice here. Only
 * GetFloat adds a check of its own to what the store returns.
 */
#include "PlayerPrefs.h"

#include "Runtime.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace Engine {

namespace {
PrefStore* CurrentStore()
{
    Runtime* runtime = Runtime::Current();
    return runtime != nullptr ? &runtime->prefs() : nullptr;
}
} // namespace

// Setting a key replaces its value together with its type: after SetInt, a SetFloat on the same
// key makes GetInt return its default.
void PlayerPrefs::SetInt(std::string_view key, std::int32_t value)
{
    if (PrefStore* store = CurrentStore())
        store->SetInt(key, value);
}

void PlayerPrefs::SetFloat(std::string_view key, float value)
{
    if (PrefStore* store = CurrentStore())
        store->SetFloat(key, value);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value)
{
    if (PrefStore* store = CurrentStore())
        store->SetString(key, value);
}

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue)
{
    PrefStore* store = CurrentStore();
    return store != nullptr ? store->GetInt(key, defaultValue) : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue)
{
    PrefStore* store = CurrentStore();
    if (store == nullptr)
        return defaultValue;
    const float value = store->GetFloat(key, defaultValue);
    // Both NaN and the infinities fail this test. The stored value itself is left as it is, so
    // each later read logs again until the key is written or deleted.
    if (std::isfinite(value))
        return value;
    char shown[32];
    std::snprintf(shown, sizeof shown, "%g", static_cast<double>(defaultValue));
    // Current() needs no null check here, since a store was found through it above.
    Runtime::Current()->log().Error("The saved value " + std::string(key) + " is " +
                                    (std::isnan(value) ? "not a number" : value > 0 ? "infinite" : "minus infinite") +
                                    "; it reads as " + shown + ".");
    return defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue)
{
    PrefStore* store = CurrentStore();
    return store != nullptr ? store->GetString(key, defaultValue) : std::string(defaultValue);
}

// Looks at the key alone, whatever its type, so it can be true while a getter of another type
// returns its default.
bool PlayerPrefs::HasKey(std::string_view key)
{
    PrefStore* store = CurrentStore();
    return store != nullptr && store->HasKey(key);
}

void PlayerPrefs::DeleteKey(std::string_view key)
{
    if (PrefStore* store = CurrentStore())
        store->DeleteKey(key);
}

// The store empties its memory at once and marks the table for clearing. Its next flush clears the
// table before writing, so values set after this call survive.
void PlayerPrefs::DeleteAll()
{
    if (PrefStore* store = CurrentStore())
        store->DeleteAll();
}

} // namespace Engine
