/*
 * Creates the daily reward manager, links it to the other managers, then lays out the box the
 * player claims from and hands its button, stamp and text line back to that manager. A click goes
 * from the claim button to ClaimDailyReward, and what the box shows afterwards is reached through
 * the pointers set here. The manager is made first and returned even when the screen's content is
 * missing, so the caller gets a valid reference either way. The box takes the top of the content
 * and the piggy bank's panel goes below it, both in the width read from the content.
 */
#include "scene/ShopScreenBuilder.h"

#include "content/GameContent.h"
#include "foundation/TimeManager.h"
#include "interface/UIManager.h"
#include "interface/UiKit.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProceduralArt.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextureRegistry.h"
#include "platform/ui/UIRect.h"
#include "rewards/DailyRewardManager.h"
#include "scene/BallCardParts.h"
#include "scene/GameSceneParts.h"
#include "scene/PiggyBankPanel.h"
#include "tutorial/Tutorial.h"

#include <string>

using namespace Engine;
using Part = BallCardParts;
namespace Palette = UiKit::Palette;

namespace {
constexpr const char* c_ContentPath = "UI/Screens/ShopScreen/Content";
// Canvas units inside the daily reward box, from its top.
constexpr float c_TitleHeight = 72.0f;
// The icon, the amount, the caption, the claim button and the stamp share one row. It spans 100 to
// 220 units below the box's top, so its middle lies at 160 and each piece is placed around that.
constexpr float c_RowTop = 100.0f;
constexpr float c_RowHeight = 120.0f;
constexpr float c_GemIconSize = 104.0f;
constexpr float c_ClaimWidth = 300.0f;
constexpr float c_GemsWidth = 170.0f;
constexpr float c_StampSize = 150.0f; // shown at 1.25 times this
constexpr float c_LineHeight = 56.0f;

// The box: what it gives, the claim button with the stamp over it, and the line under both.
GameObject& BuildDailyReward(const GameSceneParts& parts, DailyRewardManager& reward, Transform& content, float width)
{
    Scene& scene = *parts.scene;
    GameObject& box = UiKit::Panel(scene, content, "DailyReward", Palette::Panel);
    Part::Place(box, {0.0f, 1.0f}, {width, ShopScreenBuilder::DailyRewardHeight}, {0.0f, 0.0f});
    box.GetComponent<Image>()->SetRaycastTarget(false);
    Transform& inside = box.transform();

    TextLabel& title = UiKit::Label(scene, inside, "Title", "Daily reward", UiKit::Type::Heading, Palette::Text,
                                    HorizontalAlignment::Left);
    Part::Place(title.gameObject(), {0.0f, 1.0f}, {width - 2.0f * UiKit::Margin, c_TitleHeight},
                {UiKit::Margin, -UiKit::Gap});

    GameObject& icon = UiKit::Icon(scene, inside, "GemIcon", parts.ui->m_SpriteData.Gem).gameObject();
    // (120 - 104) / 2 leaves 8 units above the icon, which puts its top edge at 108.
    Part::Place(icon, {0.0f, 1.0f}, {c_GemIconSize, c_GemIconSize},
                {UiKit::Margin, -(c_RowTop + 0.5f * (c_RowHeight - c_GemIconSize))});
    const std::string amount = parts.ui->formatter().General(static_cast<float>(reward.DailyRewardGemValue));
    TextLabel& gems = UiKit::Label(scene, inside, "Gems", amount, UiKit::Type::Title, Palette::Gem,
                                   HorizontalAlignment::Left);
    const float gemsLeft = 2.0f * UiKit::Margin + c_GemIconSize;
    Part::Place(gems.gameObject(), {0.0f, 1.0f}, {c_GemsWidth, c_RowHeight}, {gemsLeft, -c_RowTop});
    // The caption fills what is left between the amount and the button. Its right edge ends at
    // width - 300 - 2 * Margin, one margin short of the button, so a wider amount or button
    // narrows the caption.
    const float captionLeft = gemsLeft + c_GemsWidth;
    TextLabel& what = UiKit::Label(scene, inside, "Caption", "free gems, once a day", UiKit::Type::Caption,
                                   Palette::TextMuted, HorizontalAlignment::Left);
    Part::Place(what.gameObject(), {0.0f, 1.0f}, {width - captionLeft - c_ClaimWidth - 2.0f * UiKit::Margin, c_RowHeight},
                {captionLeft, -c_RowTop});

    Button& claim = UiKit::TextButton(scene, inside, "ClaimButton", "Claim", UiKit::ButtonStyle::Primary,
                                      UiKit::Type::Heading);
    Part::Place(claim.gameObject(), {1.0f, 1.0f}, {c_ClaimWidth, UiKit::ButtonHeight},
                {-UiKit::Margin, -(c_RowTop + 0.5f * (c_RowHeight - UiKit::ButtonHeight))});
    // Taken: greyed, so the stamp over it reads as the answer.
    claim.disabledTint = {0.42f, 0.44f, 0.52f, 0.55f};
    // Starts locked; the manager receives the button at the end of this function and can unlock it
    // from there.
    claim.SetInteractable(false);
    DailyRewardManager* manager = &reward;
    // The listener keeps a plain pointer, so the manager has to live as long as the button can be
    // clicked.
    claim.AddListener([manager] { manager->ClaimDailyReward(); });

    Image& stamp = UiKit::Icon(scene, inside, "Claimed", ProceduralArt::EnsureClaimedStamp(TextureRegistry::Shared()));
    // The stamp shares the button's centre: half of 300 - 150 moves it 75 units in from the
    // button's right edge, and (120 - 150) / 2 = -15 raises its top to 85, a little above the row.
    Part::Place(stamp.gameObject(), {1.0f, 1.0f}, {c_StampSize, c_StampSize},
                {-(UiKit::Margin + 0.5f * (c_ClaimWidth - c_StampSize)), -(c_RowTop + 0.5f * (c_RowHeight - c_StampSize))});
    // It lies over the claim button and must not catch the clicks meant for it.
    stamp.SetRaycastTarget(false);
    stamp.transform().SetLocalScale(0.0f); // scaled into view once there is nothing to claim

    TextLabel& line = UiKit::Label(scene, inside, "NextReward", "", UiKit::Type::Caption, Palette::TextMuted);
    Part::Place(line.gameObject(), {0.5f, 0.0f}, {width - 2.0f * UiKit::Margin, c_LineHeight}, {0.0f, UiKit::Gap});

    reward.DailyRewardButton = &claim;
    reward.DailyRewardImageClaimed = &stamp;
    reward.NextRewardText = &line;
    return box;
}
} // namespace

