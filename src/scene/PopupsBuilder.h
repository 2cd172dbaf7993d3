#pragma once
// Builds the popups under "UI/Popups" and hands them to the interface manager: the plain
// panels it scales in and out itself (gem purchase, prestige and its confirmation, soft
// reset, daily reward, card information, equip slot) and the typed popups it shows by type
// (the end of the tutorial, the upgrades coming open, gold reaching the storage), listed
// in its popup list. The prestige panel carries the prestige popup (Popup_Prestige), whose
// managers the prestige's builder wires. Each is a UiKit panel centred on the canvas with
// a "Title" label, a "CloseButton" in its top right corner and its own buttons as named
// children; each starts inactive at scale 0. The panels' buttons are bound here. Panels of
// features still to come are frames: their title and close button.
namespace Engine {
class Scene;
class Transform;
} // namespace Engine
class UIManager;

class PopupsBuilder {
public:
    static void Build(Engine::Scene& scene, Engine::Transform& popups, UIManager& ui);
};
