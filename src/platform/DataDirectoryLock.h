#pragma once
// The one-writer rule of a data folder: a running game holds an exclusive lock on the file
// "shatterfield.lock" in its data folder for as long as it runs, so a second copy started
// on the same folder stops at once instead of writing over the first one's save. The lock
// is the kernel's (flock): it goes with the process however that ends, a crash included,
// and the file left behind means nothing. The file holds the holder's process id, which the
// refusal names.
//
// Lifecycle: taken by the runtime when it opens its data folder, released when the runtime
// (and with it this object) is destroyed.
#include <memory>
#include <string>

namespace Engine {

class DataDirectoryLock {
public:
    // Locks `directory`. Returns null with *error set when another process holds the lock
    // ("the game is already running with the data folder ..."). Where the file system
    // cannot lock at all, returns an object that holds nothing and says so in warning().
    static std::unique_ptr<DataDirectoryLock> Acquire(const std::string& directory, std::string* error);

    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

    bool held() const { return m_Fd >= 0; }
    // Why nothing is held (empty when the lock is).
    const std::string& warning() const { return m_Warning; }

private:
    DataDirectoryLock() = default;

    int m_Fd = -1;
    std::string m_Warning;
};

} // namespace Engine
