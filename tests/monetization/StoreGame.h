#pragma once
// The shop as it ships, for the store's tests: the game started on a store of this machine
// set up as the test says (how it answers, the price it reports), the gem packs and the
// piggy bank bought through their buy buttons and the confirmation dialog, and the lines the
// store writes to the log.
#include "rewards/ShopGame.h"

#include "monetization/IAPStoreManager.h"
#include "platform/Log.h"
#include "platform/services/LocalPurchaseService.h"

#include <string>
#include <vector>

namespace StoreTest {

inline constexpr const char* c_Packs = "UI/Screens/ShopScreen/Content/GemPacks/GemPack";
inline constexpr const char* c_Dialog = "UI/PurchaseDialog";

struct StoreGame : ShopTest::ShopGame {
    std::vector<std::string> lines;

    explicit StoreGame(Engine::Purchasing::PurchaseSettings::Mode mode = Engine::Purchasing::PurchaseSettings::Mode::Ask,
                       std::optional<std::string> price = std::nullopt)
    {
        Engine::Purchasing::PurchaseSettings settings;
        settings.mode = mode;
        settings.price = std::move(price);
        Service().Configure(settings);
        runtime.log().AddSink([this](Engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    Engine::Purchasing::LocalPurchaseService& Service()
    {
        return runtime.services().Get<Engine::Purchasing::LocalPurchaseService>();
    }
    Vantor::Core::Monetization::IAPStoreManager& Store()
    {
        return TestSupport::Find<Vantor::Core::Monetization::IAPStoreManager>(runtime, "IAPStoreManager");
    }
    std::string Pack(int pack, const std::string& part) { return c_Packs + std::to_string(pack) + "/" + part; }
    // A gem pack's buy button pressed on the open shop, and the store's answer let through.
    void BuyPack(int pack)
    {
        OpenShop();
        Press(Pack(pack, "BuyButton"));
        Frames(3);
    }
    void BreakBank()
    {
        OpenShop();
        Press(std::string(ShopTest::c_Bank) + "BreakButton");
        Frames(3);
    }
    // The player's answer in the confirmation dialog.
    void Answer(bool buy)
    {
        ASSERT_TRUE(Shown(c_Dialog));
        Press(std::string(c_Dialog) + "/Panel/" + (buy ? "BuyButton" : "CancelButton"));
        Frames(3);
    }
    bool Said(const std::string& line) const
    {
        for (const std::string& said : lines)
            if (said == line)
                return true;
        return false;
    }
};

} // namespace StoreTest
