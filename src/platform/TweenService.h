#pragma once
// The tween service of a run: creates tweens on the standard targets, advances them
// every frame after the routines, and kills them by target. Owned by the Runtime; the
// static Tweens facade reaches the current one.
#include "Tween.h"
#include "Vector.h"

#include <memory>
#include <vector>

namespace Engine {

class GameObject;
class Transform;

class TweenService {
public:
    // World position: x and y together, x alone, y alone.
    Tween& Move(Transform& t, Vector2 end, float duration);
    Tween& MoveX(Transform& t, float end, float duration);
    Tween& MoveY(Transform& t, float end, float duration);
    Tween& LocalMoveX(Transform& t, float end, float duration);
    // Uniform scale, a scale vector, the y scale alone.
    Tween& Scale(Transform& t, float end, float duration);
    Tween& Scale(Transform& t, Vector3 end, float duration);
    Tween& ScaleY(Transform& t, float end, float duration);
    // Any float of a component of `owner` (image or group alpha, font size, ...).
    Tween& Value(GameObject& owner, std::function<float()> get, std::function<void(float)> set, float end,
                 float duration);

    // Ends every tween on the object (no completion callbacks).
    void Kill(const GameObject& owner);
    void KillAll();

    void Advance(float scaledDelta, float unscaledDelta);
    std::size_t Count() const { return m_Tweens.size(); }

private:
    Tween& Add(GameObject& owner, Tween::Getter get, Tween::Setter set, Tween::Values end, int dims, float duration);

    std::vector<std::unique_ptr<Tween>> m_Tweens;
    std::vector<char> m_Finished; // per frame, reused
    int m_Advancing = 0;
};

// The game-facing facade on the current runtime's tween service.
class Tweens {
public:
    static TweenService& Service();
};

} // namespace Engine
