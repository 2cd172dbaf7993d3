/*
 * Builds the purchase confirmation as one hidden object on the canvas: a dim ground that carries
 * the dialog component and, centred on it, a panel with four labels and two buttons. The layout is
 * a chain of constants measured from the panel's bottom edge, so changing one height moves what
 * lies above it and the panel's own height. Both buttons end in the dialog's Answer, with true for
 * Buy and false for Cancel. The caller gets the dialog with its product and price labels already
 * connected.
 */
#include "scene/PurchaseDialogBuilder.h"

#include "interface/UiKit.h"
#include "monetization/PurchaseDialog.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIRect.h"

using namespace Engine;
using UiKit::Place;
namespace Palette = UiKit::Palette;

namespace {
// Canvas units of the panel, from its bottom up: the buttons, the price, the product, the
// question under the top.
constexpr float c_Width = 860.0f;
constexpr float c_Padding = UiKit::PopupFrame::Padding;
constexpr float c_Inner = c_Width - 2.0f * c_Padding;
constexpr float c_ButtonsBottom = 40.0f;
// With B for the button height, the price starts at B + 72, the product at B + 172 and the
// question at B + 270.
constexpr float c_PriceBottom = c_ButtonsBottom + UiKit::ButtonHeight + 32.0f;
constexpr float c_PriceHeight = 100.0f;
constexpr float c_ProductBottom = c_PriceBottom + c_PriceHeight;
constexpr float c_ProductHeight = 90.0f;
constexpr float c_QuestionBottom = c_ProductBottom + c_ProductHeight + 8.0f;
constexpr float c_QuestionHeight = 70.0f;
constexpr float c_NoteHeight = 50.0f;
// The panel is B + 414 high. The question ends at B + 340 and the store note, hung 16 under the
// top edge, begins at B + 348, which leaves 8 between them.
constexpr float c_Height = c_QuestionBottom + c_QuestionHeight + c_NoteHeight + 24.0f;
// Two buttons with one margin between them fill the inner width exactly.
constexpr float c_ButtonWidth = 0.5f * (c_Inner - UiKit::Margin);
} // namespace

PurchaseDialog& PurchaseDialogBuilder::Build(Scene& scene, Transform& canvas)
{
    // The dim ground fills the window and is a tap target: nothing beneath gets a tap.
    GameObject& root = scene.CreateObject("PurchaseDialog", &canvas);
    UIRect::Of(root).Stretch();
    auto& ground = root.AddComponent<Image>();
    ground.SetColor(Palette::Dim);
    ground.SetRaycastTarget(true);
    auto& dialog = root.AddComponent<PurchaseDialog>();

    GameObject& panel = UiKit::Panel(scene, root.transform(), "Panel", Palette::Panel);
    Place(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {c_Width, c_Height}, {0.0f, 0.0f});

    TextLabel& store = UiKit::Label(scene, panel.transform(), "Store", "Store of this device", UiKit::Type::Small,
                                    Palette::TextMuted);
    Place(store.gameObject(), {0.5f, 1.0f}, {0.5f, 1.0f}, {c_Inner, c_NoteHeight}, {0.0f, -16.0f});
    TextLabel& question = UiKit::Label(scene, panel.transform(), "Question", "Confirm your purchase", UiKit::Type::Body);
    Place(question.gameObject(), {0.5f, 0.0f}, {0.5f, 0.0f}, {c_Inner, c_QuestionHeight}, {0.0f, c_QuestionBottom});
    TextLabel& product = UiKit::Label(scene, panel.transform(), "Product", "", UiKit::Type::Heading, Palette::Gem);
    Place(product.gameObject(), {0.5f, 0.0f}, {0.5f, 0.0f}, {c_Inner, c_ProductHeight}, {0.0f, c_ProductBottom});
    TextLabel& price = UiKit::Label(scene, panel.transform(), "Price", "", UiKit::Type::Title, Palette::Accent);
    Place(price.gameObject(), {0.5f, 0.0f}, {0.5f, 0.0f}, {c_Inner, c_PriceHeight}, {0.0f, c_PriceBottom});

    // The listeners outlive this call, so they copy a pointer to the dialog, which sits on an
    // ancestor of both buttons.
    PurchaseDialog* owner = &dialog;
    Button& cancel = UiKit::TextButton(scene, panel.transform(), "CancelButton", "Cancel", UiKit::ButtonStyle::Secondary);
    Place(cancel.gameObject(), {0.5f, 0.0f}, {0.5f, 0.0f}, {c_ButtonWidth, UiKit::ButtonHeight},
          {-0.5f * (c_ButtonWidth + UiKit::Margin), c_ButtonsBottom});
    cancel.AddListener([owner] { owner->Answer(false); });
    Button& buy = UiKit::TextButton(scene, panel.transform(), "BuyButton", "Buy", UiKit::ButtonStyle::Primary);
    Place(buy.gameObject(), {0.5f, 0.0f}, {0.5f, 0.0f}, {c_ButtonWidth, UiKit::ButtonHeight},
          {0.5f * (c_ButtonWidth + UiKit::Margin), c_ButtonsBottom});
    buy.AddListener([owner] { owner->Answer(true); });

    dialog.m_Title = &product;
    dialog.m_Price = &price;
    root.SetActive(false);
    return dialog;
}
