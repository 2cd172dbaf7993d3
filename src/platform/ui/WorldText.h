#pragma once
// A text label shown in the play field rather than in the interface: it draws the
// TextLabel on its own object through the main camera, with the world renderers (a block's
// life count). The label keeps its own rect, alignment and font size, in text units of
// `textUnit` world units each, and follows its object's position, rotation and scale; an
// optional shadow is the same text drawn first, offset and in its own colour, so that light
// text reads on light pictures too.
//
// Lifecycle: added beside a TextLabel when a template is built; it finds the label at its
// first draw and keeps it. Draws nothing while the label is disabled.
#include "WorldRenderer.h"

namespace Engine {

class TextLabel;

class WorldText : public WorldRenderer {
public:
    float textUnit() const { return m_TextUnit; }
    void SetTextUnit(float worldUnits) { m_TextUnit = worldUnits > 0.0f ? worldUnits : m_TextUnit; }
    // A shadow `offset` text units away (x right, y up) in `color`; alpha 0 draws none.
    void SetShadow(Color color, Vector2 offset)
    {
        m_ShadowColor = color;
        m_ShadowOffset = offset;
    }

    void Draw(DrawList& list, const Affine2D& worldToWindow) override;

private:
    TextLabel* m_Label = nullptr;
    float m_TextUnit = 0.01f;
    Color m_ShadowColor{0.0f, 0.0f, 0.0f, 0.0f};
    Vector2 m_ShadowOffset{0.0f, 0.0f};
};

} // namespace Engine
