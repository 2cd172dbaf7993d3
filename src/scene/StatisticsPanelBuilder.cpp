/*
 * Builds the card with the player's lifetime figures and the panel component that fills it. The
 * panel sits on an object of its own, apart from the card, and receives the managers it reads
 * from, the page, the card and one value label per figure. The tiles come from a table whose order
 * ties a label to its figure, and the card's height follows from the number of figures. The card
 * is placed by measuring the perks card, so that one has to be laid out first.
 */
#include "scene/StatisticsPanelBuilder.h"

#include "content/GameContent.h"
#include "economy/ResourceManager.h"
#include "foundation/AchievementId.h"
#include "interface/GUIGroup.h"
#include "interface/StatisticsPanel.h"
#include "interface/UIManager.h"
#include "interface/UiKit.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIRect.h"
#include "scene/GameSceneParts.h"

#include <array>
#include <cstddef>

using namespace Engine;
using Vantor::Core::GUI::GUIGroup;
namespace Palette = UiKit::Palette;

namespace {
// Canvas units of the portrait 1080 x 1920 canvas.
constexpr float c_Gap = 20.0f;        // between the perks card and this one
constexpr float c_TitleHeight = 80.0f;
constexpr float c_TileHeight = 104.0f;
constexpr float c_CaptionHeight = 40.0f;
constexpr int c_Columns = 2;

// The name becomes the tile's object name in the scene, the caption is the text the player reads,
// and the colour applies to the figure only.
struct Tile {
    const char* name;
    const char* caption;
    Color color;
};
// In the order of StatisticsPanel::e_Figure: read left to right, top to bottom.
constexpr std::array<Tile, StatisticsPanel::c_FigureCount> c_Tiles = {{
    {"TimePlayed", "Time played", Palette::Text},
    {"LevelsCompleted", "Levels completed", Palette::Text},
    {"CoinsEarned", "Coins earned", Palette::Accent},
    {"CoinsPerMinute", "Coins per minute", Palette::Accent},
    {"GemsEarned", "Gems earned", Palette::Gem},
    {"BlocksDestroyed", "Blocks destroyed", Palette::Text},
    {"Prestiges", "Prestiges", Palette::Gold},
    {"AchievementPoints", "Achievement points", Palette::Text},
}};

float CardHeight()
{
    // Rounds up, so an odd last tile still gets a row: 8 figures give (8 + 2 - 1) / 2 = 4 rows, 9
    // would give 5. Four rows make a card of 80 + 4 * 104 = 496 units plus five gaps.
    constexpr int rows = (static_cast<int>(StatisticsPanel::c_FigureCount) + c_Columns - 1) / c_Columns;
    return c_TitleHeight + static_cast<float>(rows) * (c_TileHeight + UiKit::Gap) + UiKit::Gap;
}

// A tile of the card: what it counts in small muted letters over the figure itself.
TextLabel& BuildTile(Scene& scene, Transform& card, const Tile& tile, int index)
{
    GameObject& box = UiKit::Panel(scene, card, tile.name, Palette::PanelRaised);
    box.GetComponent<Image>()->SetRaycastTarget(false);
    // Tile 5, for example, falls in column 1 and row 2: the right half of the card, with its top
    // 80 + 2 * (104 + Gap) below the card's top.
    const int column = index % c_Columns;
    const int row = index / c_Columns;
    UIRect& rect = UIRect::Of(box);
    const float share = 1.0f / static_cast<float>(c_Columns);
    rect.SetAnchors({share * static_cast<float>(column), 1.0f}, {share * static_cast<float>(column + 1), 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    // The anchors already span the column, so the delta only trims it: one gap off each side,
    // which leaves two gaps between neighbouring tiles.
    rect.SetSizeDelta({-2.0f * UiKit::Gap, c_TileHeight});
    // As the perks card lays out its rows.
    rect.SetAnchoredPosition({0.0f, -(c_TitleHeight + static_cast<float>(row) * (c_TileHeight + UiKit::Gap))});

    TextLabel& caption = UiKit::Label(scene, box.transform(), "Caption", tile.caption, UiKit::Type::Small,
                                      Palette::TextMuted, HorizontalAlignment::Left);
    // The caption's band is 40 units high and starts 8 below the tile's top, so 104 - 40 - 8 = 56
    // units remain under it.
    UIRect::Of(caption.gameObject()).Stretch(UiKit::Margin, c_TileHeight - c_CaptionHeight - 8.0f, UiKit::Margin, 8.0f);
    TextLabel& value = UiKit::Label(scene, box.transform(), "Value", "", UiKit::Type::Body, tile.color,
                                    HorizontalAlignment::Left);
    // 6 units below and 42 above leave 56 units of the tile's 104 for the figure.
    UIRect::Of(value.gameObject()).Stretch(UiKit::Margin, 6.0f, UiKit::Margin, c_CaptionHeight + 2.0f);
    return value;
}

// The page under the perks card; without the player screen (a scene of the tests) the card
// hangs under the panel's own object, so the figures are still written.
Transform& PageOf(Scene& scene, GameObject& panel, float& top)
{
    // Stays 0 when there is no page or no perks card: this card then starts at the very top of its
    // parent.
    top = 0.0f;
    GameObject* page = scene.Find("UI/Screens/PlayerScreen/Content/Tabs/Tab0");
    if (page == nullptr)
        return panel.transform();
    if (Transform* perks = page->transform().Find("Perks")) {
        // The perks card hangs from the top, so its y is zero or negative. At y = -300 with a
        // height of 400, this card starts at 300 + 400 + 20 = 720.
        const UIRect& rect = UIRect::Of(perks->gameObject());
        top = -rect.anchoredPosition().y + rect.size().y + c_Gap;
    }
    return page->transform();
}
} // namespace

StatisticsPanel& StatisticsPanelBuilder::Build(const GameSceneParts& parts)
{
    Scene& scene = *parts.scene;
    // On an object of its own under the interface's canvas, which stays active while the
    // screens open and close.
    GameObject* canvas = scene.Find("UI");
    // Without a canvas the object is created with no parent.
    GameObject& object = scene.CreateObject("StatisticsPanel", canvas != nullptr ? &canvas->transform() : nullptr);
    auto& panel = object.AddComponent<StatisticsPanel>();
    // Read through the resource manager, so its statistics manager has to be set before this runs.
    panel.m_StatisticsManager = parts.resources->m_StatisticsManager;
    panel.m_LevelManager = parts.levels;
    panel.m_AchievementManager = parts.achievements;
    panel.m_UIManager = parts.ui;
    // The enumerator doubles as an index into the content's achievement list. A list too short for
    // it leaves the targets unset. The panel keeps a pointer into that list, so the list must not
    // be rebuilt later.
    const auto prestiges = static_cast<std::size_t>(AchievementId::Prestiges);
    if (prestiges < parts.content->Achievements.Achievements.size())
        panel.m_PrestigeTargets = &parts.content->Achievements.Achievements[prestiges].ObjectiveLevel;

    float top = 0.0f;
    Transform& page = PageOf(scene, object, top);
    // In the fallback the page is the panel's own object, to which nothing here adds a group, so
    // code using m_Page has to allow for null.
    panel.m_Page = page.gameObject().GetComponent<GUIGroup>();
    GameObject& card = UiKit::Panel(scene, page, "Statistics", Palette::Panel);
    card.GetComponent<Image>()->SetRaycastTarget(false);
    UIRect& rect = UIRect::Of(card);
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({0.0f, CardHeight()});
    rect.SetAnchoredPosition({0.0f, -top});
    panel.m_Card = &card;

    TextLabel& title = UiKit::Label(scene, card.transform(), "Title", "Statistics", UiKit::Type::Heading);
    UIRect& titleRect = UIRect::Of(title.gameObject());
    titleRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    titleRect.SetPivot({0.5f, 1.0f});
    titleRect.SetSizeDelta({-2.0f * UiKit::Margin, c_TitleHeight});
    titleRect.SetAnchoredPosition({0.0f, 0.0f});

    // The loop index is both the position in c_Tiles and the slot in m_Values. Reordering the
    // table without the enumeration would put figures under the wrong captions.
    for (std::size_t figure = 0; figure < c_Tiles.size(); ++figure)
        panel.m_Values[figure] = &BuildTile(scene, card.transform(), c_Tiles[figure], static_cast<int>(figure));
    return panel;
}
