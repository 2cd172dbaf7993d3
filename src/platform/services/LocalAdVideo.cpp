/*
 * Lays out the local ad network's video once and then replays it on demand. Build makes the object
 * tree, keeps pointers to the three widgets that change and leaves the root inactive; Open rewinds
 * the picture and Play moves it on. The clock belongs to the caller: Play receives absolute times
 * and turns them into steps for the animation with the last time shown. Presses go straight to the
 * network through the buttons' listeners, and nothing here closes the video by itself.
 */
#include "LocalAdVideo.h"

#include "../GameObject.h"
#include "../Scene.h"
#include "../ui/ArtKit.h"
#include "../ui/Button.h"
#include "../ui/Canvas.h"
#include "../ui/Image.h"
#include "../ui/ProceduralArt.h"
#include "../ui/TextLabel.h"
#include "../ui/TextureRegistry.h"
#include "../ui/UIRect.h"
#include "LocalAdNetwork.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// Canvas units of a portrait 1080 x 1920 canvas, from the top down: the sponsored line and
// the countdown, the title and its line, the arena, the bar of the time played, the skip
// button.
constexpr Vector2 c_Reference{1080.0f, 1920.0f};
constexpr float c_TopLine = 60.0f;
constexpr float c_TopHeight = 64.0f;
constexpr float c_TitleTop = 170.0f;
constexpr float c_TitleHeight = 110.0f;
constexpr float c_TaglineHeight = 56.0f;
constexpr Vector2 c_ArenaSize{960.0f, 1180.0f};
// Adds up the rows above the arena: 170 + 110 + 56 + 36 = 372 units from the top. The arena
// therefore ends at 372 + 1180 = 1552, which leaves room for the bar and for the skip button,
// whose top edge is at 1920 - 60 - 110 = 1750. Taller rows above push the arena down towards them.
constexpr float c_ArenaTop = c_TitleTop + c_TitleHeight + c_TaglineHeight + 36.0f;
constexpr float c_BarHeight = 14.0f;
constexpr Vector2 c_SkipSize{300.0f, 110.0f};
constexpr float c_SkipBottom = 60.0f;

constexpr Color c_Backdrop{0.02f, 0.02f, 0.06f, 1.0f};
constexpr Color c_Arena{0.08f, 0.09f, 0.19f, 1.0f};
constexpr Color c_Text{0.96f, 0.96f, 1.0f, 1.0f};
constexpr Color c_Muted{0.66f, 0.69f, 0.84f, 1.0f};
constexpr Color c_Skip{0.33f, 0.38f, 0.66f, 1.0f};

// Uses one point as both anchor and pivot, so the offset is the distance from a corner or edge of
// the parent to the same corner or edge of the object. The y axis points up: with anchor (0, 1) an
// offset of (60, -60) puts the object's top left corner 60 units right of and 60 below the
// parent's.
GameObject& Pinned(Scene& scene, Transform& parent, const char* name, Vector2 anchor, Vector2 size, Vector2 offset)
{
    GameObject& object = scene.CreateObject(name, &parent);
    UIRect& rect = UIRect::Of(object);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetSize(size);
    rect.SetAnchoredPosition(offset);
    return object;
}

TextLabel& Text(GameObject& object, const std::string& text, float size, Color color, HorizontalAlignment horizontal)
{
    auto& label = object.AddComponent<TextLabel>();
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(horizontal, VerticalAlignment::Middle);
    label.SetBestFit(true);
    label.SetText(text);
    return label;
}

Image& Panel(GameObject& object, Color color)
{
    auto& image = object.AddComponent<Image>();
    image.SetSprite(ProceduralArt::Ensure(TextureRegistry::Shared()).panel);
    image.SetSliced(true);
    image.SetColor(color);
    return image;
}
} // namespace

