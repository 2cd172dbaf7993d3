/*
 * Hands the authored module data to the module manager, then builds the tab that shows it: one
 * page per tier, two arrows and a row of dots. Pages go into the manager's list and the pager's
 * list in the same loop, and the dots follow in the same order, so one index means the same tier
 * in all three. The data is set before the tab is looked up, so the manager has it even when there
 * is no tab to fill. Sizes are read from the rectangles during the build, so each parent has to be
 * laid out before its children are measured.
 */
#include "scene/CoinModulesBuilder.h"

#include "content/GameContent.h"
#include "interface/TierPager.h"
#include "interface/UIManager.h"
#include "interface/UiKit.h"
#include "modules/GUIModuleTier.h"
#include "modules/Module.h"
#include "modules/ModuleManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIRect.h"
#include "scene/BallCardParts.h"
#include "scene/CoinModuleSlot.h"
#include "scene/GameSceneParts.h"

#include <cstddef>
#include <string>

using namespace Engine;
using Part = BallCardParts;
namespace Palette = UiKit::Palette;

namespace {
// Must match the names the upgrade screen is built with, since the tab is found by this path
// alone.
constexpr const char* c_TabPath = "UI/Screens/UpgradeScreen/Content/Tabs/Tab0";
// Canvas units of the tab (1032 x 1296 on the portrait canvas).
constexpr float c_HeaderHeight = 150.0f;
// An arrow starts 8 units below the tab's top and so ends at 128, inside the 150 units of header.
constexpr float c_ArrowSize = 120.0f;
constexpr float c_DotsHeight = 40.0f;
constexpr float c_DotSize = 22.0f;

// A tier's name and what it still needs, over its four slots.
GUIModuleTier& BuildTier(const GameSceneParts& parts, Transform& tiers, int id)
{
    Scene& scene = *parts.scene;
    GameObject& page = scene.CreateObject("Tier" + std::to_string(id), &tiers);
    // The second inset is the bottom one: it keeps the strip for the dots free below the slots.
    UIRect::Of(page).Stretch(0.0f, c_DotsHeight, 0.0f, 0.0f);
    auto& tier = page.AddComponent<GUIModuleTier>();
    tier.m_ModuleManager = parts.modules;
    tier.TierID = id;

    // Name and requirement share the header: the name takes 4 to 88 units from the top, the
    // requirement 88 to 140. On a tab 1032 wide the wider one, 640, spans 196 to 836, clear of the
    // 120 unit arrows at either side.
    GameObject& name = Part::Box(scene, page.transform(), "TierName", {0.5f, 1.0f}, {560.0f, 84.0f}, {0.0f, -4.0f});
    tier.m_TierNameText = &UiKit::Label(scene, name.transform(), "Text", "", UiKit::Type::Heading);
    GameObject& requirement = Part::Box(scene, page.transform(), "Requirement", {0.5f, 1.0f}, {640.0f, 52.0f}, {0.0f, -88.0f});
    tier.m_UpgradeRequirementText = &UiKit::Label(scene, requirement.transform(), "Text", "", UiKit::Type::Caption,
                                                  Palette::Accent);

    const ModuleOrderData& order = parts.content->Modules.ModuleOrderData;
    // The table needs an entry for each tier id from 0 to c_TierCount - 1.
    const int needed = order.TierUpgradeRequirements[static_cast<std::size_t>(id)];
    const std::string locked = "Opens after " + std::to_string(needed) + " module upgrades in this run";
    // On a 1296 unit tab the page is 1256 tall, which leaves 1106 for the slots. Four slots have
    // three gaps between them, so each slot gets 276.5 less three quarters of a gap, and the last
    // one ends exactly at the page's bottom.
    const float height = UIRect::Of(page).size().y - c_HeaderHeight;
    const float slot = (height - UiKit::Gap * (ModuleOrderData::c_ModulesPerTier - 1)) / ModuleOrderData::c_ModulesPerTier;
    for (int j = 0; j < ModuleOrderData::c_ModulesPerTier; ++j)
        tier.TierModules.push_back(&CoinModuleSlot::Build(parts, page.transform(), j,
                                                          c_HeaderHeight + static_cast<float>(j) * (slot + UiKit::Gap),
                                                          slot, locked));
    return tier;
}

// Adds no listener of its own: the button is only made and placed here, and the pager receives it.
Button& Arrow(Scene& scene, Transform& tab, const char* name, const char* caption, float anchorX)
{
    Button& arrow = UiKit::TextButton(scene, tab, name, caption, UiKit::ButtonStyle::Secondary, UiKit::Type::Heading);
    Part::Place(arrow.gameObject(), {anchorX, 1.0f}, {c_ArrowSize, c_ArrowSize}, {0.0f, -8.0f});
    arrow.disabledTint = {0.42f, 0.44f, 0.52f, 0.35f};
    return arrow;
}
} // namespace

