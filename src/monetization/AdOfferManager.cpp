#include "monetization/AdOfferManager.h"

#include "economy/ResourceManager.h"
#include "foundation/RollTable.h"
#include "foundation/RollTableData.h"
#include "foundation/SavedKeys.h"
#include "foundation/TimeManager.h"
#include "foundation/Wiring.h"
#include "monetization/AdOfferDraws.h"
#include "interface/DisplaySettings.h"
#include "interface/IUIManager.h"
#include "monetization/Popup_Ad_Offer.h"
#include "monetization/VideoAdManager.h"
#include "platform/Ease.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/TweenService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "tutorial/ITutorial.h"

#include <algorithm>
#include <vector>

using namespace Engine;

namespace {
constexpr float c_ShowTime = 1.0f;    // seconds of the box's bounce in
constexpr float c_DismissTime = 0.5f; // seconds of its shrinking away

bool ReducedMotion() { return DisplaySettings::Current().ReducedMotion; }
} // namespace

void AdOfferManager::CheckWiring(Wiring& wiring) const
{
    wiring.Require("AdOfferManager", "m_ResourceManager", m_ResourceManager);
    wiring.Require("AdOfferManager", "m_UIManager", m_UIManager);
    wiring.Require("AdOfferManager", "m_VideoAdManager", m_VideoAdManager);
    wiring.Require("AdOfferManager", "m_RollTable", m_RollTable);
    wiring.Require("AdOfferManager", "m_Tutorial", m_Tutorial);
    wiring.Require("AdOfferManager", "m_TimeManager", m_TimeManager);
    wiring.Require("AdOfferManager", "m_RollTableAdOffers", m_RollTableAdOffers);
    wiring.Require("AdOfferManager", "m_Draws", m_Draws);
    wiring.Require("AdOfferManager", "m_AdOfferBox", m_AdOfferBox);
    wiring.Require("AdOfferManager", "m_ShowAdOfferPopupButton", m_ShowAdOfferPopupButton);
    wiring.Require("AdOfferManager", "m_AdOfferBoxIcon", m_AdOfferBoxIcon);
    wiring.Require("AdOfferManager", "m_AdOfferBoxAmount", m_AdOfferBoxAmount);
    wiring.Require("AdOfferManager", "m_Popup_Ad_Offer", m_Popup_Ad_Offer);
}

bool AdOfferManager::Wired() const
{
    return m_ResourceManager != nullptr && m_UIManager != nullptr && m_VideoAdManager != nullptr &&
           m_RollTable != nullptr && m_Tutorial != nullptr && m_TimeManager != nullptr &&
           m_RollTableAdOffers != nullptr && m_Draws != nullptr && m_AdOfferBox != nullptr && m_ShowAdOfferPopupButton != nullptr &&
           m_AdOfferBoxIcon != nullptr && m_AdOfferBoxAmount != nullptr && m_Popup_Ad_Offer != nullptr;
}

void AdOfferManager::Start()
{
    if (!Wired())
        return;
    // The offer of the start comes first: on the first start of a day it still sees
    // yesterday's gem count.
    if (m_Tutorial->TutorialIsCompleted)
        OfferRandomAd();
    if (m_TimeManager->IsNewDay)
        GemAdsClaimedToday = 0; // not stored: "GOCT" keeps the count until the next gem claim
}

void AdOfferManager::Update()
{
    if (!Wired())
        return;
    m_OfferTimer += Time::deltaTime();
    if (m_OfferTimer / 60.0f >= m_TimeToNextOffer) {
        m_OfferTimer = 0.0f;
        OfferRandomAd();
    }
}

void AdOfferManager::OfferRandomAd()
{
    OfferIsReady = false;
    if (GemAdsClaimedToday < GemOffersLimit) {
        const std::vector<int> rolled = m_RollTable->RandomRoll(m_RollTableAdOffers->AdOfferRollTable, 1);
        const int index = rolled.empty() ? 0 : rolled.front();
        const std::vector<float>& amounts = m_RollTableAdOffers->GemAdOffers;
        if (index == 1 && !amounts.empty()) {
            OfferGemValue = amounts[static_cast<std::size_t>(m_Draws->Range(0, static_cast<int>(amounts.size())))];
            ShowAdOfferButton(RewardedVideoType::AdGem);
            return;
        }
        if (index > 1)
            return; // no offer this turn
    }
    CalculateMoneyAdOffer();
    ShowAdOfferButton(RewardedVideoType::AdMoney);
}

