#include "interface/StatusBar.h"

#include "interface/UIManager.h"
#include "interface/UiKit.h"
#include "platform/ui/Button.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProceduralArt.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextureRegistry.h"
#include "platform/ui/UIRect.h"

#include <string>

using namespace Engine;

namespace {
// Canvas units of the portrait 1080 x 1920 canvas.
constexpr float c_Margin = 24.0f;     // from the canvas edges
constexpr float c_Height = 140.0f;    // of the panel
constexpr float c_Padding = 10.0f;    // inside the panel, around the cells
constexpr float c_IconSize = 64.0f;
constexpr float c_IconInset = 12.0f;  // from the cell's left edge
constexpr float c_TextGap = 8.0f;     // between icon and number
constexpr float c_FontSize = 52.0f;
const Color c_PanelColor{0.04f, 0.05f, 0.11f, 0.72f};
const Color c_CellColor{1.0f, 1.0f, 1.0f, 0.06f};

struct Cell {
    const char* name;      // of the cell object
    const char* labelName; // of its number
    float from, to;        // share of the panel's width
    const char* tooltip;   // what a press on it says it is
};

// Widths by the longest number each shows, with the game's font and with the wider headless
// measures alike: coins with a two-letter suffix ("888.88aa"), five-digit gems, three-digit
// gold and level.
constexpr Cell c_Cells[] = {
    {"Coins", "MoneyValue", 0.000f, 0.345f, "Coins"},
    {"Gold", "GoldValue", 0.345f, 0.545f, "Gold"},
    {"Gems", "GemValue", 0.545f, 0.800f, "Gems"},
    {"Level", "LevelValue", 0.800f, 1.000f, "Level"},
};

constexpr float c_TooltipHeight = 72.0f;
constexpr float c_TooltipShown = 1.5f; // seconds

// A short name under the cell, shown for a moment when the cell is pressed.
void BuildTooltip(Scene& scene, GameObject& cell, const Cell& look, UIManager& ui)
{
    GameObject& tip = UiKit::Panel(scene, cell.transform(), "Tooltip", UiKit::Palette::PanelRaised);
    UIRect& rect = UIRect::Of(tip);
    rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSize({220.0f, c_TooltipHeight});
    rect.SetAnchoredPosition({0.0f, -c_Padding - 12.0f});
    tip.GetComponent<Image>()->SetRaycastTarget(false);
    UiKit::Label(scene, tip.transform(), "Text", look.tooltip, UiKit::Type::Caption);
    tip.SetActive(false);

    auto& button = cell.AddComponent<Button>();
    button.SetTargetImage(cell.GetComponent<Image>());
    GameObject* shown = &tip;
    UIManager* manager = &ui;
    const std::string timer = std::string("StatusTooltip") + look.name;
    button.onPointerDown.AddListener([shown, manager, timer] {
        shown->SetActive(true);
        manager->CancelInvoke(timer);
        manager->Invoke(timer, [shown] { shown->SetActive(false); }, c_TooltipShown);
    });
}

TextLabel& BuildCell(Scene& scene, Transform& panel, const Cell& cell, const Sprite& icon, const Sprite& rounded)
{
    GameObject& root = scene.CreateObject(cell.name, &panel);
    UIRect& rect = UIRect::Of(root);
    rect.SetAnchors({cell.from, 0.0f}, {cell.to, 1.0f});
    rect.SetSizeDelta({-c_Padding, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    auto& background = root.AddComponent<Image>();
    background.SetSprite(rounded);
    background.SetSliced(true);
    background.SetColor(c_CellColor);
    background.SetRaycastTarget(false);

    GameObject& iconObject = scene.CreateObject("Icon", &root.transform());
    UIRect& iconRect = UIRect::Of(iconObject);
    iconRect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    iconRect.SetPivot({0.0f, 0.5f});
    iconRect.SetSize({c_IconSize, c_IconSize});
    iconRect.SetAnchoredPosition({c_IconInset, 0.0f});
    auto& image = iconObject.AddComponent<Image>();
    image.SetSprite(icon);
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);

    GameObject& labelObject = scene.CreateObject(cell.labelName, &root.transform());
    UIRect::Of(labelObject).Stretch(c_IconInset + c_IconSize + c_TextGap, 0.0f, c_TextGap, 0.0f);
    auto& label = labelObject.AddComponent<TextLabel>();
    label.SetFontSize(c_FontSize);
    label.SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);
    label.SetColor(Color::White());
    return label;
}

TextLabel& BuildPressableCell(Scene& scene, Transform& panel, const Cell& cell, const Sprite& icon, const Sprite& rounded,
                              UIManager& ui)
{
    TextLabel& label = BuildCell(scene, panel, cell, icon, rounded);
    BuildTooltip(scene, label.transform().parent()->gameObject(), cell, ui);
    return label;
}
} // namespace

GameObject& StatusBar::Build(Scene& scene, Transform& canvas, UIManager& ui)
{
    const Sprite rounded = ProceduralArt::Ensure(TextureRegistry::Shared()).panel;

    GameObject& root = scene.CreateObject("StatusBar", &canvas);
    UIRect& rect = UIRect::Of(root);
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({-2.0f * c_Margin, c_Height});
    rect.SetAnchoredPosition({0.0f, -c_Margin});
    auto& panel = root.AddComponent<Image>();
    panel.SetSprite(rounded);
    panel.SetSliced(true);
    panel.SetColor(c_PanelColor);
    // It takes the presses that land on it: the tap attack does not strike through it.
    panel.SetRaycastTarget(true);

    // Half a padding here and half around each cell: equal gaps between cells and edges.
    GameObject& cells = scene.CreateObject("Cells", &root.transform());
    const float half = 0.5f * c_Padding;
    UIRect::Of(cells).Stretch(half, c_Padding, half, c_Padding);

    const SpriteData& sprites = ui.m_SpriteData;
    Transform& row = cells.transform();
    ui.MoneyValue = &BuildPressableCell(scene, row, c_Cells[0], sprites.Coin, rounded, ui);
    ui.GoldValue = &BuildPressableCell(scene, row, c_Cells[1], sprites.Star, rounded, ui);
    ui.GemValue = &BuildPressableCell(scene, row, c_Cells[2], sprites.Gem, rounded, ui);
    ui.LevelValue = &BuildPressableCell(scene, row, c_Cells[3], sprites.Level, rounded, ui);
    return root;
}
