#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it when
// the object goes.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace TestSupport {

class TempFolder {
public:
    explicit TempFolder(const char* prefix = "sf-test")
    {
        std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) != nullptr)
            m_Path = pattern;
    }
    ~TempFolder()
    {
        std::error_code error;
        if (!m_Path.empty())
            std::filesystem::remove_all(m_Path, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return m_Path; }
    std::string operator/(const std::string& name) const { return (std::filesystem::path(m_Path) / name).string(); }

private:
    std::string m_Path;
};

} // namespace TestSupport
