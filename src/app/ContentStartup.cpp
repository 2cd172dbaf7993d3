/*
 * Turns a content folder into one heap-owned GameContent, or into null once each load error and a
 * closing count have gone to stderr.
 */
#include "app/ContentStartup.h"

#include "content/ContentLoader.h"

#include <cstdio>

namespace App {

std::unique_ptr<GameContent> ContentStartup::Load() { return Load(ContentLoader::DefaultDirectory()); }

std::unique_ptr<GameContent> ContentStartup::Load(const std::string& directory)
{
    ContentLoadResult result = ContentLoader::Load(directory);
    if (!result.Ok()) {
        for (const std::string& line : result.Errors)
            std::fprintf(stderr, "%s\n", line.c_str());
        // One error prints "1 problem in the content", while three print "3 problems".
        std::fprintf(stderr, "shatterfield: %zu problem%s in the content in %s; the game did not start\n",
                     result.Errors.size(), result.Errors.size() == 1 ? "" : "s", directory.c_str());
        return nullptr;
    }
    return std::make_unique<GameContent>(std::move(result.Content));
}

} // namespace App
