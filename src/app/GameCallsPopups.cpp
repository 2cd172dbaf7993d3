// GameCalls: the popups, opened and closed as the game's own buttons and managers do.
#include "app/GameCalls.h"

#include "app/NumberWord.h"
#include "app/WordQuote.h"
#include "interface/Popup.h"
#include "interface/UIManager.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"

#include <array>
#include <cfloat>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace App {

namespace {
// The popup types by name, in the order of their values.
constexpr std::array<std::string_view, 10> c_PopupTypes = {
    "Basic",         "Booster_Info", "Prestige_Gained", "Tutorial_Completed", "Achievements_Unlocked",
    "PiggyBank",     "BallUnlockedPopup", "SoftResetPopup", "Upgrades_Unlocked", "Offline_Income",
};
// A name's index is its enum value, so the length must be Offline_Income's value, 9, plus one.
// Only the count is checked here: the order of the names has to be kept in step with the enum by
// hand.
static_assert(c_PopupTypes.size() == static_cast<std::size_t>(Popup::PopupType::Offline_Income) + 1,
              "one name per popup type");

// TYPE is a popup type's name or its value.
int PopupType(const std::string& word)
{
    // The comparison is exact, capitals included: "PiggyBank" gives 5, while "piggybank" falls
    // through to the number reading and fails there.
    for (std::size_t i = 0; i < c_PopupTypes.size(); ++i)
        if (word == c_PopupTypes[i])
            return static_cast<int>(i);
    long long value = 0;
    // The range follows the table's length, now 0 to 9: "5" gives 5, while "10" and "abc" both
    // give -1, which the caller takes as no such type.
    const NumberWord::Whole values{0, static_cast<long long>(c_PopupTypes.size()) - 1};
    return NumberWord::Read(word, values, &value) ? static_cast<int>(value) : -1;
}

std::string PopupTypeNames()
{
    std::string names;
    // The separator is left out while the list is still empty, so the text has no leading comma.
    for (std::string_view name : c_PopupTypes)
        names += (names.empty() ? "" : ", ") + std::string(name);
    return names;
}

// The plain panels by their names under UI/Popups, each opened by what opens it in the game
// (a frame of a feature still to come simply scales in).
struct Panel {
    const char* name;
    // Called with the UIManager found at the time of the command, so the table itself holds no
    // pointer into the scene.
    std::function<void(UIManager&)> open;
};
// Builds the name-to-action table that ShowPanel both searches and lists in its messages; a panel
// added here appears in those messages without further change.
std::vector<Panel> Panels()
{
    // Turns a pointer to a UIManager field into an opener. The field is read when the opener runs,
    // not when the table is built, and a frame that is null is passed over instead of being handed
    // to OpenPopupPanel.
    auto frame = [](Engine::GameObject* UIManager::*field) {
        return [field](UIManager& ui) {
            if (ui.*field != nullptr)
                ui.OpenPopupPanel(ui.*field, Engine::Ease::InQuad);
        };
    };
    return {
        {"PrestigePopup", frame(&UIManager::m_PrestigePopup)},
        {"PrestigeConfirmation", [](UIManager& ui) { ui.ShowPrestigeConfirmation(); }},
        {"SoftResetPopup", [](UIManager& ui) { ui.ShowSoftResetConfirmation(); }},
        {"DailyRewardPopup", [](UIManager& ui) { ui.ShowDailyRewardPopup(); }},
        {"CardInfoPopup", frame(&UIManager::m_CardInfoPopup)},
        {"EquipSlotPopup", frame(&UIManager::m_EquipSlotPopup)},
    };
}
} // namespace

// A missing object and an object without the component end in the same message. `failure` is
// written only when null is returned.
UIManager* GameCalls::Interface(Result* failure) const
{
    Engine::GameObject* object = m_Runtime.scene().Find("UIManager");
    UIManager* ui = object != nullptr ? object->GetComponent<UIManager>() : nullptr;
    if (ui == nullptr)
        *failure = Result::Fail("the scene has no UIManager");
    return ui;
}

void GameCalls::AddPopups()
{
    Add("ShowPopup", "ShowPopup TYPE: show every popup of the type, as the game does", [this](const Args& args) {
        if (args.size() != 1)
            return Result::Fail("usage: ShowPopup TYPE");
        const int type = PopupType(args[0]);
        // The type is settled before the UIManager is looked up, so a mistyped word is reported as
        // such even in a scene without one. The "0 to 9" in the message is fixed text and has to
        // change with the name table.
        if (type < 0)
            return Result::Fail("TYPE must be a popup type (" + PopupTypeNames() + ") or its value from 0 to 9, found " +
                                WordQuote::Quote(args[0]));
        Result failure;
        UIManager* ui = Interface(&failure);
        if (ui == nullptr)
            return failure;
        ui->ShowPopup(type);
        return Result::Ok();
    });
    Add("HideAllPopups", "HideAllPopups: close every popup and lift the dimming", [this](const Args& args) {
        if (!args.empty())
            return Result::Fail("usage: HideAllPopups");
        Result failure;
        UIManager* ui = Interface(&failure);
        if (ui == nullptr)
            return failure;
        ui->HideAllPopups();
        return Result::Ok();
    });
    Add("ShowGemPurchasePopup", "ShowGemPurchasePopup AMOUNT: announce AMOUNT gems received (none are added)",
        [this](const Args& args) {
            // Bounded by the largest float because the amount is narrowed to float when the popup
            // is shown; zero passes.
            const NumberWord::Real amounts{0.0, FLT_MAX};
            double amount = 0.0;
            if (args.size() != 1)
                return Result::Fail("usage: ShowGemPurchasePopup AMOUNT");
            if (!NumberWord::Read(args[0], amounts, &amount))
                return Result::Fail("AMOUNT must be a number of gems " + NumberWord::Describe(amounts) + ", found " +
                                    WordQuote::Quote(args[0]));
            Result failure;
            UIManager* ui = Interface(&failure);
            if (ui == nullptr)
                return failure;
            ui->ShowGemPurchasePopup(static_cast<float>(amount));
            return Result::Ok();
        });
    Add("ShowPanel", "ShowPanel NAME: open the popup panel UI/Popups/NAME", [this](const Args& args) {
        // The table and its list of names are built before the words are counted, since the usage
        // message needs the names too.
        const std::vector<Panel> panels = Panels();
        std::string names;
        for (const Panel& panel : panels)
            names += (names.empty() ? "" : ", ") + std::string(panel.name);
        if (args.size() != 1)
            return Result::Fail("usage: ShowPanel NAME (" + names + ")");
        for (const Panel& panel : panels) {
            // The word is a std::string, so this compares the characters and not the pointers;
            // capitals must match.
            if (args[0] != panel.name)
                continue;
            // The UIManager is needed only once a name has matched, so an unknown NAME is reported
            // first.
            Result failure;
            UIManager* ui = Interface(&failure);
            if (ui == nullptr)
                return failure;
            panel.open(*ui);
            return Result::Ok();
        }
        // Reached only when no panel matched, as a match returns from inside the loop.
        return Result::Fail("NAME must be a popup panel (" + names + "), found " + WordQuote::Quote(args[0]));
    });
}

} // namespace App
