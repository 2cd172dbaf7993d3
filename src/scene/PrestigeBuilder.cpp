#include "scene/PrestigeBuilder.h"

#include "content/GameContent.h"
#include "economy/PlayerManager.h"
#include "economy/ResourceManager.h"
#include "foundation/TimeManager.h"
#include "interface/Popup_Prestige.h"
#include "interface/UIManager.h"
#include "interface/UiKit.h"
#include "modules/ModuleManager.h"
#include "monetization/AdOfferManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProceduralArt.h"
#include "platform/ui/TextureRegistry.h"
#include "platform/ui/UIRect.h"
#include "rewards/AchievementManager.h"
#include "roster/BallManager.h"
#include "scene/GameSceneParts.h"
#include "tutorial/Tutorial.h"

using namespace Engine;

namespace {
// The reset image: a soft dark glow in the middle of the canvas that spreads out over all of
// it, darkest in the middle, by the end of its swell (PlayerManager::c_ResetImageScale).
constexpr float c_ResetImageSize = 1800.0f;
constexpr Color c_ResetImageColor{0.02f, 0.02f, 0.05f, 1.0f};

// Over everything else on the canvas, in this order: a clear layer that takes every press
// while the input is blocked, and the reset image drawn over it. Both wait inactive.
void BuildResetLayers(Scene& scene, UIManager& ui)
{
    Transform& canvas = scene.Find("UI")->transform();
    GameObject& blocker = scene.CreateObject("InputBlocker", &canvas);
    UIRect::Of(blocker).Stretch();
    auto& clear = blocker.AddComponent<Image>();
    clear.SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    clear.SetRaycastTarget(true);
    blocker.SetActive(false);
    ui.m_InputBlocker = &blocker;

    GameObject& reset = scene.CreateObject("ResetImage", &canvas);
    UIRect& rect = UIRect::Of(reset);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSize({c_ResetImageSize, c_ResetImageSize});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    auto& image = reset.AddComponent<Image>();
    image.SetSprite(ProceduralArt::Ensure(TextureRegistry::Shared()).glow);
    image.SetColor(c_ResetImageColor);
    image.SetRaycastTarget(false);
    reset.transform().SetLocalScale(0.0f);
    reset.SetActive(false);
    ui.ResetImage = &image;
}
} // namespace

void PrestigeBuilder::Build(const GameSceneParts& parts)
{
    Scene& scene = *parts.scene;
    auto& offers = scene.CreateObject("AdOfferManager").AddComponent<AdOfferManager>();

    PlayerManager& players = *parts.players;
    players.m_UIManager = parts.ui;
    players.m_AchievementManager = parts.achievements;
    players.m_AdOfferManager = &offers;
    players.m_BallManager = parts.balls;
    players.m_Tutorial = parts.tutorial;
    players.m_ModuleManager = parts.modules;
    if (GameObject* clock = scene.Find("TimeManager"))
        players.m_TimeManager = clock->GetComponent<TimeManager>();

    auto& popup = *scene.Find("UI/Popups/PrestigePopup")->GetComponent<Popup_Prestige>();
    popup.m_PlayerManager = &players;
    popup.m_ResourceManager = parts.resources;
    popup.m_Tutorial = parts.tutorial;

    // The gold cell of the status bar opens the popup (a press still names the cell).
    Button& gold = *scene.Find("UI/StatusBar/Cells/Gold")->GetComponent<Button>();
    gold.AddListener([&popup] { popup.ShowPrestigePopup(); });

    BuildResetLayers(scene, *parts.ui);
}
