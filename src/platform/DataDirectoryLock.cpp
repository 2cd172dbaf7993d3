/*
 * Opens the lock file, tries for the lock without waiting, and sorts the result into three
 * outcomes: held, refused (null), or unable to lock, where the object returned carries a warning.
 * The open descriptor is what keeps the lock, so it stays in m_Fd until the destructor closes it.
 */
#include "DataDirectoryLock.h"

#include "DataDirectory.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace Engine {

namespace {

// The process id the holder wrote, or "" when the file holds none.
std::string HolderOf(int fd)
{
    char buffer[32] = {};
    const ssize_t n = pread(fd, buffer, sizeof buffer - 1, 0);
    std::string text(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    // "1234" comes back as it is and "12a" gives "". An empty text passes too, having no other
    // character to find.
    return text.find_first_not_of("0123456789") == std::string::npos ? text : std::string();
}

} // namespace

std::unique_ptr<DataDirectoryLock> DataDirectoryLock::Acquire(const std::string& directory, std::string* error)
{
    // std::make_unique cannot reach the private constructor.
    std::unique_ptr<DataDirectoryLock> lock(new DataDirectoryLock());
    const std::string path = (std::filesystem::path(directory) / DataDirectory::LockFileName).string();
    // Without O_TRUNC, because the lock is not won yet and truncating would wipe the holder's id.
    // O_CLOEXEC keeps programs the game starts from inheriting the descriptor, which would keep
    // the lock alive after the game had closed its own.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        lock->m_Warning = "cannot lock the data folder " + directory + " (" + path + ": " + std::strerror(errno) +
                          "); nothing stops a second copy of the game from using it";
        return lock;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close may change errno.
        const int reason = errno;
        if (reason == EWOULDBLOCK) {
            const std::string holder = HolderOf(fd);
            close(fd);
            if (error != nullptr)
                *error = "the game is already running with the data folder " + directory +
                         (holder.empty() ? std::string() : " (process " + holder + ")") +
                         "; close that copy first, or give this one another folder with --data-dir";
            return nullptr;
        }
        close(fd);
        lock->m_Warning = "cannot lock the data folder " + directory + " (" + std::strerror(reason) +
                          "); nothing stops a second copy of the game from using it";
        return lock;
    }
    // Only the holder writes the file, so a refused copy can read who holds it.
    const std::string pid = std::to_string(getpid()) + "\n";
    // Clears a longer id from an earlier holder: "99" and its newline written over "12345" would
    // leave "45" behind them, and HolderOf would reject the whole text. If clearing or writing
    // fails, the lock still holds and only the id in the refusal is lost.
    if (ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = pwrite(fd, pid.data(), pid.size(), 0);
    }
    lock->m_Fd = fd;
    return lock;
}

DataDirectoryLock::~DataDirectoryLock()
{
    if (m_Fd >= 0)
        close(m_Fd);
}

} // namespace Engine
