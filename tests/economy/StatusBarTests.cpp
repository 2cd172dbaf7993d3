// The status bar: what UpdateResources writes into each label, and the whole scene "Game"
// showing the saved balances at start and following the developer operation.
#include "EconomyScene.h"

#include "content/ContentLoader.h"
#include "platform/Application.h"
#include "platform/DevCommands.h"
#include "scene/GameScene.h"
#include "support/GameSceneSupport.h"

#include <gtest/gtest.h>

using EconomyTest::EconomyScene;

TEST(StatusBar, UpdateResourcesShowsCoinsShortGoldWholeAndGemsWithoutDecimals)
{
    struct Case {
        float coins, gold, gems;
        const char* coinText;
        const char* goldText;
        const char* gemText;
    };
    // Coins below a thousand get no suffix even when they round up to it, hence 1000 and not 1K.
    // Gold is cut off, so 2.9 shows 2, because only whole gold may appear owned. Gems are rounded,
    // 10.4 to 10 and 10.5 to 11, and are never shortened.
    const Case cases[] = {
        {0, 0, 10, "0", "0", "10"},
        {1234.5f, 2.9f, 10.4f, "1.23K", "2", "10"},
        {999.7f, 17, 10.5f, "1000", "17", "11"},
        {2.5e6f, 0.5f, 12345, "2.5M", "0", "12345"},
        {-30, 3, -5, "-30", "3", "-5"},
    };
    EconomyScene run;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coinText);
        // The fields are set directly, past AddMoney and its relatives, so the labels can only
        // change through the UpdateResources call below.
        run.resources->MoneyValue = c.coins;
        run.resources->GoldValue = c.gold;
        run.resources->GemValue = c.gems;
        run.ui->UpdateResources();
        EXPECT_EQ(run.ui->MoneyValue->text(), c.coinText);
        EXPECT_EQ(run.ui->GoldValue->text(), c.goldText);
        EXPECT_EQ(run.ui->GemValue->text(), c.gemText);
        EXPECT_EQ(run.ui->TopBarGemValue->text(), c.gemText);
    }
}

TEST(StatusBar, TheGameSceneShowsTheSavedBalancesAtStartAndEveryChange)
{
    Engine::RuntimeOptions options;
    options.seed = 3;
    options.echoInfo = false;
    options.clock = std::make_shared<Engine::FakeWallClock>();
    Engine::Runtime runtime(options);
    // The balances are read while the scene loads, so they must be in the store before LoadScene.
    runtime.prefs().SetFloat("MB", 2000);
    runtime.prefs().SetFloat("MS", 3);
    runtime.prefs().SetFloat("MP", 42);
    // Being static, the content is loaded once and stays alive until the program ends, longer than
    // the scene built from it.
    static const ContentLoadResult content = ContentLoader::Load(ContentLoader::DefaultDirectory());
    ASSERT_TRUE(content.Ok());
    GameScene::Register(content.Content);
    TestSupport::SeedFinishedTutorial(runtime, content.Content);
    ASSERT_TRUE(runtime.LoadScene(GameScene::Name));
    // The player's locale decides the decimal separator; these texts are written with ".".
    runtime.scene().Find("UIManager")->GetComponent<UIManager>()->formatter().SetDecimalSeparator(".");
    runtime.Frame(1.0 / 60.0);

    // A missing cell yields its path as text, so the comparison fails with the name of the object
    // instead of dereferencing null.
    auto text = [&](const char* cell, const char* label) {
        const std::string path = std::string("UI/StatusBar/Cells/") + cell + "/" + label;
        Engine::GameObject* object = runtime.scene().Find(path);
        return object != nullptr ? object->GetComponent<Engine::TextLabel>()->text() : "<no " + path + ">";
    };
    EXPECT_EQ(text("Coins", "MoneyValue"), "2K");
    EXPECT_EQ(text("Gold", "GoldValue"), "3");
    EXPECT_EQ(text("Gems", "GemValue"), "42");
    EXPECT_EQ(text("Level", "LevelValue"), "1");

    auto* resources = runtime.scene().Find("ResourceManager")->GetComponent<ResourceManager>();
    // 10 + 3 * 2 = 16: the real scene brings its own tuning, not the constants of EconomyScene.
    EXPECT_EQ(resources->FragmentsToPrestige, 10.0f + 3 * 2.0f) << "the game's tuning with three gold";
    EXPECT_FLOAT_EQ(resources->CalculateCoinGain(100), 130);

    resources->AddMoney(1000, false);
    // Read without another frame or an explicit refresh, so AddMoney itself must have updated the
    // label.
    EXPECT_EQ(text("Coins", "MoneyValue"), "3K");
    if (Engine::Application::isDevelopmentBuild()) {
        ASSERT_TRUE(Engine::DevCommands::Call("DebugAddResource", {}).ok);
        // The operation adds the balance as a gain with the bonus: 3000 + 3000 * 1.3 = 6900. It
        // doubles the coins exactly only when there is no gold.
        EXPECT_EQ(text("Coins", "MoneyValue"), "6.9K"); // 3000 more with the bonus of three gold
        EXPECT_EQ(text("Gems", "GemValue"), "142");
        EXPECT_EQ(std::get<float>(*runtime.prefs().Get("MB")), 6900.0f);
        EXPECT_EQ(std::get<float>(*runtime.prefs().Get("PLC")), 1.0f);
    }
}
