/*
 * Finishes the scene's rewarded-video setup by wiring an existing VideoAdManager and adding what
 * its buttons need. Build creates the ad network first, then fills in the manager's references and
 * ad settings, and only then attaches the buttons that use it. KeepInStep is the shared step for
 * both buttons: it ties a button and its note to the manager through a VideoButton component.
 * Parts that are absent are skipped, so a scene without the manager, the offline popup's button or
 * the boosters gets less rather than failing.
 */
#include "scene/VideoAdsBuilder.h"

#include "content/GameContent.h"
#include "economy/OfflineIncomeManager.h"
#include "interface/DisplaySettings.h"
#include "interface/UIManager.h"
#include "interface/UiKit.h"
#include "monetization/AdOfferManager.h"
#include "monetization/VideoAdManager.h"
#include "monetization/VideoButton.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/services/AdBehaviour.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIRect.h"
#include "rewards/Booster.h"
#include "rewards/BoosterManager.h"
#include "scene/GameSceneParts.h"

#include <cmath>
#include <string>

using namespace Engine;
using UiKit::Place;
namespace Palette = UiKit::Palette;

namespace {
// Canvas units: the booster popup grows by the video button and its note, which stand
// over its OK button.
constexpr float c_BoosterPadding = 48.0f;
constexpr float c_NoteHeight = 52.0f;
// Covers the button and note plus 28 units of gaps: 12 under the note, 4 between note and button,
// and 12 left over above.
constexpr float c_BoosterGrowth = UiKit::ButtonHeight + c_NoteHeight + 28.0f;
constexpr float c_VideoButtonWidth = 640.0f;

void KeepInStep(GameObject& button, VideoAdManager& videos, GameObject* note)
{
    auto& step = button.AddComponent<VideoButton>();
    step.m_VideoAdManager = &videos;
    step.m_Button = button.GetComponent<Button>();
    step.m_Note = note;
}

// "Watch a video: +30 min" over the OK button of the booster popup; it asks for the video
// whose reward is one more period of the coin booster.
void BuildBoosterButton(Scene& scene, const GameSceneParts& parts, VideoAdManager& videos)
{
    // Must run after the popup exists and only once per popup, since each run enlarges it again
    // and adds another button and note.
    GameObject* popup = scene.Find("UI/Popups/BoosterInfoPopup");
    if (popup == nullptr || parts.boosters == nullptr || parts.boosters->Booster.empty())
        return;
    UIRect& rect = UIRect::Of(*popup);
    rect.SetSize({rect.size().x, rect.size().y + c_BoosterGrowth});
    // The caption takes its minutes from the first booster in the list; lround turns 30.0 into
    // "+30 min" and 2.5 into "+3 min".
    const float minutes = parts.boosters->Booster.front()->BaseDurationMinutes;
    const std::string caption = "Watch a video: +" + std::to_string(std::lround(minutes)) + " min";
    Button& watch = UiKit::TextButton(scene, popup->transform(), "VideoButton", caption, UiKit::ButtonStyle::Accent);
    // Offsets stack upward from the OK button: the note starts at ButtonHeight + 60, ends at
    // ButtonHeight + 112, and the video button starts 4 above that.
    const float noteBottom = c_BoosterPadding + UiKit::ButtonHeight + 12.0f;
    Place(watch.gameObject(), {0.5f, 0.0f}, {0.5f, 0.0f}, {c_VideoButtonWidth, UiKit::ButtonHeight},
          {0.0f, noteBottom + c_NoteHeight + 4.0f});
    VideoAdManager* owner = &videos;
    // The listener outlives this call and holds a plain pointer, so the manager must live as long
    // as the button can be clicked. Availability is asked at the click because it can change after
    // building.
    watch.AddListener([owner] {
        if (owner->IsVideoAvailable())
            owner->ShowAd(IVideoAdManager::RewardedVideoType::Booster_BlockYield);
    });
    TextLabel& note = UiKit::Label(scene, popup->transform(), "VideoNote", VideoAdManager::c_NotAvailable,
                                   UiKit::Type::Small, Palette::TextMuted);
    Place(note.gameObject(), {0.5f, 0.0f}, {0.5f, 0.0f}, {c_VideoButtonWidth, c_NoteHeight}, {0.0f, noteBottom});
    KeepInStep(watch.gameObject(), videos, &note.gameObject());
}
} // namespace

void VideoAdsBuilder::Build(GameSceneParts& parts)
{
    if (parts.videos == nullptr)
        return;
    // From here on scene and content are dereferenced unchecked, so both must be set whenever a
    // video manager is present.
    Scene& scene = *parts.scene;
    VideoAdManager& videos = *parts.videos;
    LocalAdNetwork& network = LocalAdNetwork::Create(scene, AdBehaviour::Current());
    // A function rather than a stored value, so each call reads the setting as it is then.
    network.reducedMotion = [] { return DisplaySettings::Current().ReducedMotion; };
    videos.m_Network = &network;
    videos.m_UIManager = parts.ui;
    videos.m_AdOfferManager = parts.adOffers;
    videos.m_OfflineIncomeManager = parts.offlineIncome;
    videos.m_BoosterManager = parts.boosters;
    const EconomyData& names = parts.content->Economy;
    videos._androidGameId = names.VideoAndroidGameId;
    videos._iOsGameId = names.VideoIOsGameId;
    videos._androidAdUnitId = names.VideoAndroidAdUnitId;
    videos._iOsAdUnitId = names.VideoIOsAdUnitId;
    videos._testMode = names.VideoTestMode;

    if (GameObject* twice = scene.Find("UI/Popups/OfflineIncomePopup/DoubleButton"))
        KeepInStep(*twice, videos, scene.Find("UI/Popups/OfflineIncomePopup/DoubleNote"));
    BuildBoosterButton(scene, parts, videos);
}
