#pragma once
// What to draw this frame, for any backend: textured, coloured triangles in window pixels
// (origin at the top left, y down), split into commands by texture and clip area, in drawing
// order. Triangles join the latest command of their texture and clip area when nothing drawn
// after that command overlaps them (a conservative test on boxes around each piece), so the
// picture is the same as when everything went out in order, with far fewer commands: the
// coin icons and the digits of a crowd of floating texts each draw as one.
// Built by UISystem::BuildDrawList and read by the backend, which draws each command with
// its texture (0: none, plain colour) inside its clip area, alpha-blended.
//
// With the registry of its textures (UseTextures), triangles of a picture packed on an atlas
// page are drawn from the page, their texture coordinates carried onto it: a frame's pictures
// batch as one texture.
//
// DrawVertex has the layout of SDL_Vertex (position, colour bytes, texture coordinates), so
// a backend can hand the arrays to SDL_RenderGeometry as they are.
#include "../Vector.h"
#include "Rect.h"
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

class TextureRegistry;

class DrawList {
public:
    // How many of the boxes of the commands drawn after it a piece is tested against before
    // it goes out in a command of its own.
    static constexpr int MostOverlapTests = 64;
    // Boxes a command keeps of its pieces; more are joined in pairs into larger ones.
    static constexpr std::size_t MostBoxes = 32;

    void Clear();
    // The registry whose atlas pages the textures are drawn from (null: each texture itself).
    // Kept across Clear.
    void UseTextures(const TextureRegistry* registry) { m_Registry = registry; }

    // Appends triangles; `indices` count from the first of `vertices`.
    void AddTriangles(TextureId texture, const ClipRect& clip, std::span<const DrawVertex> vertices,
                      std::span<const int> indices);
    // Appends a quad from four corners given in order around it (two triangles 0-1-2, 0-2-3).
    void AddQuad(TextureId texture, const ClipRect& clip, const DrawVertex (&corners)[4]);
    // A buffer the painters of a frame share for the vertices they are about to add (one
    // buffer for the whole list instead of one per painter); its contents are theirs.
    std::vector<DrawVertex>& scratch() { return m_Scratch; }

    const std::vector<DrawVertex>& vertices() const { return m_Vertices; }
    const std::vector<int>& indices() const;
    const std::vector<DrawCommand>& commands() const;
    std::size_t TriangleCount() const { return m_IndexCount / 3; }
    bool Empty() const { return m_Used == 0; }

    // The colour to clear the window with first (the main camera's background).
    Color clearColor{0.0f, 0.0f, 0.0f, 1.0f};

private:
    struct Batch {
        TextureId texture = 0;
        ClipRect clip;
        std::vector<int> indices;
        std::vector<Rect> boxes; // around its pieces, window pixels
        Rect bounds;
    };
    // The batch the piece may join, or m_Used for a new one.
    std::size_t Target(TextureId texture, const ClipRect& clip, const Rect& box) const;
    void Flatten() const;

    const TextureRegistry* m_Registry = nullptr;
    std::vector<DrawVertex> m_Vertices;
    std::vector<DrawVertex> m_Scratch;
    std::vector<Batch> m_Batches; // the first m_Used are this frame's; the rest keep their memory
    std::size_t m_Used = 0;
    std::size_t m_IndexCount = 0;
    mutable std::vector<int> m_Indices;
    mutable std::vector<DrawCommand> m_Commands;
    mutable bool m_Flat = true;
};

} // namespace Engine
