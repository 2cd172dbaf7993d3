// UIManager: the achievement banner that slides in when an achievement's level becomes
// claimable, and the achievement points label.
#include "content/AchievementsData.h"
#include "interface/DisplaySettings.h"
#include "interface/IAudioManager.h"
#include "interface/UIManager.h"
#include "platform/Ease.h"
#include "platform/GameObject.h"
#include "platform/TweenService.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIRect.h"
#include "rewards/Achievement.h"
#include "rewards/AchievementManager.h"

#include <algorithm>
#include <cstddef>
#include <string>

using namespace Engine;

namespace {
// Fills the banner from one achievement's row at its current level, then moves its height with
// tweens that belong to the banner object. Because they share that owner, a new call can cancel
// the whole earlier run before it starts its own. Both the sliding path and the reduced-motion
// path end in a tween whose completion deactivates the banner. The points label is independent of
// this and is rewritten from the manager's total at each call.
constexpr float c_SlideIn = 0.5f;  // to the shown place
constexpr float c_OutAfter = 2.0f; // from the call, when it starts back
constexpr float c_SlideOut = 0.5f; // back to the hidden place, then off
} // namespace

void UIManager::AchievementCompleted(int id)
{
    if (m_AchievementCompletedPopup == nullptr || m_AchievementManager == nullptr)
        return;
    const Achievement* row = m_AchievementManager->Row(id);
    if (row == nullptr || row->AchievementData == nullptr)
        return;
    const ::AchievementData& data = *row->AchievementData;
    const int levels = static_cast<int>(data.ObjectiveLevel.size());
    // The level is held inside the objective list: with 5 objectives, a stored level of 5 reads
    // entry 4.
    const auto level = static_cast<std::size_t>(
        std::clamp(m_AchievementManager->AchievementLevels[static_cast<std::size_t>(id)], 0, levels - 1));

    GameObject& banner = *m_AchievementCompletedPopup;
    UIRect& rect = UIRect::Of(banner);
    const Vector2 hidden = UIRect::Of(AchievementOffScreenPosition->gameObject()).anchoredPosition();
    const Vector2 shown = UIRect::Of(AchievementOnScreenPosition->gameObject()).anchoredPosition();
    TweenService& tweens = Tweens::Service();
    // Without this, the delayed close of an earlier banner would still run and switch off the new
    // one partway through.
    tweens.Kill(banner);
    banner.SetActive(true);
    // The name list may be shorter than the objective list; the label is then emptied.
    if (m_AchievementNameText != nullptr)
        m_AchievementNameText->SetText(level < data.Name.size() ? data.Name[level] : std::string());
    if (m_AchievementDescriptionText != nullptr)
        m_AchievementDescriptionText->SetText(data.DescriptionFirstPart + " " + FormatNumber(data.ObjectiveLevel[level], false, 2) +
                                              " " + data.DescriptionSecondPart);

    UIRect* moved = &rect;
    auto y = [moved] { return moved->anchoredPosition().y; };
    auto setY = [moved, x = shown.x](float v) { moved->SetAnchoredPosition({x, v}); };
    GameObject* switched = &banner;
    auto off = [switched] { switched->SetActive(false); };
    if (DisplaySettings::Current().ReducedMotion) {
        // No slide: it stands in its shown place for as long as it would have been seen.
        rect.SetAnchoredPosition(shown);
        // The value runs from the shown height to itself, so this tween is only a timer: 2.0 + 0.5
        // = 2.5 s, the moment the sliding path also ends.
        tweens.Value(banner, y, setY, shown.y, 0.0f).SetDelay(c_OutAfter + c_SlideOut).OnComplete(off);
    } else {
        // It starts at the hidden height but already at the shown x, so the slide is purely
        // vertical.
        rect.SetAnchoredPosition({shown.x, hidden.y});
        tweens.Value(banner, y, setY, shown.y, c_SlideIn).SetEase(Ease::OutBack);
        // Both tweens are queued now. The first ends at 0.5 s and this one starts at 2.0 s, so the
        // banner rests for 1.5 s and the two never drive the height together.
        tweens.Value(banner, y, setY, hidden.y, c_SlideOut).SetEase(Ease::InBack).SetDelay(c_OutAfter).OnComplete(off);
    }
    if (m_AudioManager != nullptr)
        m_AudioManager->PlaySound(m_AudioManager->AudioLibrary.AchievementUnlocked, 1.0f);
}

void UIManager::UpdateAchievementPoints()
{
    if (m_AchievementPoints == nullptr || m_AchievementManager == nullptr)
        return;
    m_AchievementPoints->SetText("Achievement Points: " + std::to_string(m_AchievementManager->AchievementPoints));
}
