#pragma once
// Builds the overlay of development builds, over everything else of the interface:
//   UI/Overlay/DevPanel     the developer panel, a card over the middle of the field,
//                           hidden until F1 (or ShowDebug) shows it
//   UI/Overlay/FPSCounter   the frame rate, small, at the top left under the status bar
// and the F1 key on the overlay. The interface manager holds both (m_DebugButtons,
// m_FPSCounter).
namespace Engine {
class Scene;
class Transform;
} // namespace Engine
namespace Vantor::Gameplay::Balls {
class BallManager;
}
class ResourceManager;
class UIManager;

class OverlayBuilder {
public:
    static void Build(Engine::Scene& scene, Engine::Transform& overlay, UIManager& ui,
                      Vantor::Gameplay::Balls::BallManager& balls, ResourceManager& resources);
};
