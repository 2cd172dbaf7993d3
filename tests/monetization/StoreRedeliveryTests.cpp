// A purchase the store confirmed and the game never answered "complete" (the game was killed
// in between) is delivered again at the next start, as real stores do. Delivered to a game
// that had not granted it yet, it pays once; delivered to a game that had granted it and
// saved the grant but died before the store heard "complete", it must pay nothing: granting
// by the report alone paid that pack a second time. The store's record (purchases.pending)
// and the saved game are laid down here as the kill left them, in a data folder of their own.
#include "monetization/StoreGame.h"

#include "platform/services/PendingPurchases.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;
using Mode = Engine::Purchasing::PurchaseSettings::Mode;

namespace {

struct Folder {
    fs::path path = fs::temp_directory_path() / ("shatterfield-store-" + std::to_string(::getpid()));
    Folder()
    {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
};

struct Case {
    const char* name;
    bool grantSaved;  // the kill came after the grant reached the saved game
    float paid;       // gems paid at the restart, in multiples of pack 0's gems
};

} // namespace

TEST(StoreRedelivery, APendingPurchaseIsDeliveredAgainAtTheNextStartAndPaysExactlyOnce)
{
    const Case cases[] = {
        {"killed before the grant was saved", false, 2.0f},
        {"killed after the grant was saved", true, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folder folder;
        std::ofstream(folder.path / Engine::Purchasing::PendingPurchases::FileName)
            << "next 6\npending local-5 gems_small\n";
        Engine::RuntimeOptions options = TestSupport::HeadlessOptions(3);
        options.dataDir = folder.path.string();
        Engine::Runtime runtime(options);
        std::string error;
        ASSERT_TRUE(runtime.Open(&error)) << error;
        runtime.services().Get<Engine::Purchasing::LocalPurchaseService>().Configure({Mode::Approve, std::nullopt});
        runtime.prefs().SetFloat("MP", 500.0f);
        if (c.grantSaved) {
            runtime.prefs().SetInt("FTP0", 0);
            runtime.prefs().SetString("IAPTX", "local-5");
        }
        ASSERT_TRUE(TestSupport::StartShippedGame(runtime));
        for (int i = 0; i < 5; ++i)
            runtime.Frame(1.0 / 60.0);
        const float pack = static_cast<float>(TestSupport::ShippedContent().Store.GemPacks.at(0));
        EXPECT_FLOAT_EQ(runtime.prefs().GetFloat("MP"), 500.0f + c.paid * pack);
        EXPECT_EQ(runtime.prefs().GetInt("FTP0", 1), 0);
        EXPECT_EQ(runtime.prefs().GetString("IAPTX"), "local-5");
        auto& service = runtime.services().Get<Engine::Purchasing::LocalPurchaseService>();
        EXPECT_TRUE(service.pending().empty());
        // The record on disk forgot it too, and the next transaction's id is a new one.
        std::ifstream record(folder.path / Engine::Purchasing::PendingPurchases::FileName);
        const std::string text((std::istreambuf_iterator<char>(record)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text, "next 6\n");
        runtime.Quit();
    }
}
