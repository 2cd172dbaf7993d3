// The popups in the shipped game: shown by type (none, one or several answer, the popup
// sound plays either way), the plain panels scaled in and out, HideAllPopups closing both
// kinds 0.1 s later and putting the developer panel away, the prestige confirmation's
// button resetting once however often it opened, its gain rounded down, and reduced motion
// showing every panel at its end state at once.
#include "economy/PlayerManager.h"
#include "economy/ResourceManager.h"
#include "interface/DisplaySettings.h"
#include "interface/IAudioManager.h"
#include "interface/Popup.h"
#include "interface/UIManager.h"
#include "rewards/AchievementManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Markup.h"
#include "platform/ui/TextLabel.h"

#include "support/GameSceneSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// Counts the sounds the interface asks for.
class RecordingAudio : public IAudioManager {
public:
    std::vector<AudioClipPtr> played;
    void PlaySound(const AudioClipPtr& sound, float volume) override
    {
        played.push_back(sound);
        EXPECT_EQ(volume, 1.0f);
    }
};

constexpr double c_Frame = 1.0 / 60.0;

class PopupScene : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TestSupport::StartShippedGame(runtime));
        ui = &TestSupport::Find<UIManager>(runtime, "UIManager");
        audio.AudioLibrary.PopupShown = std::make_shared<AudioClip>();
        ui->m_AudioManager = &audio;
    }

    GameObject& Object(const std::string& path)
    {
        GameObject* found = runtime.scene().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    GameObject& Panel(const std::string& name) { return Object("UI/Popups/" + name); }
    bool Shown(const std::string& name) { return Panel(name).activeInHierarchy(); }
    float Scale(const std::string& name) { return Panel(name).transform().localScale().x; }
    Button& ButtonAt(const std::string& path) { return *Object(path).GetComponent<Button>(); }
    void Run(double seconds)
    {
        for (double t = 0.0; t < seconds; t += c_Frame)
            runtime.Frame(c_Frame);
    }
    // The names of the shown objects right under UI/Popups.
    std::vector<std::string> ShownPanels()
    {
        std::vector<std::string> shown;
        for (Transform* child : Object("UI/Popups").transform().children())
            if (child->gameObject().activeSelf())
                shown.push_back(child->gameObject().name());
        return shown;
    }

    Runtime runtime{TestSupport::HeadlessOptions(11)};
    UIManager* ui = nullptr;
    RecordingAudio audio;
};

const std::vector<std::string> c_Plain = {"GemPurchasePopup", "PrestigePopup",  "PrestigeConfirmation", "SoftResetPopup",
                                          "DailyRewardPopup", "CardInfoPopup", "EquipSlotPopup"};
const std::vector<std::string> c_Typed = {"TutorialCompletedPopup", "UpgradesUnlockedPopup"};

} // namespace

TEST_F(PopupScene, EveryPanelWaitsInactiveAtScaleZero)
{
    std::vector<std::string> all = c_Plain;
    all.insert(all.end(), c_Typed.begin(), c_Typed.end());
    for (const std::string& name : all) {
        EXPECT_FALSE(Panel(name).activeSelf()) << name;
        EXPECT_EQ(Scale(name), 0.0f) << name;
        EXPECT_NE(Panel(name).transform().Find("Title"), nullptr) << name;
        EXPECT_NE(Panel(name).transform().Find("CloseButton"), nullptr) << name;
    }
    EXPECT_FALSE(ui->IsUIActive);
}

TEST_F(PopupScene, ShowPopupOpensEveryPopupOfTheTypeAndPlaysTheSoundEvenForNone)
{
    // No popup answers to Achievements_Unlocked: nothing opens, but the sound plays and the
    // interface holds the player's attention.
    ui->ShowPopup(static_cast<int>(Popup::PopupType::Achievements_Unlocked));
    Run(0.2);
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{});
    EXPECT_TRUE(ui->IsUIActive);
    ASSERT_EQ(audio.played.size(), 1u);
    EXPECT_EQ(audio.played[0], audio.AudioLibrary.PopupShown);

    // Two popups of one type both open, in one call, with one sound.
    ui->HideAllPopups();
    Run(0.2);
    Panel("UpgradesUnlockedPopup").GetComponent<Popup>()->popupType = Popup::PopupType::Tutorial_Completed;
    ui->ShowPopup(static_cast<int>(Popup::PopupType::Tutorial_Completed));
    EXPECT_EQ(ShownPanels(), c_Typed);
    Run(0.2); // 0.9 to 1.2 in 0.1 s, then back to 1 in 0.05 s
    for (const std::string& name : c_Typed)
        EXPECT_FLOAT_EQ(Scale(name), 1.0f) << name;
    EXPECT_TRUE(ui->IsUIActive);
    EXPECT_EQ(audio.played.size(), 2u);

    // Its OK button hides it again.
    ButtonAt("UI/Popups/TutorialCompletedPopup/OkButton").NotifyClick();
    EXPECT_FALSE(ui->IsUIActive);
    Run(0.2);
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"UpgradesUnlockedPopup"});
}

