/*
 * Turns the label's text units into window pixels through one combined matrix and lets the label
 * paint itself with it.
 */
#include "WorldText.h"

#include "../GameObject.h"
#include "Painter.h"
#include "TextLabel.h"

namespace Engine {

void WorldText::Draw(DrawList& list, const Affine2D& worldToWindow)
{
    if (m_Label == nullptr)
        m_Label = gameObject().GetComponent<TextLabel>();
    if (m_Label == nullptr || !m_Label->enabled() || m_Label->text().empty() || m_Label->fontSize() <= 0.0f)
        return;
    const Affine2D toWindow = worldToWindow * LocalToWorld() * Affine2D::Scale({m_TextUnit, m_TextUnit});
    if (m_ShadowColor.a > 0.0f) {
        // The offset applies innermost, in text units: at 0.01 per unit, an offset of 2 is 0.02
        // world units before the object's scale.
        Painter shadow(list, toWindow * Affine2D::Translation(m_ShadowOffset), ClipRect{}, 1.0f);
        m_Label->Draw(shadow, m_ShadowColor);
    }
    Painter painter(list, toWindow, ClipRect{}, 1.0f);
    m_Label->Draw(painter, Color::White());
}

} // namespace Engine
