// A gem pack is paid exactly once per purchase, whatever moment the game is killed at. The
// player's game, with the store of this machine approving at once, buys gem pack 0 several
// times in a row and is killed with SIGKILL at seeded moments around the purchases; the game
// is then started again on what the kill left, and the store delivers what it still holds as
// pending. Every store must then add up: the transaction ids saved as granted ("IAPTX") are
// the purchases paid, the gems are the gems at the start plus twice the pack for the first
// and the pack for each later one, "FTP0" is 0 exactly when one was paid, and the store's
// record holds nothing pending. A kill between a purchase confirmed and its grant saved is
// the redelivered case: the restart pays it once.
#include "app/BinaryRun.h"
#include "app/KillHarness.h"
#include "content/ContentLoader.h"
#include "platform/services/PendingPurchases.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using KillHarness::FloatAt;
using KillHarness::IntAt;
using KillHarness::KilledRun;

namespace {

constexpr float c_Gems = 1000.0f;
constexpr int c_Purchases = 4;
const std::string c_Buy = "UI/Screens/ShopScreen/Content/GemPacks/GemPack0/BuyButton";
const std::string c_StartLine = "MP = float 1000";
const std::string c_EndLine = "T = int 100";
const std::vector<std::string> c_Approve = {"--purchases", "approve"};

float Pack()
{
    static const ContentLoadResult content = ContentLoader::Load(ContentLoader::DefaultDirectory());
    EXPECT_TRUE(content.Ok());
    return static_cast<float>(content.Content.Store.GemPacks.at(0));
}

KillHarness::Rows Saved() { return {{"MP", c_Gems}, {"SBL3", 1}, {"T", 100}}; }

// The transactions pending in the store's record of `dataDir`.
int Pending(const fs::path& dataDir)
{
    std::ifstream record(dataDir / Engine::Purchasing::PendingPurchases::FileName);
    int pending = 0;
    for (std::string line; std::getline(record, line);)
        pending += line.rfind("pending ", 0) == 0 ? 1 : 0;
    return pending;
}

int Granted(const std::map<std::string, KillHarness::Value>& rows)
{
    const auto it = rows.find("IAPTX");
    if (it == rows.end() || !std::holds_alternative<std::string>(it->second))
        return 0;
    std::istringstream words(std::get<std::string>(it->second));
    int count = 0;
    for (std::string id; words >> id;)
        ++count;
    return count;
}

// Whether the store adds up for `granted` purchases paid (see the top).
bool AddsUp(const std::map<std::string, KillHarness::Value>& rows, int* granted, std::string* why)
{
    *granted = Granted(rows);
    const double paid = *granted == 0 ? 0.0 : static_cast<double>(Pack()) * (*granted + 1);
    std::string problems;
    const double gems = static_cast<double>(FloatAt(rows, "MP").value_or(-1.0f));
    if (gems != static_cast<double>(c_Gems) + paid)
        problems += "the gems read " + std::to_string(gems) + " for " + std::to_string(*granted) + " purchases granted; ";
    if (IntAt(rows, "FTP0").value_or(1) != (*granted == 0 ? 1 : 0))
        problems += "FTP0 does not agree with the purchases granted; ";
    *why = problems + "store:" + KillHarness::Describe(rows);
    return problems.empty();
}

std::string Script()
{
    std::string script = "frames 1\npress UI/BottomBar/ScreenButton3\nwait 1\npref get MP\n";
    for (int i = 0; i < c_Purchases; ++i)
        script += "press " + c_Buy + "\nframes 2\n";
    return script + "frames 10\npref get T\n";
}

} // namespace

TEST(StoreKill, AGemPackIsPaidExactlyOnceForEveryPurchaseWhereverTheGameIsKilled)
{
    BinaryRun::TempDir dir;
    const fs::path scriptPath = dir.path / "purchases.script";
    std::ofstream(scriptPath) << Script();
    const fs::path restartPath = dir.path / "restart.script";
    std::ofstream(restartPath) << "frames 10\npref get T\n";

    const fs::path referenceDir = dir.path / "reference";
    KillHarness::PrepareStore(referenceDir, Saved());
    const KilledRun whole = KillHarness::RunGame(scriptPath, referenceDir, std::nullopt, c_StartLine, c_Approve);
    ASSERT_TRUE(WIFEXITED(whole.status) && WEXITSTATUS(whole.status) == 0) << "the script failed, status " << whole.status;
    const double endAt = KillHarness::LineTime(whole, c_EndLine);
    {
        int granted = 0;
        std::string why;
        EXPECT_TRUE(AddsUp(KillHarness::ReadStore(referenceDir), &granted, &why)) << why;
        ASSERT_EQ(granted, c_Purchases) << why;
        EXPECT_EQ(Pending(referenceDir), 0);
    }

    int none = 0, some = 0, all = 0, redelivered = 0;
    const int ranToTheEnd = KillHarness::KillAtRandomMoments(
        dir.path, scriptPath, Saved(), c_StartLine, endAt, 28, 4, 20261225,
        [&](const KilledRun&, int index) {
            const fs::path data = dir.path / ("run" + std::to_string(index));
            int before = 0;
            std::string why;
            EXPECT_TRUE(AddsUp(KillHarness::ReadStore(data), &before, &why)) << "as killed: " << why;
            const int pending = Pending(data);
            const KilledRun again = KillHarness::RunGame(restartPath, data, std::nullopt, c_EndLine, c_Approve);
            EXPECT_TRUE(WIFEXITED(again.status) && WEXITSTATUS(again.status) == 0) << "status " << again.status;
            int after = 0;
            EXPECT_TRUE(AddsUp(KillHarness::ReadStore(data), &after, &why)) << "after the restart: " << why;
            // Each purchase still pending is paid now, once; none is paid twice.
            EXPECT_LE(after, before + pending) << why;
            EXPECT_GE(after, before) << why;
            EXPECT_EQ(Pending(data), 0) << why;
            redelivered += after - before;
            (after == 0 ? none : after == c_Purchases ? all : some)++;
        },
        c_Approve);
    std::printf("store kills: %d stores with no purchase, %d part way, %d with every purchase; %d purchases "
                "paid at the restart; %d finished first (purchases over %.3f s)\n",
                none, some, all, redelivered, ranToTheEnd, endAt);
    EXPECT_GT(some, 0);
}
