#pragma once
// Finds the text labels whose words a player would see run off their place: a shown label
// whose laid-out text reaches past its own rect, or whose rect reaches past the panel it
// sits on. The panel is the nearest object above the label that is either an image with
// the generated panel picture (cards, bars, buttons, popups) or the root of a group fade
// (a screen, a popup); without one, the root canvas. The text is laid out as the label
// draws it (TextLabel::layout, with the fonts of the current runtime: the real font in a
// window, the approximate measures headless) and everything is measured in canvas units of
// the root canvas, so scaled and nested objects compare fairly. Tests run it over a screen
// or a popup; scripts through `expect-label-inside`.
#include "Rect.h"

#include <string>
#include <vector>

namespace Engine {

class GameObject;
class Scene;
class TextLabel;

struct LabelOverflow {
    enum class Kind {
        TextOutsideRect,  // the laid-out text reaches past the label's rect
        RectOutsidePanel, // the label's rect reaches past its panel
    };
    Kind kind = Kind::TextOutsideRect;
    std::string label; // the label's scene path
    std::string panel; // the scene path of the panel (RectOutsidePanel)
    std::string text;
    // How far past each edge, in canvas units (0 where it stays inside).
    float left = 0.0f, right = 0.0f, bottom = 0.0f, top = 0.0f;

    float Worst() const;
    // "UI/StatusBar/Cells/Coins/MoneyValue: the text "999.99K" runs past its rect by 12.5
    // on the right".
    std::string Describe() const;
};

class LabelBounds {
public:
    // Less than this past an edge (canvas units) counts as inside: rounding, not a fault.
    static constexpr float c_Tolerance = 0.5f;

    // Every shown, enabled label at or below `root` that runs outside, in scene order.
    static std::vector<LabelOverflow> Check(GameObject& root);
    // Every shown label of the scene.
    static std::vector<LabelOverflow> Check(Scene& scene);
    // One label, shown or not (an empty list when it stays inside).
    static std::vector<LabelOverflow> CheckLabel(TextLabel& label);

    // The panel a label must stay on (see above); null when there is none, not even a canvas.
    static GameObject* PanelOf(const GameObject& label);
    // Where an object's rect lies in canvas units of its root canvas.
    static Rect CanvasRect(const GameObject& object);
};

} // namespace Engine
