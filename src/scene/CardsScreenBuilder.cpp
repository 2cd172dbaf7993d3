/*
 * Creates the card manager, connects it with the other managers and the content records, and then
 * fills the card screen from top to bottom: the draw row, the equip slots and the collection grid.
 * The manager is fully connected before the screen is looked up, so it is returned usable even if
 * the screen does not exist. The three layout steps share the content's width and a chain of fixed
 * tops, and the collection takes the height that is left. Slots and card tiles are also entered in
 * the manager's lists as they are built.
 */
#include "scene/CardsScreenBuilder.h"

#include "content/GameContent.h"
#include "economy/ResourceManager.h"
#include "interface/UIManager.h"
#include "interface/UiKit.h"
#include "items/Card.h"
#include "items/CardEquipSlot.h"
#include "items/CardManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIRect.h"
#include "interface/AudioManager.h"
#include "rewards/AchievementManager.h"
#include "roster/BallManager.h"
#include "tutorial/Tutorial.h"
#include "scene/BallCardParts.h"
#include "scene/CardArt.h"
#include "scene/CardTile.h"
#include "scene/EquipSlotView.h"
#include "scene/GameSceneParts.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

using namespace Engine;
using Part = BallCardParts;
namespace Palette = UiKit::Palette;

namespace {
// Looked up by name, so it must match the object names of the screen, which has to be built before
// Build runs.
constexpr const char* c_ContentPath = "UI/Screens/ItemsScreen/Content";
// Canvas units of the screen's content (1032 x 1382 on the portrait canvas), from its top.
constexpr float c_DrawRowHeight = 120.0f;
constexpr float c_DrawButtonWidth = 300.0f;
constexpr float c_HeaderHeight = 56.0f;
// Each top builds on the one before, so a change to the draw row or a heading moves the sections
// under it and leaves the collection less height.
constexpr float c_SlotsTop = c_DrawRowHeight + UiKit::Margin + c_HeaderHeight + UiKit::Gap;
constexpr float c_SlotMaxWidth = 158.0f;
constexpr float c_SlotHeight = 210.0f;
constexpr float c_CollectionHeaderTop = c_SlotsTop + c_SlotHeight + UiKit::Margin;
constexpr float c_CollectionTop = c_CollectionHeaderTop + c_HeaderHeight + UiKit::Gap;
constexpr float c_TileGap = 20.0f;    // between tiles, room for the focus ring
constexpr float c_TileAspect = 0.82f; // width over height of a card tile

// A heading line of the screen at `top`: `caption` at its left.
GameObject& Header(Scene& scene, Transform& content, const char* name, const char* caption, float top, float width)
{
    // `top` counts downwards from the content's upper edge and is negated for the interface's
    // upward axis.
    GameObject& line = Part::Box(scene, content, name, {0.0f, 1.0f}, {width, c_HeaderHeight}, {0.0f, -top});
    UiKit::Label(scene, line.transform(), "Caption", caption, UiKit::Type::Heading, Palette::Text,
                 HorizontalAlignment::Left);
    return line;
}

// The draw: what it gives and the button with its price in gems.
void BuildDrawRow(const GameSceneParts& parts, CardManager& cards, Transform& content, float width)
{
    Scene& scene = *parts.scene;
    GameObject& row = UiKit::Panel(scene, content, "DrawRow", Palette::Panel);
    Part::Place(row, {0.0f, 1.0f}, {width, c_DrawRowHeight}, {0.0f, 0.0f});
    // The row is only a backdrop, so it should not catch presses.
    row.GetComponent<Image>()->SetRaycastTarget(false);
    TextLabel& what = UiKit::Label(scene, row.transform(), "Caption", "Draw a card: a new one, or a level up",
                                   UiKit::Type::Caption, Palette::TextMuted, HorizontalAlignment::Left);
    // The right inset covers the button and a margin on either side of it, so the caption does not
    // run under the button.
    UIRect::Of(what.gameObject()).Stretch(UiKit::Margin, 0.0f, c_DrawButtonWidth + 2.0f * UiKit::Margin, 0.0f);

    // Filled in by PriceButton through the pointer passed to it, and valid only after that call.
    TextLabel* price = nullptr;
    // Over the row's right end (a child of the content, where scripts find it).
    Button& button = Part::PriceButton(scene, content, "PurchaseButton", parts.ui->m_SpriteData, UiKit::Type::Heading,
                                       &price);
    constexpr float c_ButtonHeight = UiKit::ButtonHeight - 16.0f;
    // Half of the leftover height goes above the button, which centres it on the row: a button 84
    // high in the row of 120 starts 18 below the top.
    Part::Place(button.gameObject(), {1.0f, 1.0f}, {c_DrawButtonWidth, c_ButtonHeight},
                {-UiKit::Gap, -0.5f * (c_DrawRowHeight - c_ButtonHeight)});
    // PriceButton names its icon "Coin". Both the name and the sprite are replaced because a draw
    // is paid in gems.
    GameObject& gem = button.transform().Find("Coin")->gameObject();
    gem.SetName("Gem");
    gem.GetComponent<Image>()->SetSprite(parts.ui->m_SpriteData.Gem);
    // Read once while building, so CardCost must already be set on the manager.
    price->SetText(parts.ui->formatter().General(cards.CardCost));
    CardManager* manager = &cards;
    button.AddListener([manager] { manager->PurchaseCard(); });
    parts.ui->CardPurchaseButton = &button;
    parts.ui->m_CardPrice = price;
}

// The slot row under its heading, with the count of skill cards at the heading's right.
void BuildSlots(const GameSceneParts& parts, CardManager& cards, Transform& content, float width, int count)
{
    Scene& scene = *parts.scene;
    GameObject& header = Header(scene, content, "SlotsHeader", "Equipped", c_DrawRowHeight + UiKit::Margin, width);
    TextLabel& skills = UiKit::Label(scene, content, "SkillCount", "0 / 5", UiKit::Type::Heading, Palette::Accent,
                                     HorizontalAlignment::Right);
    // The count is a child of the content, not of the heading line, so it repeats that line's top
    // to stand level with it. Its width of 200 is the room the caption's right inset leaves free.
    Part::Place(skills.gameObject(), {1.0f, 1.0f}, {200.0f, c_HeaderHeight}, {0.0f, -(c_DrawRowHeight + UiKit::Margin)});
    TextLabel& caption = UiKit::Label(scene, header.transform(), "SkillsCaption", "Skills", UiKit::Type::Caption,
                                      Palette::TextMuted, HorizontalAlignment::Right);
    UIRect::Of(caption.gameObject()).Stretch(0.0f, 0.0f, 200.0f + UiKit::Gap, 0.0f);
    parts.ui->m_SkillCardsEquipped = &skills;

    // With no slots this avoids a division by zero; the loop below then adds nothing to the row.
    const float n = static_cast<float>(std::max(1, count));
    // Slots share the width but grow no wider than 158, and the row is centred. With a width of
    // 1032, five slots and a Gap of 12, an equal share would be 196.8, so the cap applies: 5 x 158
    // + 48 = 838 are used and the row starts at 97.
    const float slotWidth = std::min(c_SlotMaxWidth, (width - UiKit::Gap * (n - 1.0f)) / n);
    const float used = slotWidth * n + UiKit::Gap * (n - 1.0f);
    GameObject& row = Part::Box(scene, content, "Slots", {0.0f, 1.0f}, {used, c_SlotHeight},
                                {0.5f * (width - used), -c_SlotsTop});
    for (int i = 0; i < count; ++i) {
        CardEquipSlot& slot = EquipSlotView::Build(parts, cards, row.transform(), i,
                                                   static_cast<float>(i) * (slotWidth + UiKit::Gap), {slotWidth, c_SlotHeight});
        // Entered from left to right, so a slot's place in the list is the index it was built
        // with.
        cards.CardEquipSlots.push_back(&slot.gameObject());
    }
}

// Every card in a grid that fits the rest of the screen: as many columns as keep the tiles
// near their aspect with all rows on show.
void BuildCollection(const GameSceneParts& parts, CardManager& cards, Transform& content, Vector2 size)
{
    Scene& scene = *parts.scene;
    Header(scene, content, "CollectionHeader", "Collection", c_CollectionHeaderTop, size.x);
    const float height = size.y - c_CollectionTop;
    GameObject& grid = Part::Box(scene, content, "Collection", {0.0f, 1.0f}, {size.x, height}, {0.0f, -c_CollectionTop});

    const std::vector<CardData>& records = parts.content->Cards.Cards;
    const int count = static_cast<int>(records.size());
    int columns = 4;
    auto tileWidth = [&](int c) { return (size.x - c_TileGap * static_cast<float>(c - 1)) / static_cast<float>(c); };
    // Rounds up, so a part-filled last row counts: 9 cards in 4 columns need 3 rows.
    auto rowsOf = [&](int c) { return (count + c - 1) / c; };
    // Each row is counted with a gap under it, although the last has none, hence the extra gap on
    // the right-hand side. With 20 cards, a width of 1032 and a height of 800, 4 columns would
    // need about 1582 against 820; the loop goes on to 7 columns, where 3 rows need about 537.
    while (static_cast<float>(rowsOf(columns)) * (tileWidth(columns) / c_TileAspect + c_TileGap) > height + c_TileGap && columns < 12)
        ++columns;
    const float width = tileWidth(columns);
    // An empty collection has no rows, and the tile height below divides by this number.
    const int rows = std::max(1, rowsOf(columns));
    // The second term matters when the loop stops at 12 columns with the rows still too tall: the
    // tiles are then flattened to fit.
    const float tileHeight = std::min(width / c_TileAspect, (height - c_TileGap * static_cast<float>(rows - 1)) /
                                                                static_cast<float>(rows));
    for (int i = 0; i < count; ++i) {
        const float x = static_cast<float>(i % columns) * (width + c_TileGap);
        const float y = static_cast<float>(i / columns) * (tileHeight + c_TileGap);
        // Pushed in record order, so the tile at an index belongs to the record at the same index.
        // Cards fill row by row: in 7 columns, index 9 goes to column 2 of row 1, both counted
        // from 0.
        cards.Card.push_back(&CardTile::Build(parts, grid.transform(), records[static_cast<std::size_t>(i)], {x, y},
                                              {width, tileHeight}));
    }
}
} // namespace

