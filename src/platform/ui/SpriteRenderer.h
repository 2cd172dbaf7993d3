#pragma once
// A sprite in the play field: drawn centred on its object, `size` world units wide and high
// (before the transform's scale and rotation), tinted by its colour. Balls, blocks and
// effects use it. A whole picture with smaller versions (TextureRegistry) is drawn from the
// one nearest the pixels it covers.
#include "Mesh.h"
#include "Sprite.h"
#include "WorldRenderer.h"

namespace Engine {

class SpriteRenderer : public WorldRenderer {
public:
    const Sprite& sprite() const { return m_Sprite; }
    void SetSprite(const Sprite& sprite) { m_Sprite = sprite; }
    Color color() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    Vector2 size() const { return m_Size; }
    void SetSize(Vector2 size) { m_Size = size; }
    bool flipX() const { return m_FlipX; }
    void SetFlipX(bool flip) { m_FlipX = flip; }
    // A decorative glow: not drawn at the lowest visual quality.
    bool isGlow() const { return m_Glow; }
    void SetGlow(bool glow) { m_Glow = glow; }

    void Draw(DrawList& list, const Affine2D& worldToWindow) override;

private:
    Sprite m_Sprite;
    Color m_Color = Color::White();
    Vector2 m_Size{1.0f, 1.0f};
    bool m_FlipX = false;
    bool m_Glow = false;
    Mesh m_Mesh;
};

} // namespace Engine
