#pragma once
// The check of a built scene's references: every IWired component names the references it
// needs (Require), and a scene in which one of them is missing is refused at once with a
// message that names the manager and the field, instead of a manager quietly doing nothing
// (or crashing) later in the game. Used by the scene builder after it has wired everything.
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {
class Scene;
}

// A scene whose wiring is incomplete; what() names every missing reference.
class WiringError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class Wiring {
public:
    // Notes `field` of `manager` as missing when `reference` is null.
    void Require(const char* manager, const char* field, const void* reference);
    bool complete() const { return m_Missing.empty(); }
    // "BallManager.m_UIManager, LevelManager.m_PiggyBank"
    std::string Describe() const;

    // Asks every IWired component of the scene, active or not, for its references; throws
    // a WiringError naming each missing one ("... is not wired: BallManager.m_UIManager").
    static void CheckScene(const Engine::Scene& scene);

private:
    std::vector<std::string> m_Missing;
};
