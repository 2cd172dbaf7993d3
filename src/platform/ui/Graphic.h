#pragma once
// The base of every drawn widget (Image, TextLabel): a colour with alpha, whether it takes
// pointer hits (raycastTarget), and the mesh it draws inside its UIRect. The UISystem
// draws active, enabled graphics in hierarchy order and multiplies their colour by the
// opacity of the group fades above them and by the tint of a button that targets them.
#include "../Component.h"
#include "Rect.h"

namespace Engine {

class Painter;
class UIRect;

class Graphic : public Component {
public:
    static constexpr Kind c_Kind = Kind::Graphic;

    Color color() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    float alpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { m_Color.a = alpha; }
    bool raycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool target) { m_RaycastTarget = target; }

    // The object's UIRect (added when missing), found once.
    UIRect& rectTransform() const;

    // Draws the graphic in its object's local space; `tint` multiplies its colour.
    virtual void Draw(Painter& painter, Color tint) = 0;

protected:
    explicit Graphic(bool raycastTarget) : m_RaycastTarget(raycastTarget) { AddKind(c_Kind); }
    void Awake() override;
    // While enabled it is one of the interface's pointer targets (see UISystem).
    void OnEnable() override;
    void OnDisable() override;

    Color m_Color = Color::White();
    bool m_RaycastTarget;

private:
    mutable UIRect* m_Rect = nullptr;
};

} // namespace Engine
