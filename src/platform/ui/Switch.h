#pragma once
// A two-state button: each click turns it over and tells onValueChanged the new state.
// SetIsOnWithoutNotify sets the state quietly (loading saved options). An optional graphic
// object is shown while on and hidden while off.
#include "Button.h"

namespace Engine {

class GameObject;

class Switch : public Button {
public:
    UIEvent<bool> onValueChanged;

    bool isOn() const { return m_IsOn; }
    // Tells the listeners when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void SetGraphic(GameObject* graphic);

protected:
    void OnClick() override;

private:
    void ShowGraphic();

    GameObject* m_Graphic = nullptr;
    bool m_IsOn = false;
};

} // namespace Engine
