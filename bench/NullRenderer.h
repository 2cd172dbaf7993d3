#pragma once
// The renderer of the frame benchmarks that draws nothing: it keeps a frame's commands and
// checks what their textures would need uploaded, so a benchmark measures the game's own
// part of a drawn frame.
#include "platform/ui/DrawList.h"
#include "platform/ui/TextureRegistry.h"
#include "platform/ui/TextureUploads.h"

#include <cstddef>
#include <vector>

namespace BenchGame {

// Draws nothing: keeps the frame's commands and what their textures would need uploaded.
class NullRenderer {
public:
    void Draw(const Engine::DrawList& list)
    {
        m_Commands.assign(list.commands().begin(), list.commands().end());
        for (const Engine::DrawCommand& command : m_Commands)
            if (command.texture != 0)
                m_Uploads.Check(Engine::TextureRegistry::Shared(), command.texture);
        m_Vertices += list.vertices().size();
    }
    std::size_t DrawCallsLastFrame() const { return m_Commands.size(); }
    const Engine::TextureUploads& uploads() const { return m_Uploads; }

private:
    std::vector<Engine::DrawCommand> m_Commands;
    Engine::TextureUploads m_Uploads;
    std::size_t m_Vertices = 0;
};

} // namespace BenchGame
