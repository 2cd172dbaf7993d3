// The services' content: the cross-promotion link must be a web link the opener takes, and
// the rivals' names and scores must be usable; the boundary marker must stand on the field.
#include "content/ContentLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {
// The shipped content with one file's text replaced.
ContentLoadResult LoadWith(const std::string& file, const std::string& text)
{
    // Only the reading of files is swapped out here; the loader still goes through its own
    // directory and collects its own errors, so a replaced text meets the same checks as a shipped
    // one.
    return ContentLoader::Load(ContentLoader::DefaultDirectory(),
                               [&](const std::string& path, std::string& reason) -> std::optional<std::string> {
                                   // Just the last part of the path is compared, so callers pass a
                                   // bare name such as "playfield.toml" whatever the directory is.
                                   if (std::filesystem::path(path).filename() == file)
                                       return text;
                                   return ContentLoader::ReadFromDisk(path, reason);
                               });
}

// Both arguments are pasted into the TOML unescaped: `rival` must end with a newline, because the
// [analytics] header follows it directly, and a quote in `url` would end the string early.
std::string Services(const std::string& url, const std::string& rival = "name = \"Nova\"\nscore = 10\n")
{
    return "[profile]\nplayer_name = \"You\"\n[leaderboard]\n[[leaderboard.rival]]\n" + rival +
           "[analytics]\nsecond_service_project = \"p\"\n[cross_promo]\nurl = \"" + url + "\"\n";
}

bool Mentions(const ContentLoadResult& result, const std::string& words)
{
    // A fragment of one error line is enough, so "score" matches a longer message, and further
    // errors beside it don't matter.
    return std::any_of(result.Errors.begin(), result.Errors.end(),
                       [&](const std::string& line) { return line.find(words) != std::string::npos; });
}
} // namespace

TEST(ServicesContent, TheLinkMustBeAWebLinkAndTheRivalsUsable)
{
    struct Case {
        std::string text;
        const char* complaint; // null: accepted
    };
    const Case cases[] = {
        {Services("https://example.com/more"), nullptr},
        {Services("HTTP://example.com/"), nullptr},
        {Services("file:///etc/passwd"), "url must be an http:// or https:// address"},
        {Services("https://example.com/a b"), "url must be an http:// or https:// address"},
        {Services("https://"), "url must be an http:// or https:// address"},
        {Services("https://example.com/", "name = \"\"\nscore = 10\n"), "a rival's name must have 1 to 24 characters"},
        {Services("https://example.com/", "name = \"Nova\"\nscore = -1\n"), "score"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ContentLoadResult result = LoadWith(ContentLoader::c_ServicesFile, c.text);
        // An accepted text needs the whole content to load without errors, the other shipped files
        // included.
        if (c.complaint == nullptr)
            EXPECT_TRUE(result.Ok()) << testing::PrintToString(result.Errors);
        else
            EXPECT_TRUE(Mentions(result, c.complaint)) << testing::PrintToString(result.Errors);
    }
}

TEST(ServicesContent, TheBoundaryMarkerMustStandOnTheField)
{
    std::string reason;
    std::string field = *ContentLoader::ReadFromDisk(ContentLoader::DefaultDirectory() + "/playfield.toml", reason);
    const std::string marker = "boundary_marker = [-4.4, 0.0]";
    const std::size_t at = field.find(marker);
    // The marker is matched to the letter, spaces included; if the shipped line changes, the test
    // stops here, since replace() at npos would throw.
    ASSERT_NE(at, std::string::npos);
    // Only x moves, from -4.4 to -6.0, so the complaint comes from the horizontal position alone.
    field.replace(at, marker.size(), "boundary_marker = [-6.0, 0.0]");
    EXPECT_TRUE(Mentions(LoadWith("playfield.toml", field), "boundary_marker is outside the field"));
}
