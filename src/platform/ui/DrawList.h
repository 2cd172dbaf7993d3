#pragma once
// What to draw this frame, for any backend: textured, coloured triangles in window pixels
// (origin at the top left, y down), split into commands by texture and clip area, in drawing
// order. Consecutive triangles that share texture and clip area merge into one command.
// Built by UISystem::BuildDrawList and read by the backend, which draws each command with
// its texture (0: none, plain colour) inside its clip area, alpha-blended.
//
// DrawVertex has the layout of SDL_Vertex (position, colour bytes, texture coordinates), so
// a backend can hand the arrays to SDL_RenderGeometry as they are.
#include "../Vector.h"
#include "Sprite.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

struct DrawVertex {
    Vector2 position;     // window pixels
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    Vector2 uv;           // texture fractions, v = 0 at the top row
};
static_assert(sizeof(DrawVertex) == 20, "DrawVertex must keep the layout of SDL_Vertex");

// A pixel rectangle of the window; outside it nothing of the command shows.
struct ClipRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool enabled = false; // false: the whole window
    bool operator==(const ClipRect&) const = default;
};

struct DrawCommand {
    TextureId texture = 0;
    ClipRect clip;
    int firstIndex = 0; // into indices()
    int indexCount = 0; // a multiple of 3
};

class DrawList {
public:
    void Clear();

    // Appends triangles; `indices` count from the first of `vertices`.
    void AddTriangles(TextureId texture, const ClipRect& clip, std::span<const DrawVertex> vertices,
                      std::span<const int> indices);
    // Appends a quad from four corners given in order around it (two triangles 0-1-2, 0-2-3).
    void AddQuad(TextureId texture, const ClipRect& clip, const DrawVertex (&corners)[4]);

    const std::vector<DrawVertex>& vertices() const { return m_Vertices; }
    const std::vector<int>& indices() const { return m_Indices; }
    const std::vector<DrawCommand>& commands() const { return m_Commands; }
    std::size_t TriangleCount() const { return m_Indices.size() / 3; }
    bool Empty() const { return m_Commands.empty(); }

    // The colour to clear the window with first (the main camera's background).
    Color clearColor{0.0f, 0.0f, 0.0f, 1.0f};

private:
    std::vector<DrawVertex> m_Vertices;
    std::vector<int> m_Indices;
    std::vector<DrawCommand> m_Commands;
};

} // namespace Engine
