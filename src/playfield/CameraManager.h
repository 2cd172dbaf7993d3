#pragma once
// Keeps the whole play field on screen whatever the window's shape: at wake it publishes the
// main camera and widens its orthographic size, a tenth of a unit at a time, until the
// field's boundary marker (authored at the field's left edge) is inside the window. A window
// of the authored shape or wider leaves the authored size alone; the size never falls below
// it. When the window changes size the fit is made again from the authored size, so a
// window made narrower widens the view and one made wider again gets the authored framing
// back.
//
// Lifecycle: one per scene, on the camera's object, built after the boundary marker; the
// scene builder sets both references before the construction batch ends.
#include "platform/Component.h"
#include "platform/Vector.h"

namespace Engine {
class Camera;
class Transform;
} // namespace Engine

class CameraManager : public Engine::Component {
public:
    static constexpr float c_Step = 0.1f;    // how much each widening step adds to the size
    static constexpr int c_MaxSteps = 10000; // a marker that can never show stops here

    // The scene's camera, published at wake (null when none).
    static Engine::Camera* MainCamera;

    Engine::Camera* m_MainCamera = nullptr;
    Engine::Transform* m_GameplayBoundary = nullptr;

    // Widens the camera from the authored size until the boundary marker is on a window of
    // `screen` pixels; returns the size it chose.
    float FitCameraOnGameplay(Engine::Vector2 screen);
    float FitCameraOnGameplay();
    float authoredSize() const { return m_AuthoredSize; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    float m_AuthoredSize = 0.0f;
    Engine::Vector2 m_FittedFor{0.0f, 0.0f}; // the window size of the last fit
};
