#pragma once
// The status bar along the top of the screen: a dark rounded panel with four cells, coins
// (a coin marked "C"), gold (star), gems (a faceted gem) and the level (an "LV" tag), each a
// number in white. A press on a cell names it for a moment in a small tooltip below it.
// Built once by the scene builder, which hands the labels to the interface manager;
// UIManager::UpdateResources and its start-up fill them. Holds nothing itself.
#include "platform/Scene.h"

class UIManager;

class StatusBar {
public:
    StatusBar() = delete;

    // The bar under `canvas`, its labels set as the manager's status-bar labels. Icons come
    // from the manager's sprite set, which must be filled first.
    static Engine::GameObject& Build(Engine::Scene& scene, Engine::Transform& canvas, UIManager& ui);
};
