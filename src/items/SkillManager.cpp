/*
 * Keeps the skill bar in order and shows the mana display to match it. ShowSkill sets a button's
 * scale and level, then has SortSkillOrder assign sibling places, from which LayOutRow computes
 * positions. Update polls the buttons' scale rather than their level, so a button scaled up by
 * other means also brings the mana display into view.
 */
#include "items/SkillManager.h"

#include "items/Skill.h"
#include "platform/Application.h"
#include "platform/DevCommands.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/UIRect.h"

#include <charconv>
#include <string>

namespace {
constexpr const char* c_DebugCommand = "ShowSkill";

// Accepts a word only if all of it is a number in range: "3" passes, "3x" and an empty word fail,
// and a failure leaves *out untouched.
bool ReadWhole(const std::string& word, int lowest, int highest, int* out)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size() || value < lowest || value > highest)
        return false;
    *out = value;
    return true;
}
} // namespace

void SkillManager::Awake()
{
    if (!Engine::Application::isDevelopmentBuild())
        return;
    Engine::DevCommands::Register(
        c_DebugCommand, "ShowSkill ID LEVEL: show skill ID's button at card level LEVEL (1 to 5), as an equip does",
        [this](const std::vector<std::string>& args) {
            int id = 0;
            int level = 0;
            // With no skills this is -1, so the range is empty and every ID is refused.
            const int last = static_cast<int>(Skills.size()) - 1;
            if (args.size() != 2 || !ReadWhole(args[0], 0, last, &id) || !ReadWhole(args[1], 1, 5, &level))
                return Engine::DevCommandResult::Fail("usage: ShowSkill ID LEVEL (ID from 0 to " + std::to_string(last) +
                                                      ", LEVEL from 1 to 5)");
            ShowSkill(id, level);
            return Engine::DevCommandResult::Ok();
        });
    // Remembered so that OnDestroy unregisters only a command this object registered; the
    // command's lambda holds this.
    m_DebugRegistered = true;
}

void SkillManager::Start() { SortSkillOrder(); }

void SkillManager::Update()
{
    if (m_ManaDisplay == nullptr)
        return;
    bool anyShown = false;
    for (const Skill* skill : Skills)
        anyShown = anyShown || (skill != nullptr && skill->transform().localScale().x > 0.0f);
    const float scale = anyShown ? 1.0f : 0.0f;
    if (m_ManaDisplay->localScale().x != scale)
        m_ManaDisplay->SetLocalScale(scale);
}

void SkillManager::OnDestroy()
{
    if (m_DebugRegistered)
        Engine::DevCommands::Unregister(c_DebugCommand);
}

// Levelled skills take places 0, 1, 2 and so on in array order: with levels 0, 2, 0, 1, Skills[1]
// gets place 0 and Skills[3] place 1.
void SkillManager::SortSkillOrder()
{
    int position = 0;
    for (Skill* skill : Skills)
        if (skill != nullptr && skill->Level > 0)
            skill->transform().SetSiblingIndex(position++);
    LayOutRow();
}

void SkillManager::LayOutRow()
{
    if (ButtonPitch == 0.0f)
        return;
    for (Skill* skill : Skills) {
        if (skill == nullptr)
            continue;
        Engine::UIRect& rect = Engine::UIRect::Of(skill->gameObject());
        // With a first centre of 100 and a pitch of 50, place 2 stands at x = 200; y is kept.
        const float place = static_cast<float>(skill->transform().GetSiblingIndex());
        rect.SetAnchoredPosition({FirstButtonX + place * ButtonPitch, rect.anchoredPosition().y});
    }
}

void SkillManager::ShowSkill(int id, int level)
{
    if (id < 0 || static_cast<std::size_t>(id) >= Skills.size() || Skills[static_cast<std::size_t>(id)] == nullptr)
        return;
    Skill& skill = *Skills[static_cast<std::size_t>(id)];
    skill.transform().SetLocalScale(1.0f);
    // The level goes in before the sort, which passes over skills at level 0.
    skill.UpdateSkillEffect(level);
    SortSkillOrder();
}
