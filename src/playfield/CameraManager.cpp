#include "playfield/CameraManager.h"

#include "platform/Transform.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Screen.h"

using namespace Engine;

Camera* CameraManager::MainCamera = nullptr;

void CameraManager::Awake()
{
    MainCamera = m_MainCamera;
    if (m_MainCamera != nullptr)
        m_AuthoredSize = m_MainCamera->orthographicSize();
    FitCameraOnGameplay();
}

void CameraManager::OnDestroy()
{
    if (MainCamera == m_MainCamera)
        MainCamera = nullptr;
}

void CameraManager::Update()
{
    // The window may be resized at any frame: fit again for its new shape.
    if (Screen::size() != m_FittedFor)
        FitCameraOnGameplay();
}

float CameraManager::FitCameraOnGameplay() { return FitCameraOnGameplay(Screen::size()); }

float CameraManager::FitCameraOnGameplay(Vector2 screen)
{
    m_FittedFor = screen;
    if (m_MainCamera == nullptr || m_GameplayBoundary == nullptr)
        return 0.0f;
    // A minimised window has no shape to fit: the view stays as it was.
    if (screen.x <= 0.0f || screen.y <= 0.0f)
        return m_MainCamera->orthographicSize();
    float size = m_AuthoredSize;
    m_MainCamera->SetOrthographicSize(size);
    // Counted in steps from the authored size, so the sizes come out the same on every run
    // instead of gathering rounding from repeated additions.
    for (int step = 1; step <= c_MaxSteps; ++step) {
        if (m_MainCamera->WorldToScreenPoint(m_GameplayBoundary->position(), screen).x > 0.0f)
            break;
        size = m_AuthoredSize + c_Step * static_cast<float>(step);
        m_MainCamera->SetOrthographicSize(size);
    }
    return size;
}
