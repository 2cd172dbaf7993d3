#pragma once
// A scratch copy of the shipped content in a fresh temporary folder, in which a test
// rewrites or removes one file and loads the whole set. Removed with everything in it when
// the test ends.
#include "content/ContentLoader.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace ContentTest {

class ContentFolder {
public:
    ContentFolder()
    {
        static int counter = 0;
        m_Path = std::filesystem::temp_directory_path() /
                 ("shatterfield-content-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(m_Path);
        std::filesystem::create_directories(m_Path);
        for (const auto& entry : std::filesystem::directory_iterator(ContentLoader::DefaultDirectory()))
            if (entry.path().extension() == ".toml")
                std::filesystem::copy_file(entry.path(), m_Path / entry.path().filename());
    }
    ~ContentFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    std::string Path() const { return m_Path.string(); }

    void Write(const std::string& file, const std::string& text) const { std::ofstream(m_Path / file, std::ios::binary) << text; }
    void Remove(const std::string& file) const { std::filesystem::remove(m_Path / file); }

    // The problems of a load, with the folder left off the file names ("balls.toml:3:6: ...").
    std::vector<std::string> Problems() const
    {
        std::vector<std::string> lines = ContentLoader::Load(Path()).Errors;
        const std::string prefix = Path() + "/";
        for (std::string& line : lines)
            if (line.rfind(prefix, 0) == 0)
                line.erase(0, prefix.size());
        return lines;
    }

private:
    std::filesystem::path m_Path;
};

} // namespace ContentTest
