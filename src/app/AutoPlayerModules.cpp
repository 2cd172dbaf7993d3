// AutoPlayer: the coin and gem modules of the upgrade screen, and the prestige.
#include "app/AutoPlayer.h"

#include "app/GameView.h"
#include "app/ScenePaths.h"
#include "economy/ResourceManager.h"
#include "foundation/StatEffect.h"
#include "interface/UIManager.h"
#include "modules/GUIModuleTier.h"
#include "modules/Module.h"
#include "modules/ModuleManager.h"
#include "modules/ModulePremium.h"
#include "platform/Scene.h"

#include <cstddef>
#include <string>

namespace App {

namespace {
using Stat = StatEffect::e_StatType;

constexpr int c_UpgradeScreen = ModuleManager::c_UpgradeScreen;
// What a player presses to prestige: the status bar's gold cell opens the prestige popup,
// whose button opens the confirmation.
constexpr const char* c_PrestigeSteps[] = {"UI/StatusBar/Cells/Gold", "UI/Popups/PrestigePopup/PrestigeButton",
                                           "UI/Popups/PrestigeConfirmation/ConfirmButton"};

// Whether raising `stat` does something for a simulated run: no time passes offline, nothing
// spends mana, and the touch only counts while the autoplayer taps.
bool Useful(Stat stat, bool tapping)
{
    // Only the named stats are filtered; a stat that is not listed counts as useful and is bought.
    switch (stat) {
    case Stat::IdleIncomeHours:
    case Stat::ManaCapacity:
    case Stat::ManaRechargeRate: return false;
    case Stat::TouchDamage:
    case Stat::TouchRadius: return tapping;
    default: return true;
    }
}

// CoinModuleOffers asks this once per call and treats all its offers alike by the answer. Every
// tier up to c_TierCount is asked about, even one with no entry in GUIModuleTier.
bool AnyTierClosed(const ModuleManager& modules)
{
    for (int tier = 0; tier < ModuleOrderData::c_TierCount; ++tier)
        if (!modules.IsTierOpen(tier))
            return true;
    return false;
}

// Undoes the numbering of CoinModuleOffers, kind = tier * c_ModulesPerTier + place. If a tier held
// 4 modules, kind 6 would be tier 1, place 2. A tier or place outside the lists gives null, and so
// does a negative kind, which turns into a huge index in the cast.
Module* CoinSlot(const ModuleManager& modules, int kind)
{
    const auto tier = static_cast<std::size_t>(kind / ModuleOrderData::c_ModulesPerTier);
    const auto place = static_cast<std::size_t>(kind % ModuleOrderData::c_ModulesPerTier);
    if (tier >= modules.GUIModuleTier.size() || modules.GUIModuleTier[tier] == nullptr)
        return nullptr;
    const auto& slots = modules.GUIModuleTier[tier]->TierModules;
    return place < slots.size() ? slots[place] : nullptr;
}

// For gem modules the kind is the plain index that GemModuleOffers stored, with no tiers in it. An
// index past the end gives null.
ModulePremium* GemSlot(const ModuleManager& modules, int kind)
{
    const auto index = static_cast<std::size_t>(kind);
    return index < modules.GemModules.size() ? modules.GemModules[index] : nullptr;
}
} // namespace

// Offers each slot of the open tiers that is below its top level, at the slot's current price.
// Whether the coins suffice is not looked at here.
std::vector<AutoPlayer::Offer> AutoPlayer::CoinModuleOffers(const ModuleManager& modules, bool tapping)
{
    std::vector<Offer> offers;
    const bool closed = AnyTierClosed(modules);
    for (std::size_t tier = 0; tier < modules.GUIModuleTier.size(); ++tier) {
        if (!modules.IsTierOpen(static_cast<int>(tier)) || modules.GUIModuleTier[tier] == nullptr)
            continue;
        const auto& slots = modules.GUIModuleTier[tier]->TierModules;
        for (std::size_t place = 0; place < slots.size(); ++place) {
            const Module* slot = slots[place];
            if (slot == nullptr || slot->Level() >= slot->ModuleData.MaxLVL)
                continue;
            // While some tier is still closed, every unfinished slot is offered, useful or not,
            // and marked opensTier below. Once all tiers are open, only the stats that Useful()
            // accepts remain.
            if (!closed && !Useful(slot->ModuleData.StatEffect.Stat, tapping))
                continue;
            Offer offer;
            offer.purchase = Purchase::CoinModule;
            // CoinSlot takes this number apart again, so the two formulas must change together.
            offer.kind = static_cast<int>(tier * ModuleOrderData::c_ModulesPerTier + place);
            offer.price = slot->Price();
            offer.opensTier = closed;
            offers.push_back(offer);
        }
    }
    return offers;
}

std::vector<AutoPlayer::Offer> AutoPlayer::GemModuleOffers(const ModuleManager& modules)
{
    std::vector<Offer> offers;
    for (std::size_t i = 0; i < modules.GemModules.size(); ++i) {
        const ModulePremium* slot = modules.GemModules[i];
        // Tapping is passed as false, so gem modules for the touch stats are never offered, even
        // in a run that taps.
        if (slot == nullptr || slot->Level() >= slot->ModuleData.MaxLVL ||
            !Useful(slot->ModuleData.StatEffect.Stat, false))
            continue;
        Offer offer;
        offer.purchase = Purchase::GemModule;
        offer.kind = static_cast<int>(i);
        offer.price = slot->Price();
        offers.push_back(offer);
    }
    return offers;
}

// Picks the cheapest gem module whose price leaves at least c_GemReserve gems. With 100 gems and a
// reserve of 20, a price of 80 would pass and 81 would not. Offers of other kinds are skipped, the
// first of two equal prices wins, and no match gives nullopt.
std::optional<AutoPlayer::Offer> AutoPlayer::ChooseGemModule(const std::vector<Offer>& offers, float gems)
{
    const Offer* pick = nullptr;
    for (const Offer& offer : offers)
        if (offer.purchase == Purchase::GemModule && offer.price <= gems - c_GemReserve &&
            (pick == nullptr || offer.price < pick->price))
            pick = &offer;
    if (pick == nullptr)
        return std::nullopt;
    return *pick;
}

// Returns true only if the slot's level moved, and only then touches the tally. Every purchase
// other than CoinModule is taken for a gem module, so pass module offers only.
bool AutoPlayer::BuyModule(Engine::Scene& scene, const Offer& offer)
{
    const GameView game = GameView::Of(scene);
    if (game.modules == nullptr)
        return false;
    if (offer.purchase == Purchase::CoinModule) {
        Module* slot = CoinSlot(*game.modules, offer.kind);
        if (slot == nullptr)
            return false;
        // The level before and after tells whether the upgrade went through; an upgrade that
        // leaves it unchanged counts as not bought.
        const int before = slot->Level();
        slot->UpgradeModule();
        if (slot->Level() == before)
            return false;
        ++m_Tally.coinModules;
        return true;
    }
    ModulePremium* slot = GemSlot(*game.modules, offer.kind);
    if (slot == nullptr)
        return false;
    const int before = slot->Level();
    // Read before the upgrade, so that the drop in gems gives what was really paid, not the price
    // noted in the offer.
    const float gems = game.resources->GemValue;
    slot->UpgradeModule();
    if (slot->Level() == before)
        return false;
    ++m_Tally.gemModules;
    m_Tally.gemsSpent += static_cast<double>(gems) - static_cast<double>(game.resources->GemValue);
    return true;
}

// Returns false in the tick that opens the screen, so the caller has to ask again in a later tick
// before it buys.
bool AutoPlayer::UpgradeScreenReady(Engine::Scene& scene)
{
    UIManager* ui = GameView::Of(scene).ui;
    if (ui == nullptr)
        return false;
    if (!ui->IsScreenShowing(c_UpgradeScreen)) {
        ui->FocusToScreen(c_UpgradeScreen); // its slots refresh a moment later
        // Remembered so that CloseUpgradeScreen closes only a screen that was opened here.
        m_ScreenOpened = true;
        return false;
    }
    // Shown since an earlier tick: its slots show the prices they charge.
    return true;
}

void AutoPlayer::CloseUpgradeScreen(Engine::Scene& scene)
{
    if (!m_ScreenOpened)
        return;
    // Cleared even if the screen has since been left, so that a later call does not close one
    // opened by someone else.
    m_ScreenOpened = false;
    UIManager* ui = GameView::Of(scene).ui;
    // Focusing the screen that is already showing closes it. Without the check, a screen already
    // closed would be opened again.
    if (ui != nullptr && ui->IsScreenShowing(c_UpgradeScreen))
        ui->FocusToScreen(c_UpgradeScreen);
}

// Presses the three buttons in order, since each one brings up the next. The first press that
// fails ends the attempt with false, and the prestige is tallied only after the last press
// succeeds.
bool AutoPlayer::Prestige(Engine::Scene& scene)
{
    CloseUpgradeScreen(scene);
    std::string error;
    for (const char* path : c_PrestigeSteps)
        if (!ScenePaths::Press(scene, path, &error)) {
            if (UIManager* ui = GameView::Of(scene).ui)
                ui->HideAllPopups(); // as a player who gave up would close it
            return false;
        }
    ++m_Tally.prestiges;
    return true;
}

} // namespace App