float AdOfferManager::CalculateMoneyAdOffer()
{
    const float multiplier = m_Draws->Range(m_OfferMultiplierMin, m_OfferMultiplierMax);
    OfferMoneyValue = std::max(m_MinOfferValue, m_ResourceManager->TotalMoneySpentThisRun * multiplier);
    return OfferMoneyValue;
}

void AdOfferManager::ShowAdOfferButton(RewardedVideoType offerType)
{
    TweenService& tweens = Tweens::Service();
    // A dismissal still shrinking the box would switch it off under the new offer.
    tweens.Kill(*m_AdOfferBox);
    if (!m_AdOfferBox->activeSelf())
        m_AdOfferBox->transform().SetLocalScale(0.0f);
    m_AdOfferBox->SetActive(true);
    if (ReducedMotion())
        m_AdOfferBox->transform().SetLocalScale(1.0f);
    else
        tweens.Scale(m_AdOfferBox->transform(), 1.0f, c_ShowTime).SetEase(Ease::OutBounce);
    if (offerType != RewardedVideoType::AdGem && offerType != RewardedVideoType::AdMoney)
        return;
    m_ShownOffer = offerType;
    const bool gems = offerType == RewardedVideoType::AdGem;
    m_AdOfferBoxIcon->SetSprite(gems ? m_GemIcon : m_CoinIcon);
    m_AdOfferBoxAmount->SetText(gems ? m_UIManager->formatter().GeneralAmount(OfferGemValue)
                                     : m_UIManager->FormatNumber(OfferMoneyValue, false, 2));
    m_ShowAdOfferPopupButton->RemoveAllListeners();
    Popup_Ad_Offer* popup = m_Popup_Ad_Offer;
    m_ShowAdOfferPopupButton->AddListener([popup, offerType] { popup->ShowAdOfferPopup(offerType); });
}

void AdOfferManager::ShowVideoAd(RewardedVideoType offerType)
{
    m_VideoWatchedFor = offerType;
    if (m_VideoAdManager != nullptr)
        m_VideoAdManager->ShowAd(offerType);
    DismissAdOffer();
}

void AdOfferManager::DismissAdOffer()
{
    m_OfferTimer = 0.0f;
    OfferIsReady = true;
    m_ShownOffer = RewardedVideoType::None;
    ++OffersDismissed;
    if (m_AdOfferBox != nullptr && m_AdOfferBox->activeSelf()) {
        GameObject* box = m_AdOfferBox;
        TweenService& tweens = Tweens::Service();
        tweens.Kill(*box);
        if (ReducedMotion()) {
            box->transform().SetLocalScale(0.0f);
            box->SetActive(false);
        } else {
            tweens.Scale(box->transform(), 0.0f, c_DismissTime).OnComplete([box] { box->SetActive(false); });
        }
    }
    if (m_Popup_Ad_Offer != nullptr && m_Popup_Ad_Offer->gameObject().activeSelf())
        m_Popup_Ad_Offer->HidePopup();
}

void AdOfferManager::ClaimReward(RewardedVideoType offerType)
{
    if (!Wired())
        return;
    // Only the offer whose video was asked for pays, and only once.
    if (offerType == RewardedVideoType::None || offerType != m_VideoWatchedFor)
        return;
    m_VideoWatchedFor = RewardedVideoType::None;
    Transform* at = &m_AdOfferBox->transform();
    if (offerType == RewardedVideoType::AdGem) {
        m_ResourceManager->AddGems(OfferGemValue, true);
        m_UIManager->SpawnFloatingText(m_UIManager->formatter().GeneralAmount(OfferGemValue), at,
                                       FloatingTextStyle::e_Style::AdOfferGems);
        ++GemAdsClaimedToday;
        SavedKeys::GemAdsClaimedToday.Set(GemAdsClaimedToday);
    } else if (offerType == RewardedVideoType::AdMoney) {
        m_ResourceManager->AddMoney(OfferMoneyValue, false);
        m_UIManager->SpawnFloatingText(m_UIManager->FormatNumber(OfferMoneyValue, false, 2), at,
                                       FloatingTextStyle::e_Style::AdOfferCoins);
    } else {
        return;
    }
    ++OffersPaid;
    m_VideoAdManager->rewardedVideoType = RewardedVideoType::None;
    m_UIManager->HideAllPopups();
}

void AdOfferManager::EnableAdOffers()
{
    m_OfferTimer = 0.0f;
    OfferIsReady = true;
}
