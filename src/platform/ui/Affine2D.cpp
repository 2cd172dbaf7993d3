/*
 * Builds, combines and inverts the 2D maps that place widgets, stored as two column vectors, (a,
 * b) and (c, d), and an offset.
 */
#include "Affine2D.h"

#include <cmath>

namespace Engine {

Affine2D Affine2D::Translation(Vector2 t)
{
    Affine2D m;
    m.tx = t.x;
    m.ty = t.y;
    return m;
}

Affine2D Affine2D::Scale(Vector2 s)
{
    Affine2D m;
    m.a = s.x;
    m.d = s.y;
    return m;
}

// The columns are the turned and scaled axes: 90 degrees with scale (2, 3) sends (1, 0) to (0, 2)
// before the move.
Affine2D Affine2D::TRS(Vector2 position, float degrees, Vector2 scale)
{
    const float r = degrees * Mathf::Deg2Rad;
    const float cs = degrees == 0.0f ? 1.0f : std::cos(r);
    const float sn = degrees == 0.0f ? 0.0f : std::sin(r);
    Affine2D m;
    m.a = cs * scale.x;
    m.b = sn * scale.x;
    m.c = -sn * scale.y;
    m.d = cs * scale.y;
    m.tx = position.x;
    m.ty = position.y;
    return m;
}

Affine2D Affine2D::operator*(const Affine2D& o) const
{
    Affine2D m;
    m.a = a * o.a + c * o.b;
    m.b = b * o.a + d * o.b;
    m.c = a * o.c + c * o.d;
    m.d = b * o.c + d * o.d;
    m.tx = a * o.tx + c * o.ty + tx;
    m.ty = b * o.tx + d * o.ty + ty;
    return m;
}

// The offset uses the already inverted linear part, so m.a to m.d must be set first.
Affine2D Affine2D::Inverse() const
{
    const float det = Determinant();
    if (std::fabs(det) < 1e-12f)
        return Identity();
    const float inv = 1.0f / det;
    Affine2D m;
    m.a = d * inv;
    m.b = -b * inv;
    m.c = -c * inv;
    m.d = a * inv;
    m.tx = -(m.a * tx + m.c * ty);
    m.ty = -(m.b * tx + m.d * ty);
    return m;
}

// Scale (4, 9) gives 6; the absolute value keeps mirrored maps valid.
float Affine2D::UniformScale() const { return std::sqrt(std::fabs(Determinant())); }

} // namespace Engine
