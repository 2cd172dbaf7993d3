#pragma once
// Makes a file read-only even for root, who ignores permissions: the file system's
// immutable flag (what `chattr +i` sets). The flag is cleared again when the object goes,
// so the test's folder can be removed. Needs the right to set it (root) and a file system
// that has it (ext4, xfs, btrfs); otherwise ok() is false and why() says so, for the test
// to skip with.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace TestSupport {

class ImmutableFile {
public:
    explicit ImmutableFile(std::string path) : m_Path(std::move(path))
    {
        if (!SetFlag(true, &m_Why))
            return;
        m_Set = true;
    }
    ~ImmutableFile() { Release(); }
    ImmutableFile(const ImmutableFile&) = delete;
    ImmutableFile& operator=(const ImmutableFile&) = delete;

    bool ok() const { return m_Set; }
    const std::string& why() const { return m_Why; }
    // Makes the file writable again before the object goes.
    void Release()
    {
        std::string ignored;
        if (m_Set && SetFlag(false, &ignored))
            m_Set = false;
    }

private:
    bool SetFlag(bool on, std::string* why) const
    {
        const int fd = open(m_Path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            *why = "cannot open " + m_Path + ": " + std::strerror(errno);
            return false;
        }
        int flags = 0;
        bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ok = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        if (!ok)
            *why = std::string("cannot set the immutable flag (needs root and a file system that has it): ") +
                   std::strerror(errno);
        close(fd);
        return ok;
    }

    std::string m_Path;
    std::string m_Why;
    bool m_Set = false;
};

} // namespace TestSupport
