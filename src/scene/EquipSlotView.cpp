/*
 * Builds an equip slot as three full-size looks, locked, empty and equipped, stacked under one
 * root. The CardEquipSlot on the root receives the looks and the widgets that change, and the
 * buttons call back into it. The price, the card picture and its frame start without content and
 * are for that component to fill. When Build returns, the locked look is the only one switched on
 * and the root itself is off, so the slot stays hidden until it is activated.
 */
#include "scene/EquipSlotView.h"

#include "interface/UIManager.h"
#include "interface/UiKit.h"
#include "items/CardEquipSlot.h"
#include "items/CardManager.h"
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
using Part = BallCardParts;

namespace {
constexpr float c_Inset = 10.0f;
constexpr float c_PriceHeight = 52.0f;
constexpr Color c_EmptyColor{0.07f, 0.08f, 0.15f, 1.0f};

// Pictures ignore presses, so a press on one reaches the button it lies on.
Image& Picture(Scene& scene, Transform& parent, const char* name, const Sprite& sprite)
{
    Image& image = UiKit::Icon(scene, parent, name, sprite);
    image.SetRaycastTarget(false);
    return image;
}

// Every look covers the whole slot, so two of them active together would overlap.
GameObject& Look(Scene& scene, Transform& slot, const char* name)
{
    GameObject& look = scene.CreateObject(name, &slot);
    UIRect::Of(look).Stretch();
    return look;
}
} // namespace

CardEquipSlot& EquipSlotView::Build(const GameSceneParts& parts, CardManager& cards, Transform& row, int id, float x,
                                    Vector2 size)
{
    Scene& scene = *parts.scene;
    GameObject& root = Part::Box(scene, row, "Slot" + std::to_string(id), {0.0f, 1.0f}, size, {x, 0.0f});
    auto& slot = root.AddComponent<CardEquipSlot>();
    slot.m_CardManager = &cards;
    slot.m_UIManager = parts.ui;
    slot.m_ResourceManager = parts.resources;
    slot.m_SlotID = id;
    // The listeners copy this pointer. The buttons sit under the same root as the component, so
    // they belong to one object tree.
    CardEquipSlot* self = &slot;

    // Locked: a dark slot with a lock over its price, the whole of it the purchase button.
    GameObject& locked = Look(scene, root.transform(), "Locked");
    Button& unlock = UiKit::TextButton(scene, locked.transform(), "UnlockButton", "", UiKit::ButtonStyle::Secondary,
                                       UiKit::Type::Small);
    UIRect::Of(unlock.gameObject()).Stretch();
    // Replaces the colour that the button style gave the background.
    unlock.gameObject().GetComponent<Image>()->SetColor(Palette::Bar);
    // Half of the shorter side of what is left above the price. A slot of 180 x 252 gives min(180,
    // 200) * 0.5 = 90, so the lock fits both narrow and low slots.
    const float lock = std::min(size.x, size.y - c_PriceHeight) * 0.5f;
    GameObject& lockBox = Part::Box(scene, unlock.transform(), "Lock", {0.5f, 1.0f}, {lock, lock}, {0.0f, -c_Inset * 2.0f});
    Picture(scene, lockBox.transform(), "Icon", CardArt::Lock());
    GameObject& price = Part::Box(scene, unlock.transform(), "Price", {0.5f, 0.0f}, {size.x - 2.0f * c_Inset, c_PriceHeight},
                                  {0.0f, c_Inset});
    const float gem = c_PriceHeight * 0.7f;
    GameObject& gemBox = Part::Box(scene, price.transform(), "Gem", {0.0f, 0.5f}, {gem, gem}, {4.0f, 0.0f});
    Picture(scene, gemBox.transform(), "Icon", parts.ui->m_SpriteData.Gem);
    TextLabel& cost = UiKit::Label(scene, price.transform(), "Cost", "", UiKit::Type::Caption, Palette::Gem);
    // The text starts after the gem: 4 units of offset, the gem's 36.4 and 4 more of space, which
    // is gem + 8 = 44.4.
    UIRect::Of(cost.gameObject()).Stretch(gem + 8.0f, 0.0f, 4.0f, 0.0f);
    unlock.AddListener([self] { self->SummonEquipSlotUnlockPopup(); });

    // Empty: an open slot waiting for a card.
    GameObject& empty = Look(scene, root.transform(), "Empty");
    GameObject& well = UiKit::Panel(scene, empty.transform(), "Well", c_EmptyColor);
    well.GetComponent<Image>()->SetRaycastTarget(false);
    UiKit::Label(scene, empty.transform(), "Caption", "Empty", UiKit::Type::Small, Palette::TextMuted);
    empty.SetActive(false);

    // Occupied: the card (its button opens the card's panel), its skill mark, the unequip button.
    GameObject& equipped = Look(scene, root.transform(), "Equipped");
    GameObject& cardObject = scene.CreateObject("CardButton", &equipped.transform());
    UIRect::Of(cardObject).Stretch();
    auto& cardButton = cardObject.AddComponent<Button>();
    // This button is put together by hand rather than by UiKit::TextButton, so the press feedback
    // is added here.
    UiKit::AddPressFeedback(cardButton);
    cardObject.AddComponent<Image>().SetColor({0.0f, 0.0f, 0.0f, 0.0f}); // takes the press over the whole slot
    GameObject& pictureBox = scene.CreateObject("PictureBox", &cardObject.transform());
    UIRect::Of(pictureBox).Stretch(c_Inset, c_Inset, c_Inset, c_Inset);
    // Created before the frame, which belongs on top of it; both have an empty sprite until a card
    // is shown.
    Image& picture = Picture(scene, pictureBox.transform(), "Picture", {});
    Image& frame = Picture(scene, pictureBox.transform(), "Frame", {});
    cardButton.AddListener([self] { self->ShowCardInfoPopup(); });
    // Marker and cross scale with the shorter side: at 200 units they are 52 and 60.
    const float mark = std::min(size.x, size.y) * 0.26f;
    GameObject& skill = Part::Box(scene, equipped.transform(), "SkillMarker", {0.0f, 1.0f}, {mark, mark}, {6.0f, -6.0f});
    Picture(scene, skill.transform(), "Icon", CardArt::SkillMarker());
    // Off by default, so a card shows no marker unless the component turns it on.
    skill.SetActive(false);
    const float cross = std::min(size.x, size.y) * 0.3f;
    // A sibling of the card button, made after it, so it lies over the card's press area and has a
    // press of its own.
    Button& unequip = UiKit::TextButton(scene, equipped.transform(), "UnequipButton", "X", UiKit::ButtonStyle::Danger,
                                        UiKit::Type::Small);
    // The positive offset pushes the cross 6 units out over the slot's top right corner, so it
    // hides less of the card.
    Part::Place(unequip.gameObject(), {1.0f, 1.0f}, {cross, cross}, {6.0f, 6.0f});
    unequip.AddListener([self] { self->UnequipCard(); });
    equipped.SetActive(false);

    // The component switches between the looks through these pointers, so a look added above also
    // needs a field here.
    slot.m_SlotLocked = &locked;
    slot.m_SlotEmpty = &empty;
    slot.m_SlotEquipped = &equipped;
    slot.m_UnlockCost = &cost;
    slot.m_CardImage = &picture;
    slot.m_CardFrame = &frame;
    slot.m_ActiveSkill = &skill;
    root.SetActive(false);
    return slot;
}
