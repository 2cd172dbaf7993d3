#pragma once
// The interface's one look: its palette, its type scale and the few builders every screen,
// popup and panel is made of (a rounded panel, a label, a captioned button with press
// feedback, an icon). Builders of screens and popups use these instead of their own
// colours and sizes, so the game reads as one design. Sizes are canvas units of the
// portrait 1080 x 1920 canvas.
#include "platform/Scene.h"
#include "platform/Vector.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextLayout.h"

#include <string>

namespace Engine {
class Button;
class GameObject;
class Image;
class TextLabel;
class Transform;
} // namespace Engine

namespace UiKit {

// The palette: a deep navy night with violet panels, and one bright colour per meaning.
namespace Palette {
inline constexpr Engine::Color Backdrop{0.035f, 0.04f, 0.09f, 0.97f};   // a screen's ground
inline constexpr Engine::Color Panel{0.11f, 0.12f, 0.22f, 1.0f};        // a card on a screen
inline constexpr Engine::Color PanelRaised{0.17f, 0.18f, 0.32f, 1.0f};  // a row inside a card
inline constexpr Engine::Color Bar{0.06f, 0.07f, 0.14f, 0.96f};         // status and bottom bars
inline constexpr Engine::Color Dim{0.0f, 0.0f, 0.02f, 0.62f};           // the dimming layers
inline constexpr Engine::Color Text{0.96f, 0.96f, 1.0f, 1.0f};
inline constexpr Engine::Color TextMuted{0.66f, 0.69f, 0.84f, 1.0f};
inline constexpr Engine::Color Primary{0.16f, 0.74f, 0.45f, 1.0f};      // buy, confirm
inline constexpr Engine::Color Secondary{0.33f, 0.38f, 0.66f, 1.0f};    // info, navigate
inline constexpr Engine::Color Danger{0.86f, 0.27f, 0.33f, 1.0f};       // remove, reset
inline constexpr Engine::Color Accent{0.98f, 0.74f, 0.18f, 1.0f};       // coins, highlights
inline constexpr Engine::Color Gem{0.36f, 0.80f, 0.98f, 1.0f};
inline constexpr Engine::Color Gold{1.0f, 0.84f, 0.32f, 1.0f};
inline constexpr Engine::Color Selected{0.55f, 0.45f, 0.98f, 1.0f};     // a chosen tab or screen
inline constexpr Engine::Color Unselected{0.42f, 0.45f, 0.62f, 1.0f};
inline constexpr Engine::Color Badge{0.95f, 0.22f, 0.30f, 1.0f};
} // namespace Palette

// The frame every popup shares, in canvas units: the padding inside its panel, its title's
// place and height, and the close button's size and inset from the top right corner.
namespace PopupFrame {
inline constexpr float Padding = 48.0f;
inline constexpr float TitleTop = 40.0f;
inline constexpr float TitleHeight = 110.0f;
inline constexpr float CloseSize = 96.0f;
inline constexpr float CloseInset = 24.0f;
} // namespace PopupFrame

// The type scale, in canvas units.
namespace Type {
inline constexpr float Title = 72.0f;
inline constexpr float Heading = 56.0f;
inline constexpr float Body = 44.0f;
inline constexpr float Caption = 34.0f;
inline constexpr float Small = 28.0f;
} // namespace Type

// Spacing.
inline constexpr float Margin = 24.0f;
inline constexpr float Gap = 16.0f;
inline constexpr float ButtonHeight = 110.0f;

enum class ButtonStyle { Primary, Secondary, Danger, Accent };
Engine::Color ColorOf(ButtonStyle style);

// A rounded panel of `color` filling its parent (resize it through its UIRect).
Engine::GameObject& Panel(Engine::Scene& scene, Engine::Transform& parent, const std::string& name, Engine::Color color);

// Pins `object` to one point of its parent: both anchors at `anchor`, its own `pivot` there,
// `size` canvas units, moved by `offset`.
void Place(Engine::GameObject& object, Engine::Vector2 anchor, Engine::Vector2 pivot, Engine::Vector2 size,
           Engine::Vector2 offset);

// A label filling its parent (place it through its UIRect). It follows the player's text
// size and shrinks to fit its rect (FollowTextSize).

Engine::TextLabel& Label(Engine::Scene& scene, Engine::Transform& parent, const std::string& name,
                         const std::string& text, float size, Engine::Color color = Palette::Text,
                         Engine::HorizontalAlignment horizontal = Engine::HorizontalAlignment::Center,
                         Engine::VerticalAlignment vertical = Engine::VerticalAlignment::Middle);

// A rounded button with a caption label (child "Text") that dips while pressed and springs
// back when let go (at once with reduced motion). Place it through its UIRect.
Engine::Button& TextButton(Engine::Scene& scene, Engine::Transform& parent, const std::string& name,
                           const std::string& caption, ButtonStyle style, float fontSize = Type::Body);

// An untinted picture keeping its aspect, filling its parent.
Engine::Image& Icon(Engine::Scene& scene, Engine::Transform& parent, const std::string& name,
                    const Engine::Sprite& sprite);

// What every interface label does: grow with the player's text size and shrink where its
// text would run outside its rect. For labels made otherwise than by Label.
void FollowTextSize(Engine::TextLabel& label);

// The press feedback of TextButton, for buttons made otherwise.
void AddPressFeedback(Engine::Button& button);

} // namespace UiKit
