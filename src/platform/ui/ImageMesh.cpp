/*
 * Builds the triangles of an image that is drawn whole, cut in nine by its borders, or filled in
 * part. Positions have y up while v0 belongs to the top edge and v1 to the bottom, so the builders
 * pair the lowest y with v1. They append to the mesh they are given and leave clearing to the
 * caller. Simple is also the fallback when slicing or filling does not apply.
 */
#include "ImageMesh.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// A point of the rect and its texture coordinates, from fractions of the rect (y up).
MeshVertex At(const Rect& rect, const Sprite& s, float fx, float fy)
{
    MeshVertex v;
    v.position = rect.PointAt({fx, fy});
    // With v0 0.2 and v1 0.6, fy 0.25 gives v 0.5, a quarter of the way up from the bottom edge.
    v.uv = {s.u0 + (s.u1 - s.u0) * fx, s.v1 + (s.v0 - s.v1) * fy};
    return v;
}

void SubRect(Mesh& out, const Rect& rect, const Sprite& s, float fx0, float fy0, float fx1, float fy1)
{
    // Position and texture are cut by the same fractions, so a partial fill crops the picture
    // instead of squeezing it.
    out.AddQuad(At(rect, s, fx0, fy0), At(rect, s, fx1, fy0), At(rect, s, fx1, fy1), At(rect, s, fx0, fy1));
}

// The point where a ray from the centre, `turn` of a full circle clockwise from the top,
// leaves the square [-1, 1]^2.
Vector2 SquareEdge(float turn)
{
    const float a = turn * 2.0f * Mathf::PI;
    const Vector2 d{std::sin(a), std::cos(a)};
    // Sine and cosine are never both near zero, so the division holds. Turn 0.125 gives the corner
    // (1, 1) and turn 0.25 the middle of the right side, (1, 0).
    const float m = std::max(std::fabs(d.x), std::fabs(d.y));
    return {d.x / m, d.y / m};
}
} // namespace

void ImageMesh::Simple(Mesh& out, const Rect& rect, const Sprite& sprite)
{
    SubRect(out, rect, sprite, 0.0f, 0.0f, 1.0f, 1.0f);
}

void ImageMesh::Sliced(Mesh& out, const Rect& rect, const Sprite& sprite, float unitsPerPixel)
{
    if (!sprite.HasBorder() || sprite.width <= 0.0f || sprite.height <= 0.0f || rect.width <= 0.0f ||
        rect.height <= 0.0f) {
        Simple(out, rect, sprite);
        return;
    }
    float l = sprite.borderLeft * unitsPerPixel, r = sprite.borderRight * unitsPerPixel;
    float b = sprite.borderBottom * unitsPerPixel, t = sprite.borderTop * unitsPerPixel;
    // Opposite borders that do not fit shrink by one factor, so they meet instead of crossing: 30
    // and 10 in a width of 20 become 15 and 5.
    if (l + r > rect.width) {
        const float k = rect.width / (l + r);
        l *= k;
        r *= k;
    }
    if (b + t > rect.height) {
        const float k = rect.height / (b + t);
        b *= k;
        t *= k;
    }
    const float xs[4] = {rect.xMin(), rect.xMin() + l, rect.xMax() - r, rect.xMax()};
    const float ys[4] = {rect.yMin(), rect.yMin() + b, rect.yMax() - t, rect.yMax()};
    const float du = sprite.u1 - sprite.u0, dv = sprite.v1 - sprite.v0;
    // The texture cuts use the border in sprite pixels, not the scaled one, so a shrunken corner
    // still shows its whole picture. A border of 16 in a sprite 64 wide cuts at a quarter of du.
    const float us[4] = {sprite.u0, sprite.u0 + du * sprite.borderLeft / sprite.width,
                         sprite.u1 - du * sprite.borderRight / sprite.width, sprite.u1};
    const float vs[4] = {sprite.v1, sprite.v1 - dv * sprite.borderBottom / sprite.height,
                         sprite.v0 + dv * sprite.borderTop / sprite.height, sprite.v0};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // Skips cells without area, as with a border of zero or a middle squeezed out by the
            // shrinking above.
            if (xs[col + 1] - xs[col] <= 0.0f || ys[row + 1] - ys[row] <= 0.0f)
                continue;
            auto corner = [&](int c, int r2) {
                MeshVertex v;
                v.position = {xs[c], ys[r2]};
                v.uv = {us[c], vs[r2]};
                return v;
            };
            out.AddQuad(corner(col, row), corner(col + 1, row), corner(col + 1, row + 1), corner(col, row + 1));
        }
}

void ImageMesh::Filled(Mesh& out, const Rect& rect, const Sprite& sprite, FillMethod method, float amount)
{
    amount = Mathf::Clamp01(amount);
    if (method == FillMethod::None || amount >= 1.0f) {
        Simple(out, rect, sprite);
        return;
    }
    if (amount <= 0.0f)
        return;
    if (method == FillMethod::Horizontal) {
        SubRect(out, rect, sprite, 0.0f, 0.0f, amount, 1.0f);
        return;
    }
    if (method == FillMethod::Vertical) {
        SubRect(out, rect, sprite, 0.0f, 0.0f, 1.0f, amount);
        return;
    }
    // Radial: a fan from the centre over the rect's outline, clockwise from the top.
    auto vertexAt = [&](Vector2 square) { return At(rect, sprite, (square.x + 1.0f) * 0.5f, (square.y + 1.0f) * 0.5f); };
    // The mesh may already hold vertices, so the fan's indices start from its own centre rather
    // than from 0.
    const int centre = static_cast<int>(out.vertices.size());
    out.vertices.push_back(vertexAt({0.0f, 0.0f}));
    out.vertices.push_back(vertexAt({0.0f, 1.0f}));
    // The rect's corners lie at these turns, whatever its shape, because the outline is walked on
    // the square. Each corner passed needs its own vertex, or the fan would cut straight across
    // it. Amount 0.5 passes two, giving centre, top, two corners and bottom: five vertices, three
    // triangles.
    for (float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        // An amount exactly on a corner stops here too, since the closing vertex below lands on
        // that corner.
        if (corner >= amount)
            break;
        out.vertices.push_back(vertexAt(SquareEdge(corner)));
    }
    out.vertices.push_back(vertexAt(SquareEdge(amount)));
    const int last = static_cast<int>(out.vertices.size()) - 1;
    for (int i = centre + 1; i < last; ++i) {
        out.indices.push_back(centre);
        out.indices.push_back(i);
        out.indices.push_back(i + 1);
    }
}

Rect ImageMesh::PreserveAspect(const Rect& rect, const Sprite& sprite)
{
    if (!sprite.HasPicture() || sprite.width <= 0.0f || sprite.height <= 0.0f || rect.height <= 0.0f)
        return rect;
    const float aspect = sprite.Aspect();
    // A rect wider than the sprite keeps its height and is centred sideways: 200 x 100 with aspect
    // 1.5 becomes 150 wide, moved by 25. Otherwise the width stays and the height shrinks: 100 x
    // 100 with aspect 2 becomes 50 high, also moved by 25.
    if (rect.width / rect.height > aspect) {
        const float w = rect.height * aspect;
        return {rect.x + (rect.width - w) * 0.5f, rect.y, w, rect.height};
    }
    const float h = rect.width / aspect;
    return {rect.x, rect.y + (rect.height - h) * 0.5f, rect.width, h};
}

} // namespace Engine
