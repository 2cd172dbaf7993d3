/*
 * Compares a texture's revision in the registry with the one last recorded for the backend and
 * answers what has to be sent. The new revision is recorded before anything is sent, so a failed
 * send has to be reported through Forget. All textures share one region list, so it must be used
 * before the next Check.
 */
#include "TextureUploads.h"

#include <algorithm>

namespace Engine {

TextureUploads::Need TextureUploads::Check(const TextureRegistry& registry, TextureId id)
{
    const TextureRegistry::Texture* texture = registry.Get(id);
    if (texture == nullptr || texture->rgba.empty())
        return Need::Nothing;
    auto [held, isNew] = m_Held.try_emplace(id, texture->revision);
    if (!isNew && held->second == texture->revision)
        return Need::Nothing;
    const std::uint32_t sent = held->second;
    held->second = texture->revision;
    m_Regions.clear();
    if (!isNew && registry.RegionsSince(id, sent, &m_Regions)) {
        if (m_Regions.size() > MostRegions) {
            TextureRegistry::Region box = m_Regions.front();
            for (const TextureRegistry::Region& r : m_Regions) {
                // Both far edges are taken before the origin moves: joining {0,0,4,4} with
                // {10,2,2,2} gives {0,0,12,4}.
                const int x1 = std::max(box.x + box.width, r.x + r.width);
                const int y1 = std::max(box.y + box.height, r.y + r.height);
                box.x = std::min(box.x, r.x);
                box.y = std::min(box.y, r.y);
                box.width = x1 - box.x;
                box.height = y1 - box.y;
            }
            m_Regions.assign(1, box);
        }
        m_Counts.regions += m_Regions.size();
        return Need::Regions;
    }
    ++m_Counts.whole;
    if (!isNew)
        ++m_Counts.wholeAgain;
    return Need::Whole;
}

} // namespace Engine
