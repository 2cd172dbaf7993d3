/*
 * Lays out the shop's card of gem packs: a title above a row of equally wide tiles, one per pack.
 * Build sizes and places the tiles, and BuildTile fills each with a picture, amount, bonus ribbon
 * and buy button, then hands these to a ShopItem on the tile. The ShopItems go back to the caller
 * in pack order.
 */
#include "scene/GemPacksCard.h"

#include "interface/UIManager.h"
#include "interface/UiKit.h"
#include "monetization/ShopItem.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "scene/BallCardParts.h"
#include "scene/GameSceneParts.h"

#include <string>

using namespace Engine;
using Part = BallCardParts;
namespace Palette = UiKit::Palette;

namespace {
// Canvas units inside the card, from its top; each tile from its own top.
constexpr float c_TitleHeight = 72.0f;
constexpr float c_TilesTop = c_TitleHeight + UiKit::Gap;
// What the card's height leaves after the title band, the gap and the bottom margin, so a change
// to any of these resizes the tiles.
constexpr float c_TileHeight = GemPacksCard::Height - c_TilesTop - UiKit::Margin;
constexpr float c_PictureSize = 150.0f;
// The amount starts where the picture ends: 12 + 150 = 162 below the tile's top. The 12 repeats
// the picture's own offset in BuildTile, so the two must change together.
constexpr float c_AmountTop = 12.0f + c_PictureSize;
constexpr float c_AmountHeight = 70.0f;
constexpr float c_RibbonSize[2] = {136.0f, 84.0f};

// Positions hang from the anchor given first, with y pointing up, which is why offsets down from a
// top edge are negative.
ShopItem& BuildTile(const GameSceneParts& parts, Transform& card, int pack, float left, float width)
{
    Scene& scene = *parts.scene;
    GameObject& tile = UiKit::Panel(scene, card, "GemPack" + std::to_string(pack), Palette::PanelRaised);
    Part::Place(tile, {0.0f, 1.0f}, {width, c_TileHeight}, {left, -c_TilesTop});
    tile.GetComponent<Image>()->SetRaycastTarget(false);
    Transform& inside = tile.transform();

    Image& picture = UiKit::Icon(scene, inside, "Picture", parts.ui->m_SpriteData.Gem);
    Part::Place(picture.gameObject(), {0.0f, 1.0f}, {c_PictureSize, c_PictureSize}, {8.0f, -12.0f});
    picture.SetRaycastTarget(false);
    // Amount, bonus and price start empty; their labels are passed to the ShopItem below.
    TextLabel& amount = UiKit::Label(scene, inside, "Amount", "", UiKit::Type::Heading, Palette::Gem);
    amount.SetInlineSprites({parts.ui->m_SpriteData.Gem});
    Part::Place(amount.gameObject(), {0.5f, 1.0f}, {width - UiKit::Gap, c_AmountHeight}, {0.0f, -c_AmountTop});

    // The bonus ribbon at the tile's upper right, beside the picture: the extra gems over
    // what they are for.
    GameObject& ribbon = UiKit::Panel(scene, inside, "FirstPurchase", Palette::Badge);
    Part::Place(ribbon, {1.0f, 1.0f}, {c_RibbonSize[0], c_RibbonSize[1]}, {-10.0f, -16.0f});
    ribbon.GetComponent<Image>()->SetRaycastTarget(false);
    // Half the ribbon's height, 42 of 84, for each of its two lines; one hangs from the top edge,
    // the other stands on the bottom, both moved 4 inwards.
    const float line = 0.5f * c_RibbonSize[1];
    TextLabel& bonus = UiKit::Label(scene, ribbon.transform(), "Bonus", "", UiKit::Type::Caption);
    Part::Place(bonus.gameObject(), {0.5f, 1.0f}, {c_RibbonSize[0] - 8.0f, line}, {0.0f, -4.0f});
    TextLabel& first = UiKit::Label(scene, ribbon.transform(), "Note", "first buy", UiKit::Type::Small);
    Part::Place(first.gameObject(), {0.5f, 0.0f}, {c_RibbonSize[0] - 8.0f, line}, {0.0f, 4.0f});

    Button& buy = UiKit::TextButton(scene, inside, "BuyButton", "", UiKit::ButtonStyle::Primary, UiKit::Type::Body);
    Part::Place(buy.gameObject(), {0.5f, 0.0f}, {width - 2.0f * UiKit::Gap, UiKit::ButtonHeight}, {0.0f, UiKit::Gap});

    auto& entry = tile.AddComponent<ShopItem>();
    entry.itemType = ShopItem::ItemType::GemPack;
    entry.ID = pack;
    entry.m_Image = &picture;
    entry.m_ValueText = &amount;
    entry.m_FirstPurchaseBonusValueText = &bonus;
    // The price is the button's own label, found by its child name "Text", which must exist.
    entry.m_PriceText = buy.gameObject().transform().Find("Text")->gameObject().GetComponent<TextLabel>();
    // The ribbon is passed as a whole object, so both of its lines belong to what the ShopItem
    // holds.
    entry.m_FirstTimePurchaseLabel = &ribbon;
    ShopItem* owner = &entry;
    buy.AddListener([owner] { owner->ShopItemButton(); });
    return entry;
}
} // namespace

std::vector<ShopItem*> GemPacksCard::Build(const GameSceneParts& parts, Transform& content, float top, float width,
                                           int packs)
{
    Scene& scene = *parts.scene;
    GameObject& card = UiKit::Panel(scene, content, "GemPacks", Palette::Panel);
    Part::Place(card, {0.0f, 1.0f}, {width, Height}, {0.0f, -top});
    card.GetComponent<Image>()->SetRaycastTarget(false);
    TextLabel& title = UiKit::Label(scene, card.transform(), "Title", "Gems", UiKit::Type::Heading, Palette::Text,
                                    HorizontalAlignment::Left);
    Part::Place(title.gameObject(), {0.0f, 1.0f}, {width - 2.0f * UiKit::Margin, c_TitleHeight},
                {UiKit::Margin, -UiKit::Gap});

    std::vector<ShopItem*> entries;
    // Also keeps the division by the number of packs below from meeting zero. The card and its
    // title remain, and the caller gets an empty list.
    if (packs <= 0)
        return entries;
    const float inner = width - 2.0f * UiKit::Margin;
    // The gaps between tiles come off first, then the rest is shared equally. If the inner width
    // were 920 and the gap 10, three packs would get (920 - 20) / 3 = 300 each, starting 0, 310
    // and 620 after the left margin and ending exactly at the right one.
    const float tile = (inner - static_cast<float>(packs - 1) * UiKit::Gap) / static_cast<float>(packs);
    for (int pack = 0; pack < packs; ++pack)
        entries.push_back(
            &BuildTile(parts, card.transform(), pack, UiKit::Margin + static_cast<float>(pack) * (tile + UiKit::Gap), tile));
    return entries;
}