TEST_F(PopupScene, HideAllPopupsClosesBothKindsATenthOfASecondLaterAndPutsTheDeveloperPanelAway)
{
    // The developer panel of the scene, or one of the test's where the build has none.
    if (ui->m_DebugButtons == nullptr) {
        GameObject* panel = runtime.scene().Find("UI/Overlay/DevPanel");
        ui->m_DebugButtons = panel != nullptr ? panel : &runtime.scene().CreateObject("DebugButtons");
    }
    ui->m_DebugButtons->SetActive(true);

    ui->ShowGemPurchasePopup(1500.0f);
    ui->ShowSoftResetConfirmation();
    ui->ShowPopup(static_cast<int>(Popup::PopupType::Upgrades_Unlocked));
    Run(0.2);
    EXPECT_EQ(ShownPanels(), (std::vector<std::string>{"GemPurchasePopup", "SoftResetPopup", "UpgradesUnlockedPopup"}));
    EXPECT_FLOAT_EQ(Scale("GemPurchasePopup"), 1.0f);
    EXPECT_EQ(Object("UI/Popups/GemPurchasePopup/GemAmount").GetComponent<TextLabel>()->text(), "1500");

    ui->HideAllPopups();
    EXPECT_FALSE(ui->IsUIActive);
    EXPECT_FALSE(ui->m_DebugButtons->activeSelf());
    Run(0.05);
    EXPECT_EQ(ShownPanels().size(), 3u) << "they close over 0.1 s";
    Run(0.1);
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{});
    EXPECT_EQ(Scale("GemPurchasePopup"), 0.0f);
}

// Opened again while its close is under way, a panel stays open: the close's end does not
// switch it off any more.
TEST_F(PopupScene, APanelReopenedWhileItClosesStaysOpen)
{
    ui->ShowDailyRewardPopup();
    ui->ShowPopup(static_cast<int>(Popup::PopupType::Tutorial_Completed));
    Run(0.2);
    ui->HideAllPopups();
    Run(0.05);
    ui->ShowDailyRewardPopup();
    ui->ShowPopup(static_cast<int>(Popup::PopupType::Tutorial_Completed));
    Run(0.3);
    EXPECT_EQ(ShownPanels(), (std::vector<std::string>{"DailyRewardPopup", "TutorialCompletedPopup"}));
    EXPECT_FLOAT_EQ(Scale("DailyRewardPopup"), 1.0f);
    EXPECT_FLOAT_EQ(Scale("TutorialCompletedPopup"), 1.0f);
}

TEST_F(PopupScene, ThePrestigeConfirmationOpenedTwiceResetsOnceAndShowsTheGainRoundedDown)
{
    auto& resources = TestSupport::Find<ResourceManager>(runtime, "ResourceManager");
    auto& achievements = TestSupport::Find<AchievementManager>(runtime, "AchievementManager");
    resources.UpdateGoldStorage(12.9f);
    const float gold = resources.GoldValue;
    const float prestiges = achievements.AchievementAttributes[7];

    // Opened from the prestige panel, which shrinks away behind it but stays active.
    ui->OpenPopupPanel(ui->m_PrestigePopup, Ease::InQuad);
    Run(0.2);
    ButtonAt("UI/Popups/PrestigePopup/PrestigeButton").NotifyClick();
    Run(0.2);
    ui->ShowPrestigeConfirmation();
    Run(0.2);
    EXPECT_EQ(ShownPanels(), (std::vector<std::string>{"PrestigePopup", "PrestigeConfirmation"}));
    EXPECT_EQ(Scale("PrestigePopup"), 0.0f);
    EXPECT_FLOAT_EQ(Scale("PrestigeConfirmation"), 1.0f);
    const TextLabel& gain = *Object("UI/Popups/PrestigeConfirmation/GoldGainValue").GetComponent<TextLabel>();
    EXPECT_EQ(gain.text(), " You will gain <color=green> +12</color >");
    EXPECT_EQ(Markup::PlainText(gain.text()), " You will gain  +12");

    ButtonAt("UI/Popups/PrestigeConfirmation/ConfirmButton").NotifyClick();
    EXPECT_EQ(achievements.AchievementAttributes[7], prestiges + 1.0f) << "one prestige";
    EXPECT_FLOAT_EQ(resources.GoldValue, gold + 13.0f) << "the storage, rounded to the nearest whole gold";
    EXPECT_EQ(resources.GoldStorageValue, 0.0f);
    Run(0.2);
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{});

    // The cancel button closes it without a reset.
    ui->ShowPrestigeConfirmation();
    ButtonAt("UI/Popups/PrestigeConfirmation/CancelButton").NotifyClick();
    Run(0.2);
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{});
    EXPECT_EQ(achievements.AchievementAttributes[7], prestiges + 1.0f);
}

// The soft reset comes with the saved game's resets; until then its button says so.
TEST_F(PopupScene, TheSoftResetButtonSaysItIsNotAvailableYet)
{
    ui->ShowSoftResetConfirmation();
    Run(0.2);
    ButtonAt("UI/Popups/SoftResetPopup/ConfirmButton").NotifyClick();
    runtime.Frame(c_Frame);
    bool said = false;
    for (Transform* text : Object("UI/FloatingTextPositionUI").transform().children())
        if (text->gameObject().activeSelf())
            said = said || text->gameObject().GetComponentInChildren<TextLabel>()->text() == "Not available yet";
    EXPECT_TRUE(said);
    EXPECT_TRUE(Shown("SoftResetPopup")) << "the panel stays up for the player to cancel";
}

TEST_F(PopupScene, WithReducedMotionPanelsOpenAndCloseAtOnce)
{
    DisplaySettings::Current().ReducedMotion = true;
    ui->ShowPopup(static_cast<int>(Popup::PopupType::Tutorial_Completed));
    ui->ShowSoftResetConfirmation();
    ui->ShowGemPurchasePopup(5.0f);
    for (const char* name : {"TutorialCompletedPopup", "SoftResetPopup", "GemPurchasePopup"}) {
        EXPECT_TRUE(Shown(name)) << name;
        EXPECT_EQ(Scale(name), 1.0f) << name << " is at full size in the frame it opened";
    }
    ui->HideAllPopups();
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{});
}
