#include "scene/TutorialViewsBuilder.h"

#include "content/GameContent.h"
#include "interface/UiKit.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProceduralArt.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextureRegistry.h"
#include "platform/ui/UIRect.h"
#include "scene/GameSceneParts.h"
#include "scene/TutorialHint.h"
#include "tutorial/Tutorial.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

using namespace Engine;
using UiKit::Place;
namespace Palette = UiKit::Palette;

namespace {
// Canvas units of the portrait 1080 x 1920 canvas. The frame stands in the strip between the
// status bar and the first row of blocks, at the left: the perk notice takes the right of
// the same strip (its 310 units, its badge and the margin), the skill bar is at the bottom.
constexpr float c_StatusBarHeight = 190.0f;
constexpr float c_StripGap = 14.0f;
constexpr float c_NoticeRoom = 310.0f + 52.0f + 2.0f * UiKit::Margin;
constexpr float c_FrameHeight = 80.0f;
constexpr float c_FrameIcon = 60.0f;
constexpr float c_HintWords = 400.0f; // the width of a hint's words
constexpr float c_HintWordsHeight = 96.0f;
constexpr int c_MinimumHints = 14; // the indices the game's operations show

// The object at a scene path whose parts may name the n-th of several siblings of one name
// ("List/BallUpgradeUI[1]/SpawnButton", counted from 0 in scene order); a part without an
// index is the first of that name under which the rest is found. Null when nothing is there.
GameObject* Resolve(const std::vector<Transform*>& level, const std::vector<std::string_view>& parts, std::size_t at)
{
    std::string_view name = parts[at];
    int wanted = -1;
    if (const std::size_t open = name.find('['); open != std::string_view::npos && name.back() == ']') {
        const std::string_view digits = name.substr(open + 1, name.size() - open - 2);
        if (std::from_chars(digits.data(), digits.data() + digits.size(), wanted).ec != std::errc{} || wanted < 0)
            return nullptr;
        name = name.substr(0, open);
    }
    int seen = 0;
    for (Transform* t : level) {
        if (t->gameObject().name() != name)
            continue;
        if (wanted >= 0 && seen++ != wanted)
            continue;
        if (at + 1 == parts.size())
            return &t->gameObject();
        if (GameObject* found = Resolve(t->children(), parts, at + 1))
            return found;
        if (wanted >= 0)
            return nullptr;
    }
    return nullptr;
}

GameObject* FindTarget(const Scene& scene, std::string_view path)
{
    std::vector<std::string_view> parts;
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        if (slash == start)
            return nullptr;
        parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    std::vector<Transform*> roots;
    for (GameObject* object : scene.RootObjects())
        roots.push_back(&object->transform());
    return parts.empty() ? nullptr : Resolve(roots, parts, 0);
}

// The objective frame: a panel with the objective's icon at its left and its text, built
// squashed to nothing across (scale 0, 1, 1) for the tutorial to pop it open.
void BuildFrame(Scene& scene, Transform& layer, Tutorial& tutorial)
{
    GameObject& frame = UiKit::Panel(scene, layer, "TutorialFrame", Palette::PanelRaised);
    UIRect& rect = UIRect::Of(frame);
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({-(UiKit::Margin + c_NoticeRoom), c_FrameHeight});
    rect.SetAnchoredPosition({-0.5f * (c_NoticeRoom - UiKit::Margin), -(c_StatusBarHeight + c_StripGap)});
    frame.GetComponent<Image>()->SetRaycastTarget(false);

    Image& icon = UiKit::Icon(scene, frame.transform(), "Icon", Sprite{});
    Place(icon.gameObject(), {0.0f, 0.5f}, {0.0f, 0.5f}, {c_FrameIcon, c_FrameIcon}, {UiKit::Gap, 0.0f});
    icon.SetRaycastTarget(false);
    TextLabel& text = UiKit::Label(scene, frame.transform(), "Text", "", UiKit::Type::Caption, Palette::Text,
                                   HorizontalAlignment::Left, VerticalAlignment::Middle);
    UIRect::Of(text.gameObject()).Stretch(2.0f * UiKit::Gap + c_FrameIcon, 0.0f, UiKit::Gap, 0.0f);

    frame.transform().SetLocalScale(Vector3{0.0f, 1.0f, 1.0f});
    tutorial.m_TutorialFrame = &frame;
    tutorial.m_TutorialObjectiveText = &text;
    tutorial.m_ObjectiveIcon = &icon;
}

// One hint: the arrow (its tip at the hint's origin) and its words on a dark card, the
// pointer under the hint object that the tutorial switches on and off.
TutorialHint& BuildHint(Scene& scene, Transform& layer, const TutorialHintData& data, const Sprite& arrowArt)
{
    GameObject& root = scene.CreateObject("Hint" + std::to_string(data.Id), &layer);
    auto& hint = root.AddComponent<TutorialHint>();
    GameObject& pointer = scene.CreateObject("Pointer", &root.transform());
    Image& arrow = UiKit::Icon(scene, pointer.transform(), "Arrow", arrowArt);
    Place(arrow.gameObject(), {0.5f, 0.5f}, {0.5f, 0.0f}, {TutorialHint::c_ArrowSize, TutorialHint::c_ArrowSize},
          {0.0f, 0.0f});
    arrow.SetRaycastTarget(false);
    GameObject& words = UiKit::Panel(scene, pointer.transform(), "Words", Palette::Bar);
    Place(words, {0.5f, 0.5f}, {0.5f, 0.0f}, {c_HintWords, c_HintWordsHeight},
          {0.0f, TutorialHint::c_ArrowSize + TutorialHint::c_WordsGap});
    words.GetComponent<Image>()->SetRaycastTarget(false);
    TextLabel& text = UiKit::Label(scene, words.transform(), "Text", data.Text, UiKit::Type::Caption, Palette::Gold);
    text.SetWordWrap(true);
    UIRect::Of(text.gameObject()).Stretch(UiKit::Gap, 0.0f, UiKit::Gap, 0.0f);

    hint.m_TargetPath = data.Target;
    hint.m_Pointer = &pointer;
    hint.m_Arrow = &arrow.transform();
    hint.m_Words = &words.transform();
    root.SetActive(false);
    return hint;
}
} // namespace