void CoinModulesBuilder::Build(const GameSceneParts& parts)
{
    Scene& scene = *parts.scene;
    const ModulesData& data = parts.content->Modules;
    ModuleManager& modules = *parts.modules;
    modules.m_UIManager = parts.ui;
    modules.m_ResourceManager = parts.resources;
    // The two order tables are held by address, so the content must outlive the manager.
    modules.ModuleOrderData = &data.ModuleOrderData;
    modules.ModulePremiumOrderData = &data.ModulePremiumOrderData;
    modules.ModuleCostModifier = data.ModuleCostModifier;
    modules.ModulePremiumCostModifier = data.ModulePremiumCostModifier;
    modules.AuthoredCoinModuleUpgradesCount = data.CoinModuleUpgradesCount;
    modules.LowestCoinModulePrice = data.LowestCoinModulePrice;

    GameObject* tab = scene.Find(c_TabPath);
    if (tab == nullptr)
        return;
    if (GameObject* placeholder = scene.Find(std::string(c_TabPath) + "/ComingSoon"))
        placeholder->SetActive(false);

    GameObject& tiers = scene.CreateObject("Tiers", &tab->transform());
    // Has to come before the tiers are built, because BuildTier divides up the measured height of
    // a page stretched inside this object.
    UIRect::Of(tiers).Stretch();
    auto& pager = tiers.AddComponent<TierPager>();
    // The pages all fill the same rectangle and none is switched off here; showing one at a time
    // is left to the pager.
    for (int i = 0; i < ModuleOrderData::c_TierCount; ++i) {
        GUIModuleTier& tier = BuildTier(parts, tiers.transform(), i);
        modules.GUIModuleTier.push_back(&tier);
        pager.Pages.push_back(&tier.gameObject());
    }
    // Over the tiers' headers, at either side of the name.
    pager.PreviousButton = &Arrow(scene, tab->transform(), "PreviousTier", "<", 0.0f);
    // With the pivot on the same corner as the anchor, the arrow lies wholly inside the tab; the
    // next arrow mirrors this at the right edge.
    UIRect::Of(pager.PreviousButton->gameObject()).SetPivot({0.0f, 1.0f});
    pager.NextButton = &Arrow(scene, tab->transform(), "NextTier", ">", 1.0f);
    UIRect::Of(pager.NextButton->gameObject()).SetPivot({1.0f, 1.0f});

    // Each dot has a cell of its own width plus one gap. Starting the first dot half a gap in
    // leaves half a gap at both ends, so the row is truly centred: ten tiers take 220 units plus
    // ten gaps.
    const float dotsWidth = ModuleOrderData::c_TierCount * (c_DotSize + UiKit::Gap);
    GameObject& dots = Part::Box(scene, tab->transform(), "TierDots", {0.5f, 0.0f}, {dotsWidth, c_DotsHeight}, {0.0f, 0.0f});
    for (int i = 0; i < ModuleOrderData::c_TierCount; ++i) {
        GameObject& dot = Part::Box(scene, dots.transform(), "Dot" + std::to_string(i), {0.0f, 0.5f}, {c_DotSize, c_DotSize},
                                    {UiKit::Gap * 0.5f + static_cast<float>(i) * (c_DotSize + UiKit::Gap), 0.0f});
        GameObject& disc = UiKit::Panel(scene, dot.transform(), "Disc", Palette::Unselected);
        // The dots only show the position, so they let presses through.
        disc.GetComponent<Image>()->SetRaycastTarget(false);
        pager.Dots.push_back(disc.GetComponent<Image>());
    }
}
