/*
 * Checks that a link which is not a plain web address is refused with a single error line in the
 * log, and that the version and the platform are filled in.
 */
#include "EngineFixture.h"

#include "platform/Application.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(Application, OnlyWebLinksAreOpened)
{
    TestSupport::EngineFixture f;
    std::vector<std::string> errors;
    f.runtime.log().SetEchoErrors(false);
    f.runtime.log().AddSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error)
            errors.emplace_back(line);
    });
    for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "https://", "https://a b.example",
                             "https://example.org/\n--help", "ftp://example.org", "-e https://example.org", ""}) {
        SCOPED_TRACE(link);
        // Emptied for each link, so that the count of one below belongs to this link alone.
        errors.clear();
        EXPECT_FALSE(Application::OpenURL(link));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("refused"), std::string::npos);
    }
}

TEST(Application, VersionAndPlatform)
{
    EXPECT_FALSE(Application::version().empty());
    EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
}
