#pragma once
// Draws one object's meshes into the draw list: carries local points to window pixels,
// multiplies colours by the inherited opacity (group fades) and turns them into bytes, and
// tags the triangles with the texture and the clip area. Made by the UISystem for every
// widget and world sprite it draws.
#include "Affine2D.h"
#include "DrawList.h"
#include "Mesh.h"

namespace Engine {

class Painter {
public:
    Painter(DrawList& list, const Affine2D& localToWindow, const ClipRect& clip, float alpha);

    void Draw(TextureId texture, const Mesh& mesh, Color color);
    // Window pixels per local unit (what text rasterizes at).
    float pixelScale() const { return m_PixelScale; }
    const Affine2D& localToWindow() const { return m_Matrix; }
    float alpha() const { return m_Alpha; }

    static std::uint8_t ToByte(float channel);

private:
    DrawList& m_List;
    Affine2D m_Matrix;
    ClipRect m_Clip;
    float m_Alpha;
    float m_PixelScale;
};

} // namespace Engine
