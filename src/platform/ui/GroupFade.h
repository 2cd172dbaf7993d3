#pragma once
// Opacity and input for a whole part of the interface: alpha multiplies the colour of every
// widget below, interactable = false keeps the buttons below from reacting (they still
// catch the pointer), blocksRaycasts = false lets the pointer pass through them. Nested
// fades combine: alphas multiply, the flags must hold at every level.
#include "../Component.h"
#include "../Vector.h"

namespace Engine {

class GameObject;

class GroupFade : public Component {
public:
    static constexpr Kind c_Kind = Kind::GroupFade;
    GroupFade() { AddKind(c_Kind); }

    float alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = Mathf::Clamp01(alpha); }
    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    bool blocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_BlocksRaycasts = blocks; }

    // The combined effect of the enabled fades at and above an object.
    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect Above(const GameObject& object);
    // Adds this fade's effect to the effect of the fades above it (if enabled).
    Effect Combine(Effect above) const;

private:
    float m_Alpha = 1.0f;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
};

} // namespace Engine
