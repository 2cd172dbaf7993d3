#pragma once
// The base of everything drawn in the play field through the main camera (sprites, trails,
// particle bursts), below the interface. Lower sorting orders draw first; equal ones in
// hierarchy order. Drawn while its object is active and it is enabled.
#include "../Component.h"
#include "Affine2D.h"

namespace Engine {

class DrawList;

class WorldRenderer : public Component {
public:
    int sortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    // Appends the renderer's triangles; `worldToWindow` carries world points to pixels.
    virtual void Draw(DrawList& list, const Affine2D& worldToWindow) = 0;

    // The map of the renderer's object from its local space to the world.
    Affine2D LocalToWorld() const;

private:
    int m_SortingOrder = 0;
};

} // namespace Engine