void TutorialViewsBuilder::Build(const GameSceneParts& parts, Tutorial& tutorial)
{
    Scene& scene = *parts.scene;
    if (parts.fieldControls != nullptr)
        BuildFrame(scene, *parts.fieldControls, tutorial);

    GameObject* layer = scene.Find("UI/TutorialHints");
    Transform* hints = layer != nullptr ? &layer->transform() : parts.fieldControls;
    const std::vector<TutorialHintData>& authored = parts.content->Tutorial.Hints;
    int count = c_MinimumHints;
    for (const TutorialHintData& data : authored)
        count = std::max(count, data.Id + 1);
    tutorial.ShowTutorialHints.assign(static_cast<std::size_t>(count), nullptr);
    if (hints == nullptr)
        return;
    GameObject* screens = scene.Find("UI/Screens");
    GameObject* popups = scene.Find("UI/Popups");
    GameObject* popupHints = scene.Find("UI/TutorialPopupHints");
    const Sprite arrowArt = ProceduralArt::EnsureHintArrow(TextureRegistry::Shared());
    for (const TutorialHintData& data : authored) {
        if (data.Id < 0)
            continue;
        // Every screen stands by now: the control is found once, here. A control of a popup
        // is pointed at from over the popups.
        GameObject* target = FindTarget(scene, data.Target);
        const bool onPopup = target != nullptr && popups != nullptr && popupHints != nullptr &&
                             target->transform().IsChildOf(popups->transform());
        TutorialHint& hint = BuildHint(scene, onPopup ? popupHints->transform() : *hints, data, arrowArt);
        hint.m_Target = target != nullptr ? &target->transform() : nullptr;
        hint.m_Screens = screens != nullptr ? &screens->transform() : nullptr;
        if (target == nullptr)
            Debug::LogError("tutorial hint " + std::to_string(data.Id) + " points at nothing: no object at " + data.Target);
        tutorial.ShowTutorialHints[static_cast<std::size_t>(data.Id)] = &hint.gameObject();
    }
    // The hints asked for before they stood.
    const std::map<int, bool> requests = tutorial.HintRequests;
    for (const auto& [index, shown] : requests)
        tutorial.ShowHint(index, shown);
}
