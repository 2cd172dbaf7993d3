/*
 * Builds a small card of a title, a count label and three buttons, and offers roster shortcuts as
 * named commands beside it. Build creates the objects and fills in the component's pointers; Awake
 * uses those pointers to attach the button listeners, so it must run after they are set. Buttons
 * and commands end in the same manager calls, the spawning ones by way of SpawnBalls. The label is
 * kept by polling: Update asks for the ball count and writes text only when it differs from
 * m_ShownCount.
 */
#include "interface/DevPanel.h"

#include "foundation/Wiring.h"
#include "platform/DevCommands.h"
#include "platform/GameObject.h"
#include "interface/UiKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIRect.h"
#include "economy/ResourceManager.h"
#include "roster/BallManager.h"

#include <charconv>
#include <string>

using namespace Engine;

namespace {
// Accepts a word only if the number reaches its last character. from_chars stops at the first
// character it cannot use, so "12x" reads 12 but ends early and is refused, with *value already
// changed to 12: callers must not use the value after a false return. An empty word, a leading
// space or plus sign, and a number too large for an int fail as well, while a negative number
// passes, so callers check the range themselves.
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
    // A word of 30 characters shows its first 24, the dots and "(30 characters)", which keeps a
    // huge argument from flooding the message.
    return "\"" + word.substr(0, c_Shown) + "...\" (" + std::to_string(word.size()) + " characters)";
}

// A button of the panel at `x`, `y` canvas units from the card's bottom centre.
Button& MakeButton(Scene& scene, Transform& panel, const char* name, const std::string& text, Vector2 at, float width,
                   UiKit::ButtonStyle style)
{
    Button& button = UiKit::TextButton(scene, panel, name, text, style, UiKit::Type::Caption);
    UIRect& rect = UIRect::Of(button.gameObject());
    rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect.SetSize({width, UiKit::ButtonHeight});
    rect.SetAnchoredPosition(at);
    return button;
}

// The widths depend on each other: two side buttons take 680 of the card's 760 units, which leaves
// 80 for the gap between them and both edges.
constexpr float c_CardWidth = 760.0f;
constexpr float c_CardHeight = 430.0f;
constexpr float c_SideButtonWidth = 340.0f;
} // namespace

DevPanel& DevPanel::Build(Scene& scene, Transform& overlay, Vantor::Gameplay::Balls::BallManager& ballManager,
                          ResourceManager* resourceManager)
{
    GameObject& root = UiKit::Panel(scene, overlay, "DevPanel", UiKit::Palette::Panel);
    UIRect& rect = UIRect::Of(root);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSize({c_CardWidth, c_CardHeight});
    rect.SetAnchoredPosition({0.0f, 80.0f});

    GameObject& titleObject = scene.CreateObject("Title", &root.transform());
    UIRect& titleRect = UIRect::Of(titleObject);
    titleRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    titleRect.SetSize({c_CardWidth - 2.0f * UiKit::Margin, 50.0f});
    titleRect.SetAnchoredPosition({0.0f, -45.0f});
    auto& title = titleObject.AddComponent<TextLabel>();
    title.SetFontSize(UiKit::Type::Small);
    title.SetColor(UiKit::Palette::TextMuted);
    title.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    title.SetText("Developer panel (F1)");

    GameObject& labelObject = scene.CreateObject("BallCountLabel", &root.transform());
    UIRect& labelRect = UIRect::Of(labelObject);
    labelRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    labelRect.SetSize({600.0f, 64.0f});
    labelRect.SetAnchoredPosition({0.0f, -105.0f});
    auto& label = labelObject.AddComponent<TextLabel>();
    label.SetFontSize(UiKit::Type::Body);
    label.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    label.SetColor(UiKit::Palette::Text);

    auto& panel = root.AddComponent<DevPanel>();
    panel.m_BallManager = &ballManager;
    panel.m_ResourceManager = resourceManager;
    panel.BallCountLabel = &label;
    // Rows are measured to the middle of a button, hence the half height above the margin. The
    // upper row lies one button height and one gap higher, so exactly one gap stays free between
    // the rows.
    const float lowRow = UiKit::Margin + UiKit::ButtonHeight / 2.0f;
    const float highRow = lowRow + UiKit::ButtonHeight + UiKit::Gap;
    panel.SpawnBallButton = &MakeButton(scene, root.transform(), "SpawnBallButton",
                                        "Spawn " + std::to_string(panel.SpawnCount) + " balls", {0.0f, highRow},
                                        2.0f * c_SideButtonWidth + UiKit::Gap, UiKit::ButtonStyle::Primary);
    // Half a button plus half a gap to either side of the centre puts the two middles one width
    // and one gap apart, which leaves exactly the gap between them. The spawn button above is as
    // wide as the pair with its gap.
    const float side = (c_SideButtonWidth + UiKit::Gap) / 2.0f;
    panel.AddResourcesButton = &MakeButton(scene, root.transform(), "AddResourcesButton", "Add resources",
                                           {-side, lowRow}, c_SideButtonWidth, UiKit::ButtonStyle::Secondary);
    panel.UnlockAllButton = &MakeButton(scene, root.transform(), "UnlockAllButton", "Unlock all", {side, lowRow},
                                        c_SideButtonWidth, UiKit::ButtonStyle::Secondary);
    // Fills the label at once: m_ShownCount starts at -1, so even a count of 0 differs from it and
    // is written.
    panel.Update();
    return panel;
}

