#include "foundation/SavedKey.h"

std::string SavedKey::Name(std::size_t id) const
{
    if (!PerItem)
        return std::string(Prefix);
    std::string name(Prefix);
    name += std::to_string(id);
    name += Suffix;
    return name;
}

bool SavedKey::Matches(std::string_view key) const
{
    if (!PerItem)
        return key == Prefix;
    if (key.size() <= Prefix.size() + Suffix.size() || !key.starts_with(Prefix) || !key.ends_with(Suffix))
        return false;
    const std::string_view id = key.substr(Prefix.size(), key.size() - Prefix.size() - Suffix.size());
    if (id.size() > 1 && id.front() == '0')
        return false;
    for (const char c : id)
        if (c < '0' || c > '9')
            return false;
    return true;
}

bool SavedKey::DeletedByRunReset(bool isPrestigeReset) const
{
    switch (RunReset) {
    case e_RunReset::Deleted: return true;
    case e_RunReset::DeletedWithFlag: return isPrestigeReset;
    case e_RunReset::Kept: return false;
    }
    return false;
}
