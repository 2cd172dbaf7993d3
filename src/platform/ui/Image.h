#pragma once
// A picture in the interface: a sprite (or a plain colour when it has none) stretched over
// its rect, tinted by its colour. Optionally sliced (a sprite with a border keeps its
// corners), filled to a fraction (horizontal, vertical, radial 360 clockwise from the top)
// or fitted to the sprite's aspect. A raycast target by default: an image blocks the
// pointer for whatever lies below it.
#include "Graphic.h"
#include "ImageMesh.h"
#include "Sprite.h"

namespace Engine {

class Image : public Graphic {
public:
    static constexpr Kind c_Kind = Kind::Image;
    Image() : Graphic(true) { AddKind(c_Kind); }

    const Sprite& sprite() const { return m_Sprite; }
    void SetSprite(const Sprite& sprite) { m_Sprite = sprite; }
    FillMethod fillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod method) { m_FillMethod = method; }
    float fillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount) { m_FillAmount = Mathf::Clamp01(amount); }
    bool preserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool preserve) { m_PreserveAspect = preserve; }
    // Sliced drawing applies when the sprite has a border and no fill method is set.
    bool sliced() const { return m_Sliced; }
    void SetSliced(bool sliced) { m_Sliced = sliced; }
    // Border pixels per canvas unit when sliced (2 halves the corners).
    float pixelsPerUnit() const { return m_PixelsPerUnit; }
    void SetPixelsPerUnit(float ppu) { m_PixelsPerUnit = ppu > 0.0f ? ppu : 1.0f; }

    // The mesh for the current settings, in the object's local space.
    void BuildMesh(Mesh& out) const;
    void Draw(Painter& painter, Color tint) override;

private:
    Sprite m_Sprite;
    FillMethod m_FillMethod = FillMethod::None;
    float m_FillAmount = 1.0f;
    float m_PixelsPerUnit = 1.0f;
    bool m_PreserveAspect = false;
    bool m_Sliced = false;
    Mesh m_Mesh;
};

} // namespace Engine