LocalAdVideo& LocalAdVideo::Build(Scene& scene, Transform& parent, LocalAdNetwork& network)
{
    GameObject& root = scene.CreateObject("AdVideo", &parent);
    auto& canvas = root.AddComponent<Canvas>();
    canvas.SetReferenceResolution(c_Reference);
    canvas.SetSortingOrder(c_SortingOrder);
    auto& video = root.AddComponent<LocalAdVideo>();
    // The listeners keep this plain pointer after Build has returned, so the network has to
    // outlive the buttons made here.
    LocalAdNetwork* owner = &network;

    // The backdrop: the whole canvas, taking every press on it that misses the skip button.
    GameObject& backdrop = scene.CreateObject("Backdrop", &root.transform());
    UIRect::Of(backdrop).Stretch();
    backdrop.AddComponent<Image>().SetColor(c_Backdrop);
    backdrop.AddComponent<Button>().AddListener([owner] { owner->Click(); });

    Transform& layer = root.transform();
    Text(Pinned(scene, layer, "Sponsored", {0.0f, 1.0f}, {500.0f, c_TopHeight}, {60.0f, -c_TopLine}),
         "Sponsored - sample video", 32.0f, c_Muted, HorizontalAlignment::Left);
    // Play writes to this label and to the progress image without a null check, so a video has to
    // come from Build before it is opened or played.
    video.m_Countdown = &Text(Pinned(scene, layer, "Countdown", {1.0f, 1.0f}, {440.0f, c_TopHeight}, {-60.0f, -c_TopLine}),
                              Countdown(LocalAdNetwork::c_VideoSeconds), 36.0f, ArtKit::kGold, HorizontalAlignment::Right);
    GameObject& title = Pinned(scene, layer, "Title", {0.5f, 1.0f}, {960.0f, c_TitleHeight}, {0.0f, -c_TitleTop});
    Text(title, "Brick Breeze", 84.0f, ArtKit::kGoldLight, HorizontalAlignment::Center);
    Text(Pinned(scene, layer, "Tagline", {0.5f, 1.0f}, {960.0f, c_TaglineHeight},
                {0.0f, -(c_TitleTop + c_TitleHeight)}),
         "One ball. Every block. Play free today!", 36.0f, c_Text, HorizontalAlignment::Center);

    GameObject& arena = Pinned(scene, layer, "Arena", {0.5f, 1.0f}, c_ArenaSize, {0.0f, -c_ArenaTop});
    // The arena takes no presses itself, so a press on it reaches the backdrop's button and counts
    // as a click on the ad.
    Panel(arena, c_Arena).SetRaycastTarget(false);
    GameObject& coinsAt = Pinned(scene, arena.transform(), "Coins", {0.0f, 1.0f}, {300.0f, 70.0f}, {30.0f, -24.0f});
    TextLabel& coins = Text(coinsAt, "0", 44.0f, ArtKit::kGold, HorizontalAlignment::Left);
    video.m_Animation.Build(scene, arena.transform(), c_ArenaSize, coins);

    // The bar of the time played, over its dim track.
    GameObject& track = Pinned(scene, arena.transform(), "Track", {0.0f, 0.0f}, {c_ArenaSize.x, c_BarHeight},
                               {0.0f, -c_BarHeight - 12.0f});
    auto& ground = track.AddComponent<Image>();
    ground.SetColor(c_Arena);
    ground.SetRaycastTarget(false);
    // Same place and size as the track: the offset of -26 from the arena's lower left corner puts
    // a 14 unit high bar 12 units below the arena. Only the fill amount changes while the video
    // plays, not the rectangle.
    GameObject& bar = Pinned(scene, arena.transform(), "Played", {0.0f, 0.0f}, {c_ArenaSize.x, c_BarHeight},
                             {0.0f, -c_BarHeight - 12.0f});
    auto& progress = bar.AddComponent<Image>();
    progress.SetColor(ArtKit::kGold);
    progress.SetFillMethod(FillMethod::Horizontal);
    progress.SetFillAmount(0.0f);
    progress.SetRaycastTarget(false);
    video.m_Progress = &progress;

    GameObject& skip = Pinned(scene, layer, "SkipButton", {1.0f, 0.0f}, c_SkipSize, {-60.0f, c_SkipBottom});
    Panel(skip, c_Skip);
    auto& button = skip.AddComponent<Button>();
    button.AddListener([owner] { owner->Skip(); });
    GameObject& caption = scene.CreateObject("Text", &skip.transform());
    UIRect::Of(caption).Stretch();
    Text(caption, "Skip  >", 44.0f, c_Text, HorizontalAlignment::Center);
    // Kept so that Open can show or hide the button for each showing.
    video.m_SkipButton = &button;

    root.SetActive(false);
    return video;
}

// The root's own active flag is the only record of being open; Build and Close clear it and Open
// sets it, so there is no second flag to keep in step.
bool LocalAdVideo::isOpen() const { return gameObject().activeSelf(); }

// Rounds up, so 3.2 seconds left reads as 4 and 0 appears only at the end. The tiny subtraction
// absorbs rounding noise: 4.0000000001 would otherwise read as 5. Time past the end is held at 0.
std::string LocalAdVideo::Countdown(double left)
{
    const long long seconds = static_cast<long long>(std::ceil(std::max(left, 0.0) - 1e-9));
    return "Reward in " + std::to_string(seconds) + " s";
}

void LocalAdVideo::Open(bool skippable, bool reducedMotion)
{
    gameObject().SetActive(true);
    // Set both ways on each showing, since the button keeps the state of the previous one.
    m_SkipButton->gameObject().SetActive(skippable);
    m_Animation.Restart(reducedMotion);
    // Has to return to zero before Play, or the first step would be minus the length of the
    // previous showing.
    m_Shown = 0.0;
    Play(0.0, LocalAdNetwork::c_VideoSeconds);
}

// Takes the total time since the start, not a frame's share. A call with 1.0 followed by one with
// 1.5 steps the animation by 0.5, and with a length of 6 the bar then stands at a quarter. A
// length of zero or less shows a full bar instead of dividing by it.
void LocalAdVideo::Play(double elapsed, double length)
{
    m_Animation.Step(elapsed - m_Shown);
    m_Shown = elapsed;
    m_Countdown->SetText(Countdown(length - elapsed));
    m_Progress->SetFillAmount(length > 0.0 ? static_cast<float>(elapsed / length) : 1.0f);
}

void LocalAdVideo::Close() { gameObject().SetActive(false); }

} // namespace Engine
