#pragma once
// A fading ribbon behind a moving object (a ball's streak): every frame it notes where its
// object is and draws a strip through the points of the last `time` seconds (game time), cut
// exactly where that time ends, `startWidth` wide at the object narrowing to `endWidth` at
// the tail, coloured by its gradient from head (0) to tail (1). Points go by distance, not by
// frame: the head follows the object and becomes a point of its own where the path turns or
// once it is a spacing away from the point before (the spacing of the runtime's
// VisualQuality, which also shortens the time at lower levels and widens the spacing when
// many trails are in play). Deactivating the object clears it.
// While the runtime's frames are not drawn (a headless run flat out) it keeps no points
// and stops ticking; once they are drawn again it starts afresh from where its object is.
#include "ColorGradient.h"
#include "Mesh.h"
#include "WorldRenderer.h"

#include <deque>

namespace Engine {

class TrailRenderer : public WorldRenderer {
public:
    float time() const { return m_Time; }
    void SetTime(float seconds) { m_Time = seconds > 0.0f ? seconds : 0.0f; }
    float startWidth() const { return m_StartWidth; }
    float endWidth() const { return m_EndWidth; }
    void SetWidth(float start, float end) { m_StartWidth = start; m_EndWidth = end; }
    const ColorGradient& colorGradient() const { return m_Gradient; }
    void SetColorGradient(ColorGradient gradient) { m_Gradient = std::move(gradient); }
    // Points closer than this to the last one only move the head, wherever the path turns.
    void SetMinVertexDistance(float distance) { m_MinDistance = distance; }
    bool emitting() const { return m_Emitting; }
    void SetEmitting(bool emitting) { m_Emitting = emitting; }

    void Clear() { m_Points.clear(); }
    std::size_t positionCount() const { return m_Points.size(); }

    void Draw(DrawList& list, const Affine2D& worldToWindow) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Point {
        Vector2 position;
        float born = 0.0f;
    };
    void Note(float now);
    float KeptTime() const;

    std::deque<Point> m_Points; // oldest first
    ColorGradient m_Gradient;
    float m_Time = 0.3f;
    float m_StartWidth = 0.3f;
    float m_EndWidth = 0.0f;
    float m_MinDistance = 0.05f;
    bool m_Emitting = true;
    Mesh m_Mesh;
};

} // namespace Engine
