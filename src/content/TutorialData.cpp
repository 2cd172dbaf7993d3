/*
 * Reads the hints first and the phases after them, because the hint numbers in a phase are checked
 * against how many hints there are. Objectives and icons are authored as words, and a word's place
 * in its list becomes the enumeration value. Problems are reported to the reader and reading goes
 * on, so a tutorial is returned in either case.
 */
#include "content/TutorialData.h"

#include "content/ContentReader.h"

#include <string>
#include <string_view>
#include <vector>

namespace {
using Objective = TutorialStep::e_Objective;

// The objectives in enumeration order, as tutorial.toml writes them.
const std::vector<std::string_view>& ObjectiveNames()
{
    // ReadPhase casts a place in this list to the objective and also looks the name up by that
    // value, so a new objective must go at the same place here and in the enumeration.
    static const std::vector<std::string_view> names = {
        "None",      "DestroyBlocks", "EarnCoins",  "SummonBall",  "ClaimDailyReward", "DiscoverItem", "EquipItem",
        "ReachLevel", "SpendCoins",   "DiscoverBall", "PurchaseBall", "CompleteLevel",  "SummonBall_I"};
    return names;
}

// The frame's pictures in enumeration order.
const std::vector<std::string_view>& IconNames()
{
    // These places are cast to e_Sprites, so a name inserted in the middle of this list alone
    // would shift every icon after it.
    static const std::vector<std::string_view> names = {"Coin",  "Gem",   "Star",             "Ball",      "Block",          "CriticalStrike",
                                                        "Info",  "Level", "TransparentImage", "Inventory", "FirstBallUnlock"};
    return names;
}

// The hints every game needs: the screens, panels and prestige controls point at these
// numbers.
constexpr std::size_t c_MinimumHints = 14;

TutorialHintData ReadHint(ContentReader& reader, std::size_t index)
{
    TutorialHintData hint;
    hint.Id = reader.Required<int>("id", Range::Between(0, 1000));
    // The authored id only checks the author's counting: the third hint must say 2, so an entry
    // moved without renumbering is reported.
    if (reader.Has("id") && hint.Id != static_cast<int>(index))
        reader.Error("id", "id must be " + std::to_string(index) + " (its place in the list, counting from 0), found " +
                               std::to_string(hint.Id));
    // The place wins over the authored number, so Id equals the index in Hints even after a wrong
    // or missing id.
    hint.Id = static_cast<int>(index);
    hint.Target = reader.Required<std::string>("target");
    if (reader.Has("target") && hint.Target.empty())
        reader.Error("target", "target must name the scene path of a control");
    hint.Text = reader.Required<std::string>("text");
    reader.RejectUnknownKeys();
    return hint;
}

TutorialStep ReadPhase(ContentReader& reader, std::size_t hintCount)
{
    TutorialStep step;
    // An unchanged problem count after the choice shows that the objective was recognised. Without
    // this, a misspelt objective could also draw a misleading message about its target.
    const std::size_t before = reader.ProblemCount();
    step.Objective = static_cast<Objective>(reader.Choice("objective", ObjectiveNames()));
    const bool objectiveKnown = reader.ProblemCount() == before;
    step.Requirement = reader.Required<float>("target", Range::AtLeast(0));
    // Nothing reports to these objectives, so only a target of 0 lets the phase end.
    if (objectiveKnown && (step.Objective == Objective::None || step.Objective == Objective::DiscoverBall) && step.Requirement > 0.0f)
        reader.Error("target", "target must be 0 for the objective " +
                                   std::string(ObjectiveNames()[static_cast<std::size_t>(step.Objective)]) +
                                   " (nothing reports its progress, so the phase could never end), found " +
                                   Range::Text(step.Requirement));
    step.NextPhaseDelay = reader.Required<float>("delay", Range::Between(0, 60));
    step.ObjectiveText = reader.Required<std::string>("text");
    if (reader.Has("text") && step.ObjectiveText.empty())
        reader.Error("text", "text must not be empty");
    step.HasCounter = reader.Required<bool>("counter");
    step.Sprites = static_cast<TutorialStep::e_Sprites>(reader.Choice("icon", IconNames()));
    // With 14 hints the allowed numbers are 0 to 13. With none, hintCount - 1 would wrap round to
    // a huge number, so only the lower bound is kept.
    const Range hints = hintCount == 0 ? Range::AtLeast(0) : Range::Between(0, static_cast<double>(hintCount - 1));
    step.Hints = reader.List<int>("hints", 0, hints);
    reader.RejectUnknownKeys();
    return step;
}
} // namespace

TutorialData TutorialData::Read(ContentReader& reader)
{
    TutorialData tutorial;
    std::vector<ContentReader> hints = reader.Tables("hint", c_MinimumHints);
    for (std::size_t i = 0; i < hints.size(); ++i)
        tutorial.Hints.push_back(ReadHint(hints[i], i));
    // The minimum of 0 allows a tutorial without phases, although its hints are still required.
    std::vector<ContentReader> phases = reader.Tables("phase", 0);
    for (ContentReader& phase : phases)
        tutorial.Steps.push_back(ReadPhase(phase, tutorial.Hints.size()));
    return tutorial;
}
