#pragma once
// A pressable widget. The UISystem tells it pointer down when a pointer goes down on it and
// pointer up when that pointer is lifted; a click when the pointer is lifted over it again.
// Clicks and pointer events reach it only while it is interactable: its own flag and every
// group fade above it. It tints its target image (the Image on its object unless set
// otherwise): normal, pressed while held with the pointer over it, dimmed when not
// interactable. Its rect takes pointer hits (raycastTarget) even without an image.
#include "../Component.h"
#include "UIEvent.h"
#include "../Vector.h"

namespace Engine {

class Image;

class Button : public Component {
public:
    static constexpr Kind c_Kind = Kind::Button;
    Button() { AddKind(c_Kind); }

    UIEvent<> onClick;
    UIEvent<> onPointerDown;
    UIEvent<> onPointerUp;

    // Shorthands for onClick.
    int AddListener(std::function<void()> listener) { return onClick.AddListener(std::move(listener)); }
    void RemoveAllListeners() { onClick.RemoveAllListeners(); }

    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    // Its own flag and every group fade above it.
    bool IsInteractable() const;
    bool raycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool target) { m_RaycastTarget = target; }

    // Held by a pointer that is over it now.
    bool isPressed() const { return m_PressedOver; }

    Image* targetImage() const;
    void SetTargetImage(Image* image) { m_Target = image; m_TargetSet = true; }
    Color normalTint = Color::White();
    Color pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};
    // The tint for the current state.
    Color CurrentTint() const;

    // What the router calls; public so tests and scripted input can press buttons too.
    void NotifyPointerDown();
    void NotifyPointerUp();
    void NotifyPressedOver(bool over) { m_PressedOver = over; }
    void NotifyClick();

protected:
    // A click reached an interactable button; runs the click listeners.
    virtual void OnClick();
    // While enabled it is one of the interface's pointer targets (see UISystem).
    void OnEnable() override;
    void OnDisable() override;

private:
    Image* m_Target = nullptr;
    bool m_TargetSet = false;
    bool m_Interactable = true;
    bool m_RaycastTarget = true;
    bool m_PressedOver = false;
};

} // namespace Engine
