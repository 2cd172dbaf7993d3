/*
 * Builds a card tile as two complete looks, locked and owned, stacked in the same rectangle, with
 * the Card component holding pointers to both so that it can switch between them. The tile starts
 * out locked. Sizes follow from the tile size passed in, apart from fixed insets and the height of
 * the level line. The press is bound last, to the Card on the same object.
 */
#include "scene/CardTile.h"

#include "content/CardsData.h"
#include "interface/UIManager.h"
#include "interface/UiKit.h"
#include "items/Card.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIRect.h"
#include "scene/BallCardParts.h"
#include "scene/CardArt.h"
#include "scene/GameSceneParts.h"

#include <algorithm>
#include <string>

using namespace Engine;
namespace Palette = UiKit::Palette;

namespace {
constexpr float c_Inset = 10.0f;      // the picture inside the frame
constexpr float c_LevelHeight = 44.0f; // "LVL n" under the picture
constexpr float c_FocusOutset = 8.0f;
constexpr Color c_Silhouette{0.02f, 0.02f, 0.06f, 0.92f};

Image& Picture(Scene& scene, Transform& parent, const char* name, const Sprite& sprite)
{
    Image& image = UiKit::Icon(scene, parent, name, sprite);
    // Pictures lie over the tile's button; as raycast targets they would take the presses meant
    // for it.
    image.SetRaycastTarget(false);
    return image;
}
} // namespace

Card& CardTile::Build(const GameSceneParts& parts, Transform& collection, const CardData& data, Vector2 at, Vector2 size)
{
    Scene& scene = *parts.scene;
    GameObject& tile = UiKit::Panel(scene, collection, "Card" + std::to_string(data.ID), Palette::PanelRaised);
    // `at` counts downwards while interface positions count upwards, hence the sign: {20, 30}
    // becomes {20, -30}.
    BallCardParts::Place(tile, {0.0f, 1.0f}, size, {at.x, -at.y});
    auto& button = tile.AddComponent<Button>();
    UiKit::AddPressFeedback(button);

    auto& card = tile.AddComponent<Card>();
    card.m_UIManager = parts.ui;
    card.m_SkillManager = parts.skills;
    card.Picture = CardArt::Picture(data.Image);
    const float lock = std::min(size.x, size.y) * 0.42f;

    // Locked: the picture as a dark shape under a lock.
    GameObject& locked = scene.CreateObject("Locked", &tile.transform());
    UIRect::Of(locked).Stretch();
    GameObject& silhouetteBox = scene.CreateObject("SilhouetteBox", &locked.transform());
    // The same insets as the picture box below, with 10 + 44 = 54 kept free underneath for the
    // level, so the picture does not shift when the card changes from locked to owned.
    UIRect::Of(silhouetteBox).Stretch(c_Inset, c_Inset + c_LevelHeight, c_Inset, c_Inset);
    Image& silhouette = Picture(scene, silhouetteBox.transform(), "Silhouette", card.Picture);
    silhouette.SetColor(c_Silhouette);
    GameObject& lockBox = BallCardParts::Box(scene, locked.transform(), "Lock", {0.5f, 0.5f}, {lock, lock}, {0.0f, 0.0f});
    Picture(scene, lockBox.transform(), "Icon", CardArt::Lock());

    // Owned: frame, picture, level and the skill mark.
    GameObject& unlocked = scene.CreateObject("Unlocked", &tile.transform());
    UIRect::Of(unlocked).Stretch();
    // The square picture with its frame over its edge.
    GameObject& pictureBox = scene.CreateObject("PictureBox", &unlocked.transform());
    UIRect::Of(pictureBox).Stretch(c_Inset, c_Inset + c_LevelHeight, c_Inset, c_Inset);
    Image& picture = Picture(scene, pictureBox.transform(), "Picture", card.Picture);
    // Left without a sprite here; the Card gets the pointer, since the frame depends on the
    // rarity.
    Image& frame = Picture(scene, pictureBox.transform(), "Frame", {});
    TextLabel& level = UiKit::Label(scene, unlocked.transform(), "Level", "LVL 0", UiKit::Type::Small, Palette::Text);
    // The top inset leaves a strip just c_LevelHeight high: on a tile 244 high it is 190, and with
    // 10 below, 44 remain.
    UIRect::Of(level.gameObject()).Stretch(0.0f, c_Inset, 0.0f, size.y - c_Inset - c_LevelHeight);
    const float mark = std::min(size.x, size.y) * 0.24f;
    GameObject& skill = BallCardParts::Box(scene, unlocked.transform(), "SkillMarker", {1.0f, 1.0f}, {mark, mark},
                                           {-6.0f, -6.0f});
    Picture(scene, skill.transform(), "Icon", CardArt::SkillMarker());
    // Settled once from the record. As a child of the owned look, the mark stays hidden while the
    // card is locked.
    skill.SetActive(data.HasSkill());
    unlocked.SetActive(false);

    card.m_CardLocked = &locked;
    card.m_CardUnlocked = &unlocked;
    card.m_CardImage = &picture;
    card.m_CardFrame = &frame;
    card.m_CardLevel = &level;
    card.m_ActiveSkill = &skill;
    // Attached to the tile itself rather than to either look, so switching looks does not touch
    // it.
    card.m_EquippedFocus = &BallCardParts::Focus(scene, tile, c_FocusOutset);

    // The Card and the Button sit on the same object, so the pointer lasts as long as the button
    // does.
    Card* shown = &card;
    button.AddListener([shown] { shown->ShowCardInfo(); });
    return card;
}
