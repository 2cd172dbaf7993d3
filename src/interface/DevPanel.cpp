#include "interface/DevPanel.h"

#include "foundation/Wiring.h"
#include "interface/UiKit.h"
#include "platform/DevCommands.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProceduralArt.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextureRegistry.h"
#include "platform/ui/UIRect.h"
#include "economy/ResourceManager.h"
#include "roster/BallManager.h"

#include <charconv>
#include <string>

using namespace Engine;

namespace {
bool ParseCount(const std::string& text, int* value)
{
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *value);
    return ec == std::errc() && end == text.data() + text.size();
}

// A word as a message quotes it: whole if short, else its start and its length.
std::string Shortened(const std::string& word)
{
    constexpr std::size_t c_Shown = 24;
    if (word.size() <= c_Shown)
        return "\"" + word + "\"";
    return "\"" + word.substr(0, c_Shown) + "...\" (" + std::to_string(word.size()) + " characters)";
}

// A button on the panel's bottom edge, `x` canvas units right of its centre.
Button& MakeButton(Scene& scene, Transform& panel, const char* name, const std::string& text, float x, float width,
                   Color color, float fontSize)
{
    GameObject& buttonObject = scene.CreateObject(name, &panel);
    UIRect& buttonRect = UIRect::Of(buttonObject);
    buttonRect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    buttonRect.SetSize({width, 120.0f});
    buttonRect.SetAnchoredPosition({x, 60.0f});
    auto& image = buttonObject.AddComponent<Image>();
    image.SetSprite(ProceduralArt::Ensure(TextureRegistry::Shared()).panel);
    image.SetSliced(true);
    image.SetColor(color);
    auto& button = buttonObject.AddComponent<Button>();

    GameObject& captionObject = scene.CreateObject("Caption", &buttonObject.transform());
    UIRect::Of(captionObject).Stretch();
    auto& caption = captionObject.AddComponent<TextLabel>();
    caption.SetFontSize(fontSize);
    caption.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    caption.SetText(text);
    UiKit::FollowTextSize(caption);
    return button;
}

constexpr float c_SideButtonWidth = 220.0f;
constexpr float c_SideButtonOffset = 210.0f + 20.0f + c_SideButtonWidth / 2.0f;
constexpr Color c_SideButtonColor{0.30f, 0.36f, 0.62f, 1.0f};
} // namespace

DevPanel& DevPanel::Build(Scene& scene, Transform& canvas, Vantor::Gameplay::Balls::BallManager& ballManager,
                          ResourceManager* resourceManager)
{
    GameObject& root = scene.CreateObject("DevPanel", &canvas);
    UIRect& rect = UIRect::Of(root);
    rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect.SetSize({1000.0f, 260.0f});
    rect.SetAnchoredPosition({0.0f, 200.0f});

    GameObject& labelObject = scene.CreateObject("BallCountLabel", &root.transform());
    UIRect& labelRect = UIRect::Of(labelObject);
    // Under the buttons, below the field's floor, where no ball flies over it.
    labelRect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    labelRect.SetSize({600.0f, 56.0f});
    labelRect.SetAnchoredPosition({0.0f, -34.0f});
    auto& label = labelObject.AddComponent<TextLabel>();
    label.SetFontSize(34.0f);
    label.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    label.SetColor({0.85f, 0.88f, 1.0f, 1.0f});
    UiKit::FollowTextSize(label);

    auto& panel = root.AddComponent<DevPanel>();
    panel.m_BallManager = &ballManager;
    panel.m_ResourceManager = resourceManager;
    panel.BallCountLabel = &label;
    panel.SpawnBallButton = &MakeButton(scene, root.transform(), "SpawnBallButton",
                                        "Spawn " + std::to_string(panel.SpawnCount) + " balls", 0.0f, 420.0f,
                                        {0.18f, 0.8f, 0.44f, 1.0f}, 50.0f);
    panel.AddResourcesButton = &MakeButton(scene, root.transform(), "AddResourcesButton", "Add<br>resources",
                                           -c_SideButtonOffset, c_SideButtonWidth, c_SideButtonColor, 36.0f);
    panel.UnlockAllButton = &MakeButton(scene, root.transform(), "UnlockAllButton", "Unlock<br>all", c_SideButtonOffset,
                                        c_SideButtonWidth, c_SideButtonColor, 36.0f);
    panel.Update();
    return panel;
}

