// The installed game: `cmake --install` into a fresh prefix puts the binary, the content, the
// desktop entry and the icons where desktops look for them, and the installed binary, moved
// with its prefix anywhere, reads the content installed beside it.
#include "app/BinaryRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

std::string Text(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The width and height of a PNG, from its header chunk (0 x 0 when it is no PNG).
std::pair<int, int> PngSize(const fs::path& path)
{
    const std::string bytes = Text(path);
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return {0, 0};
    const auto at = [&](std::size_t i) {
        int value = 0;
        for (std::size_t k = 0; k < 4; ++k)
            value = value * 256 + static_cast<unsigned char>(bytes[i + k]);
        return value;
    };
    return {at(16), at(20)};
}

} // namespace

TEST(InstalledGame, RunsFromAnyPrefixWithTheContentInstalledBesideIt)
{
    BinaryRun::TempDir scratch;
    const fs::path prefix = scratch.path / "installed";
    const BinaryRun::Result install = BinaryRun::RunCommand(Quoted(CMAKE_COMMAND) + " --install " +
                                                            Quoted(SHATTERFIELD_BUILD_DIR) + " --prefix " + Quoted(prefix));
    ASSERT_EQ(install.exitCode, 0) << install.out << install.err;

    EXPECT_TRUE(fs::is_regular_file(prefix / "bin/shatterfield"));
    for (const auto& entry : fs::directory_iterator(SHATTERFIELD_CONTENT_SOURCE))
        EXPECT_EQ(Text(prefix / "share/shatterfield/content" / entry.path().filename()), Text(entry.path()))
            << entry.path().filename();
    const std::string desktop = Text(prefix / "share/applications/shatterfield.desktop");
    for (const char* line : {"[Desktop Entry]\n", "Type=Application\n", "Name=Shatterfield\n", "Exec=shatterfield\n",
                             "Icon=shatterfield\n", "Categories=Game;ArcadeGame;\n"})
        EXPECT_NE(desktop.find(line), std::string::npos) << line;
    for (int size : {48, 64, 128, 256}) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        EXPECT_EQ(PngSize(prefix / "share/icons/hicolor" / folder / "apps/shatterfield.png"), std::make_pair(size, size))
            << folder;
    }

    // The prefix is moved after installing: the binary finds its content from where it is.
    const fs::path moved = scratch.path / "moved";
    fs::rename(prefix, moved);
    const std::string game = "env -u SHATTERFIELD_CONTENT_DIR " + Quoted(moved / "bin/shatterfield");
    const BinaryRun::Result valid = BinaryRun::RunCommand(game + " validate-content");
    EXPECT_EQ(valid.exitCode, 0) << valid.out << valid.err;
    EXPECT_EQ(valid.out, "content OK: 15 files\n");

    const BinaryRun::Result run =
        BinaryRun::RunCommand(game + " simulate --seconds 5 --data-dir " + Quoted(scratch.path / "data"));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("simulation finished\n  frames        300\n"), std::string::npos) << run.out;

    // It is the installed copy that the game reads, not the source tree it was built from.
    const fs::path numbers = moved / "share/shatterfield/content/numbers.toml";
    std::ofstream(numbers, std::ios::binary | std::ios::trunc) << "sizes = [1e3]\n";
    const BinaryRun::Result spoiled = BinaryRun::RunCommand(game + " validate-content");
    EXPECT_EQ(spoiled.exitCode, 1);
    EXPECT_EQ(spoiled.out.rfind(numbers.string() + ":", 0), 0u) << spoiled.out;
}
