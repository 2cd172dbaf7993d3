#include "scene/InterfaceBuilder.h"

#include "content/GameContent.h"
#include "interface/DisplayOptions.h"
#include "interface/LevelUpBanner.h"
#include "interface/SaveNotice.h"
#include "interface/StatusBar.h"
#include "interface/UIManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIRect.h"

using namespace Engine;

InterfaceBuilder::Result InterfaceBuilder::Build(Scene& scene, const GameContent& content)
{
    Result result;
    GameObject& canvas = scene.CreateObject("UI");
    canvas.AddComponent<Canvas>();
    // The canvas sizes itself when it wakes, after this builder; what is anchored below is
    // anchored against its reference size from the start.
    UIRect::Of(canvas).SetSize({1080.0f, 1920.0f});
    result.canvas = &canvas.transform();

    // The saved display options load first: the manager formats and lays out with them.
    auto& options = scene.CreateObject("DisplayOptions", &canvas.transform()).AddComponent<DisplayOptions>();
    GameObject& managerObject = scene.CreateObject("UIManager");
    auto& ui = managerObject.AddComponent<UIManager>();
    options.m_UIManager = &ui;
    result.displayOptions = &options;
    ui.m_SpriteData = SpriteData::FromGeneratedArt();

    // The layers in drawing order (see the header).
    auto layer = [&](const char* name) {
        GameObject& object = scene.CreateObject(name, &canvas.transform());
        UIRect::Of(object).Stretch();
        return &object.transform();
    };
    GameObject& gameplayTexts = layer("FloatingTextPositionGameplay")->gameObject();
    // Over the field and its texts, under the screens.
    ui.m_LevelUpBanner = &LevelUpBanner::Build(scene, *layer("LevelUpMoment"));
    result.fieldControls = layer("FieldControls");
    result.dimBackground = layer("DimBackground");
    result.screens = layer("Screens");
    result.dimScreens = layer("DimScreens");
    StatusBar::Build(scene, canvas.transform(), ui);
    result.bottomBar = layer("BottomBar");
    // Under the status bar while progress is not being saved.
    SaveNotice::Build(scene, canvas.transform());
    layer("TutorialHints"); // the tutorial's pointers: over the screens, under the popups
    result.dimEverything = layer("DimEverything");
    result.popups = layer("Popups");
    layer("TutorialPopupHints"); // the tutorial's pointers at the controls of a popup
    GameObject& uiTexts = layer("FloatingTextPositionUI")->gameObject();
    result.overlay = layer("Overlay");

    ui.m_NumberSizes = content.NumberFormat.m_NumberSizes;
    ui.m_NumberShortcuts = content.NumberFormat.m_NumberShortcuts;
    ui.m_FloatingTextCount = content.FloatingText.m_FloatingTextCount;
    ui.m_FloatingTextStyles = content.FloatingText.Styles;
    ui.FloatingTextPositionUI = &uiTexts.transform();
    ui.FloatingTextPositionGameplay = &gameplayTexts.transform();

    const FloatingTextData& look = content.FloatingText;
    GUIFloatingText& floating = *GUIFloatingText::CreateTemplate(scene, GUIFloatingText::BuildStandard, &uiTexts.transform());
    floating.m_WhiteColor = look.m_WhiteColor;
    floating.m_RedColor = look.m_RedColor;
    floating.m_YellowColor = look.m_YellowColor;
    floating.m_PurpleColor = look.m_PurpleColor;
    floating.m_LightBlue = look.m_LightBlue;
    floating.m_Green = look.m_Green;
    floating.IconScale = look.IconScale;
    floating.IconGap = look.IconGap;
    ui.m_FloatingText = &floating;
    result.ui = &ui;
    return result;
}