CardManager& CardsScreenBuilder::Build(const GameSceneParts& parts)
{
    Scene& scene = *parts.scene;
    const CardsData& data = parts.content->Cards;
    auto& cards = scene.CreateObject("CardManager").AddComponent<CardManager>();
    cards.m_ResourceManager = parts.resources;
    cards.m_UIManager = parts.ui;
    cards.m_Tutorial = parts.tutorial;
    cards.m_AchievementManager = parts.achievements;
    cards.m_AudioManager = parts.audio;
    cards.m_SkillManager = parts.skills;
    // The manager points into the content's lists instead of holding its own, so the content must
    // outlive it and the lists must not be replaced.
    cards.CardData = &data.Cards;
    cards.Skills = &data.Skills;
    cards.CardCost = data.CardCost;
    cards.EquipSlotCost = data.EquipSlotCost;
    cards.NewPlayerCardRollTable = data.NewPlayerCardRollTable;
    parts.ui->m_CardManager = &cards;
    parts.ui->RarityFrame = CardArt::Frames();
    // The ball manager receives the address of the card manager's member, so the card manager must
    // not be destroyed while that pointer is in use.
    parts.balls->m_CardEquipped = &cards.OnCardEquipped;

    GameObject* content = scene.Find(c_ContentPath);
    // Without the screen there is nothing to lay out; the manager then has no tiles or slots, and
    // the interface's price and count pointers are not set here.
    if (content == nullptr)
        return cards;
    if (GameObject* placeholder = scene.Find(std::string(c_ContentPath) + "/ComingSoon"))
        placeholder->SetActive(false);
    // Read once: the positions below are worked out from this size and are not recomputed here if
    // the content is resized later.
    const Vector2 size = UIRect::Of(*content).size();
    BuildDrawRow(parts, cards, content->transform(), size.x);
    BuildSlots(parts, cards, content->transform(), size.x, data.EquipSlotCount);
    BuildCollection(parts, cards, content->transform(), size);
    return cards;
}
