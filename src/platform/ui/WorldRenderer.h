#pragma once
// The base of everything drawn in the play field through the main camera (sprites, trails,
// particle bursts), below the interface. Lower sorting orders draw first; equal ones in the
// order they were first enabled (for objects built in hierarchy order, that order). Drawn
// while its object is active and it is enabled: the scene's UISystem lists it from its
// OnEnable to its OnDisable (a renderer that overrides them calls these).
#include "../Component.h"
#include "Affine2D.h"

#include <cstdint>

namespace Engine {

class DrawList;

class WorldRenderer : public Component {
public:
    static constexpr Kind c_Kind = Kind::WorldRenderer;
    WorldRenderer() { AddKind(c_Kind); }

    int sortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order);

    // Appends the renderer's triangles; `worldToWindow` carries world points to pixels.
    virtual void Draw(DrawList& list, const Affine2D& worldToWindow) = 0;

    // The map of the renderer's object from its local space to the world.
    Affine2D LocalToWorld() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UISystem;
    int m_SortingOrder = 0;
    std::uint64_t m_DrawSequence = 0; // its place among renderers of one sorting order
};

} // namespace Engine