DailyRewardManager& ShopScreenBuilder::Build(const GameSceneParts& parts)
{
    Scene& scene = *parts.scene;
    auto& reward = scene.CreateObject("DailyRewardManager").AddComponent<DailyRewardManager>();
    reward.m_UIManager = parts.ui;
    reward.m_ResourceManager = parts.resources;
    reward.m_Tutorial = parts.tutorial;
    // Found by name, so the clock has to be in the scene before this runs; otherwise m_TimeManager
    // keeps its default.
    if (GameObject* clock = scene.Find("TimeManager"))
        reward.m_TimeManager = clock->GetComponent<TimeManager>();
    reward.DailyRewardGemValue = parts.content->Economy.DailyRewardGemValue;

    GameObject* content = scene.Find(c_ContentPath);
    // No screen to draw on: the manager is returned with its links and gem value set, but without
    // button, stamp or line.
    if (content == nullptr)
        return reward;
    if (GameObject* placeholder = scene.Find(std::string(c_ContentPath) + "/ComingSoon"))
        placeholder->SetActive(false);
    const float width = UIRect::Of(*content).size().x;
    // The box stays on the screen whether or not there is something to claim: it shows the
    // stamp and when the next reward comes in between.
    parts.ui->DailyRewardBox = &BuildDailyReward(parts, reward, content->transform(), width);
    // The panel starts one margin under the box, at 330 + Margin from the content's top, so
    // changing DailyRewardHeight moves both.
    if (parts.piggyBank != nullptr)
        PiggyBankPanel::Build(parts, *parts.piggyBank, content->transform(), DailyRewardHeight + UiKit::Margin, width);
    return reward;
}
