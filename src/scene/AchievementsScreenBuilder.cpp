#include "scene/AchievementsScreenBuilder.h"

#include "content/GameContent.h"
#include "foundation/AchievementId.h"
#include "interface/AudioManager.h"
#include "interface/StackLayout.h"
#include "interface/UIManager.h"
#include "interface/UiKit.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIRect.h"
#include "rewards/Achievement.h"
#include "rewards/AchievementManager.h"
#include "scene/AchievementBannerView.h"
#include "scene/AchievementRowView.h"
#include "scene/GameSceneParts.h"
#include "tutorial/Tutorial.h"

#include <string>

using namespace Engine;
namespace Palette = UiKit::Palette;

namespace {
constexpr const char* c_ContentPath = "UI/Screens/AchievementsScreen/Content";
constexpr const char* c_ButtonPath = "UI/BottomBar/ScreenButton5";
constexpr float c_PointsHeight = 64.0f;
constexpr float c_RowGap = 8.0f;
constexpr float c_BadgeSize = 60.0f; // as the other screen buttons' badges

// The badge at the button's corner, shown while a row is claimable.
GameObject& Badge(Scene& scene, GameObject& button)
{
    GameObject& badge = UiKit::Panel(scene, button.transform(), "AchievementNotification", Palette::Badge);
    UIRect& rect = UIRect::Of(badge);
    rect.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetSize({c_BadgeSize, c_BadgeSize});
    rect.SetAnchoredPosition({-10.0f, -10.0f});
    rect.transform().SetLocalScale({0.75f, 0.75f, 1.0f});
    badge.GetComponent<Image>()->SetRaycastTarget(false);
    UiKit::Label(scene, badge.transform(), "Count", "!", UiKit::Type::Caption);
    badge.SetActive(false);
    return badge;
}
} // namespace

void AchievementsScreenBuilder::Build(const GameSceneParts& parts)
{
    Scene& scene = *parts.scene;
    AchievementManager& manager = *parts.achievements;
    const AchievementsData& data = parts.content->Achievements;
    manager.m_ResourceManager = parts.resources;
    manager.m_Tutorial = parts.tutorial;
    manager.m_UIManager = parts.ui;
    manager.m_AudioManager = parts.audio;
    manager.AchievementGemReward = data.AchievementGemReward;
    manager.AchievementPointsReward = data.AchievementPointsReward;

    // The button shows once the tutorial has passed its phase (the manager's start, or the
    // tutorial as it moves on); until then it is not there.
    if (GameObject* button = scene.Find(c_ButtonPath)) {
        manager.AchievementsButton = button;
        manager.AchievementNotification = &Badge(scene, *button);
        button->SetActive(false);
    }

    GameObject* content = scene.Find(c_ContentPath);
    if (content == nullptr || data.Achievements.empty())
        return;
    if (GameObject* placeholder = scene.Find(std::string(c_ContentPath) + "/ComingSoon"))
        placeholder->SetActive(false);
    const Vector2 size = UIRect::Of(*content).size();

    TextLabel& points = UiKit::Label(scene, content->transform(), "Points", "Achievement Points: 0", UiKit::Type::Heading,
                                     Palette::Gold, HorizontalAlignment::Left);
    UIRect& pointsRect = UIRect::Of(points.gameObject());
    pointsRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    pointsRect.SetPivot({0.5f, 1.0f});
    pointsRect.SetSizeDelta({0.0f, c_PointsHeight});
    pointsRect.SetAnchoredPosition({0.0f, 0.0f});
    parts.ui->m_AchievementPoints = &points;

    // The rows stand one under the other in their sibling order, which the sorting moves.
    GameObject& list = scene.CreateObject("List", &content->transform());
    UIRect::Of(list).Stretch(0.0f, 0.0f, 0.0f, c_PointsHeight + UiKit::Gap);
    list.AddComponent<StackLayout>().Spacing = c_RowGap;
    for (const AchievementData& record : data.Achievements) {
        Achievement& row = AchievementRowView::Build(parts, list.transform(), record, size.x);
        manager.Achievements.push_back(&row);
        // Nothing in the game reports to it: a row that could never move is not shown.
        if (record.AchievementID == static_cast<int>(AchievementId::Unassigned))
            row.gameObject().SetActive(false);
    }

    AchievementBannerView::Build(parts);
}
