#pragma once
// A small tmpfs to run out of space on for real: mounted at a fresh folder inside a mount
// namespace of the test process's own, so it is seen by this process and the programs it
// starts, and goes away with the process however the test ends. Needs the right to mount
// (root); where the machine does not give it, ok() is false and why() says so, for the
// test to skip with.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace TestSupport {

class SmallDisk {
public:
    explicit SmallDisk(std::size_t bytes)
    {
        // One private namespace per process: mounts made in it never reach the machine's.
        static const std::string entered = [] {
            if (unshare(CLONE_NEWNS) != 0)
                return std::string("cannot enter a mount namespace of its own: ") + std::strerror(errno);
            if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                return std::string("cannot make the mounts private: ") + std::strerror(errno);
            return std::string();
        }();
        if (!entered.empty()) {
            m_Why = entered;
            return;
        }
        std::string pattern = (std::filesystem::temp_directory_path() / "sf-small-disk-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            m_Why = std::string("mkdtemp: ") + std::strerror(errno);
            return;
        }
        m_Path = pattern;
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
        if (mount("tmpfs", m_Path.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            m_Why = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
            return;
        }
        m_Mounted = true;
    }
    ~SmallDisk()
    {
        if (m_Mounted)
            umount2(m_Path.c_str(), MNT_DETACH);
        if (!m_Path.empty())
            std::filesystem::remove_all(m_Path);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool ok() const { return m_Mounted; }
    const std::string& why() const { return m_Why; }
    const std::filesystem::path& path() const { return m_Path; }

    std::uint64_t FreeBytes() const
    {
        struct statvfs info {};
        return statvfs(m_Path.c_str(), &info) == 0 ? static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize : 0;
    }

    // Takes the disk's space with a filler file, leaving about `leave` bytes free (none:
    // every later write that needs a new block fails with "no space").
    void Fill(std::uint64_t leave = 0)
    {
        const std::uint64_t free = FreeBytes();
        const std::uint64_t take = free > leave ? free - leave : 0;
        const int fd = open((m_Path / c_Filler).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (fd < 0)
            return;
        const std::vector<char> block(64 * 1024, 'f');
        for (std::uint64_t done = 0; done < take;) {
            const std::size_t chunk = static_cast<std::size_t>(std::min<std::uint64_t>(block.size(), take - done));
            const ssize_t n = write(fd, block.data(), chunk);
            if (n <= 0)
                break;
            done += static_cast<std::uint64_t>(n);
        }
        close(fd);
    }
    // Gives the filler's space back.
    void Free() { std::filesystem::remove(m_Path / c_Filler); }

private:
    static constexpr const char* c_Filler = "filler";
    std::filesystem::path m_Path;
    std::string m_Why;
    bool m_Mounted = false;
};

} // namespace TestSupport
