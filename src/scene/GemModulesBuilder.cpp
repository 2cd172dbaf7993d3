#include "scene/GemModulesBuilder.h"

#include "content/GameContent.h"
#include "interface/UiKit.h"
#include "modules/ModuleManager.h"
#include "modules/ModulePremium.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/ProceduralArt.h"
#include "platform/ui/TextureRegistry.h"
#include "platform/ui/UIRect.h"
#include "scene/GameSceneParts.h"
#include "scene/GemModuleSlot.h"

#include <algorithm>
#include <string>

using namespace Engine;

namespace {
constexpr const char* c_Tab = "UI/Screens/UpgradeScreen/Content/Tabs/Tab1";
constexpr float c_NoteHeight = 48.0f;
constexpr float c_MostSlotHeight = 250.0f;

// A module's picture: its generated icon, painted the first time a module names it.
Sprite PictureOf(const std::string& name) { return ProceduralArt::EnsureModuleIcon(TextureRegistry::Shared(), name); }
} // namespace

void GemModulesBuilder::Build(const GameSceneParts& parts)
{
    Scene& scene = *parts.scene;
    ModuleManager& manager = *parts.modules;
    const ModulesData& data = parts.content->Modules;
    manager.ModulePremiumOrderData = &data.ModulePremiumOrderData;
    manager.ModulePremiumCostModifier = data.ModulePremiumCostModifier;
    const auto& modules = data.ModulePremiumOrderData.ModulePremiumData;
    GameObject* page = scene.Find(c_Tab);
    if (page == nullptr || modules.empty())
        return; // the tab keeps its "Coming soon"
    if (Transform* placeholder = page->transform().Find("ComingSoon"))
        placeholder->gameObject().Destroy();

    // What sets these apart from the coin modules, above the list.
    GameObject& note = scene.CreateObject("Note", &page->transform());
    UIRect& noteRect = UIRect::Of(note);
    noteRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    noteRect.SetPivot({0.5f, 1.0f});
    noteRect.SetSizeDelta({0.0f, c_NoteHeight});
    noteRect.SetAnchoredPosition({0.0f, 0.0f});
    UiKit::Label(scene, note.transform(), "Text", "Bought with gems, kept through every prestige", UiKit::Type::Small,
                 UiKit::Palette::TextMuted);

    // One card per module down the tab, as high as a coin module's at most and lower when
    // many share the tab.
    GameObject& listObject = scene.CreateObject("GemModules", &page->transform());
    UIRect::Of(listObject).Stretch(0.0f, 0.0f, 0.0f, c_NoteHeight + UiKit::Gap);
    const float room = UIRect::Of(*page).size().y - c_NoteHeight - UiKit::Gap;
    const auto count = static_cast<float>(modules.size());
    const float height = std::min(c_MostSlotHeight, (room - UiKit::Gap * (count - 1.0f)) / count);

    manager.GemModules.clear();
    for (std::size_t i = 0; i < modules.size(); ++i) {
        const float top = static_cast<float>(i) * (height + UiKit::Gap);
        ModulePremium& slot = GemModuleSlot::Build(parts, listObject.transform(), static_cast<int>(i), top, height);
        slot.Picture = PictureOf(modules[i].Sprite);
        manager.GemModules.push_back(&slot);
    }
}
