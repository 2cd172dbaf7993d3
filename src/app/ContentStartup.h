#pragma once
// Reads the authored content before anything else runs. On problems it prints every one
// of them ("file:line:column: what is wrong") and the caller stops before the preference
// store is touched.
#include "content/GameContent.h"

#include <memory>
#include <string>

namespace App {

class ContentStartup {
public:
    // The content of the default folder, or null after printing its problems to stderr.
    static std::unique_ptr<GameContent> Load();
    static std::unique_ptr<GameContent> Load(const std::string& directory);
};

} // namespace App