int DevPanel::SpawnBalls(int count, int kind) { return m_BallManager->DebugSpawnBalls(kind, count); }

void DevPanel::Awake()
{
    DevCommands::Register("SpawnBalls", "SpawnBalls [COUNT] [KIND]: summon balls (default 1 of kind 0)",
                          [this](const std::vector<std::string>& args) {
                              int count = 1, kind = 0;
                              if ((args.size() > 1 && !ParseCount(args[1], &kind)) || args.size() > 2)
                                  return DevCommandResult::Fail("usage: SpawnBalls [COUNT] [KIND]");
                              if (args.size() > 0 &&
                                  (!ParseCount(args[0], &count) || count < 0 || count > c_MaxSpawnCount))
                                  return DevCommandResult::Fail("SpawnBalls: COUNT must be a whole number from 0 to " +
                                                                std::to_string(c_MaxSpawnCount) + ", not " +
                                                                Shortened(args[0]));
                              const auto& unlocked = m_BallManager->IsUnlocked;
                              if (kind < 0 || static_cast<std::size_t>(kind) >= unlocked.size())
                                  return DevCommandResult::Fail("no ball kind " + std::to_string(kind));
                              // A locked kind has no speed or damage yet: its balls would sit still.
                              if (!unlocked[static_cast<std::size_t>(kind)])
                                  return DevCommandResult::Fail("ball kind " + std::to_string(kind) +
                                                                " is locked (DebugUnlockAllBalls unlocks every kind)");
                              const int made = SpawnBalls(count, kind);
                              if (made < count)
                                  return DevCommandResult::Fail("no ball kind " + std::to_string(kind));
                              return DevCommandResult::Ok();
                          });
    DevCommands::Register("DebugUnlockAllBalls", "DebugUnlockAllBalls: unlock every kind of the run's order, then no coins",
                          [this](const std::vector<std::string>& args) {
                              if (!args.empty())
                                  return DevCommandResult::Fail("usage: DebugUnlockAllBalls");
                              m_BallManager->DebugUnlockAllBalls();
                              return DevCommandResult::Ok();
                          });
    DevCommands::Register("BallCount", "BallCount [KIND]: how many balls are in play (of the kind)",
                          [this](const std::vector<std::string>& args) {
                              if (args.empty())
                                  return DevCommandResult::Ok(std::to_string(m_BallManager->BallCount()));
                              const auto& balls = m_BallManager->ListOfBalls;
                              int kind = 0;
                              if (args.size() > 1 || !ParseCount(args[0], &kind) || kind < 0 ||
                                  static_cast<std::size_t>(kind) >= balls.size())
                                  return DevCommandResult::Fail("usage: BallCount [KIND], KIND a ball kind from 0 to " +
                                                                std::to_string(static_cast<long long>(balls.size()) - 1));
                              return DevCommandResult::Ok(std::to_string(balls[static_cast<std::size_t>(kind)].size()));
                          });
}

void DevPanel::OnDestroy()
{
    DevCommands::Unregister("SpawnBalls");
    DevCommands::Unregister("BallCount");
    DevCommands::Unregister("DebugUnlockAllBalls");
}

void DevPanel::Start()
{
    SpawnBallButton->RemoveAllListeners();
    SpawnBallButton->AddListener([this] { SpawnBalls(SpawnCount); });
    AddResourcesButton->RemoveAllListeners();
    AddResourcesButton->AddListener([this] { m_ResourceManager->DebugAddResource(); });
    UnlockAllButton->RemoveAllListeners();
    UnlockAllButton->AddListener([this] { m_BallManager->DebugUnlockAllBalls(); });
}

void DevPanel::Update()
{
    const int count = m_BallManager->BallCount();
    if (count == m_ShownCount)
        return;
    m_ShownCount = count;
    BallCountLabel->SetText("Balls: " + std::to_string(count));
}

void DevPanel::CheckWiring(Wiring& wiring) const
{
    wiring.Require("DevPanel", "m_BallManager", m_BallManager);
    wiring.Require("DevPanel", "m_ResourceManager", m_ResourceManager);
    wiring.Require("DevPanel", "BallCountLabel", BallCountLabel);
    wiring.Require("DevPanel", "SpawnBallButton", SpawnBallButton);
    wiring.Require("DevPanel", "AddResourcesButton", AddResourcesButton);
    wiring.Require("DevPanel", "UnlockAllButton", UnlockAllButton);
}