// The two arguments change places here: this method takes the count first, the ball manager the
// kind first. Both are ints, so the compiler would not notice a mix-up.
int DevPanel::SpawnBalls(int count, int kind) { return m_BallManager->DebugSpawnBalls(kind, count); }

void DevPanel::Awake()
{
    RegisterOperations();
    WireButtons();
    if (HiddenAtStart)
        gameObject().SetActive(false);
}

void DevPanel::RegisterOperations()
{
    DevCommands::Register("SpawnBalls", "SpawnBalls [COUNT] [KIND]: summon balls (default 1 of kind 0)",
                          [this](const std::vector<std::string>& args) {
                              int count = 1, kind = 0;
                              // KIND is parsed before COUNT is looked at, so a call with both
                              // wrong gets the usage line. Words left out keep their defaults:
                              // "SpawnBalls 5" makes 5 balls of kind 0.
                              if ((args.size() > 1 && !ParseCount(args[1], &kind)) || args.size() > 2)
                                  return DevCommandResult::Fail("usage: SpawnBalls [COUNT] [KIND]");
                              if (args.size() > 0 &&
                                  (!ParseCount(args[0], &count) || count < 0 || count > c_MaxSpawnCount))
                                  return DevCommandResult::Fail("SpawnBalls: COUNT must be a whole number from 0 to " +
                                                                std::to_string(c_MaxSpawnCount) + ", not " +
                                                                Shortened(args[0]));
                              const auto& unlocked = m_BallManager->IsUnlocked;
                              // The kind indexes the unlocked list just below, so it must be
                              // inside the list first; with 4 entries, 0 to 3 pass.
                              if (kind < 0 || static_cast<std::size_t>(kind) >= unlocked.size())
                                  return DevCommandResult::Fail("no ball kind " + std::to_string(kind));
                              // A locked kind has no speed or damage yet: its balls would sit still.
                              if (!unlocked[static_cast<std::size_t>(kind)])
                                  return DevCommandResult::Fail("ball kind " + std::to_string(kind) +
                                                                " is locked (DebugUnlockAllBalls unlocks every kind)");
                              // Fewer balls than asked for counts as a failure. A COUNT of 0 is
                              // allowed and succeeds when the roster reports 0 made.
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
                              // The tests run from left to right: the kind is compared only once
                              // the single argument has been parsed into it, and cast only once it
                              // is known not to be negative. In the message the size becomes
                              // signed before 1 is taken off, so an empty list gives -1 and not a
                              // huge number.
                              if (args.size() > 1 || !ParseCount(args[0], &kind) || kind < 0 ||
                                  static_cast<std::size_t>(kind) >= balls.size())
                                  return DevCommandResult::Fail("usage: BallCount [KIND], KIND a ball kind from 0 to " +
                                                                std::to_string(static_cast<long long>(balls.size()) - 1));
                              return DevCommandResult::Ok(std::to_string(balls[static_cast<std::size_t>(kind)].size()));
                          });
}

// The registered handlers capture this panel, so each name from RegisterOperations needs its match
// here; one left behind would run on a destroyed object.
void DevPanel::OnDestroy()
{
    DevCommands::Unregister("SpawnBalls");
    DevCommands::Unregister("BallCount");
    DevCommands::Unregister("DebugUnlockAllBalls");
}

// Old listeners are cleared first, so that wiring again cannot make one press act twice. The
// listeners read the members at the press: a changed SpawnCount counts from the next press on,
// although the button's caption keeps the number it had in Build.
void DevPanel::WireButtons()
{
    SpawnBallButton->RemoveAllListeners();
    SpawnBallButton->AddListener([this] { SpawnBalls(SpawnCount); });
    AddResourcesButton->RemoveAllListeners();
    AddResourcesButton->AddListener([this] { m_ResourceManager->DebugAddResource(); });
    UnlockAllButton->RemoveAllListeners();
    UnlockAllButton->AddListener([this] { m_BallManager->DebugUnlockAllBalls(); });
}

// Shown again: the count may have changed while it was hidden.
void DevPanel::OnEnable()
{
    // No real count equals -1, so Update writes the label even if the number is the one shown
    // before.
    m_ShownCount = -1;
    Update();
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
