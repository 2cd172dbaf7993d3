/*
 * Keeps the list of unfinished purchases and the transaction counter, and mirrors both in a small
 * text file. Open loads the file, Add changes the list and writes at once, while Remove changes
 * memory only and leaves the moment of writing to the caller. Each write puts out the full state,
 * so one successful Write also covers earlier changes that did not reach the disk.
 */
#include "PendingPurchases.h"

#include "../Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace Engine::Purchasing {

namespace {
// Writes `text` to `path` whole, on disk, through "<path>.part" renamed into place.
bool WriteAtomically(const std::string& path, const std::string& text, std::string* error)
{
    // Beside the target, so the rename stays within one file system and can replace the old file
    // in one step.
    const std::string part = path + ".part";
    const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        *error = std::strerror(errno);
        return false;
    }
    std::size_t done = 0;
    while (done < text.size()) {
        // One call may write only part of the text, so the loop goes on from what is done; a call
        // interrupted by a signal is repeated from the same place.
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            *error = std::strerror(errno);
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    // The data has to be on disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        *error = std::strerror(errno);
        return false;
    }
    if (std::rename(part.c_str(), path.c_str()) != 0) {
        *error = std::strerror(errno);
        return false;
    }
    return true;
}
} // namespace

void PendingPurchases::Open(std::optional<std::string> path, Log* log)
{
    m_Path = std::move(path);
    m_Log = log;
    m_Entries.clear();
    m_Next = 1;
    if (!m_Path)
        return;
    std::ifstream in(*m_Path);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Words are split at white space, so an id must not contain any. The lines "next 8" and
        // "pending local-7 coins" give one entry, and the next purchase becomes local-8. Blank
        // lines are passed over without a log line.
        std::istringstream words(line);
        std::string what;
        words >> what;
        if (what == "next" && (words >> m_Next))
            continue;
        Entry entry;
        if (what == "pending" && (words >> entry.transactionID >> entry.productID)) {
            m_Entries.push_back(entry);
            continue;
        }
        if (m_Log != nullptr && !what.empty())
            m_Log->Error(*m_Path + ":" + std::to_string(number) + ": a line of the purchases record does not read");
    }
}

std::string PendingPurchases::Add(const std::string& productID)
{
    // The counter moves on before Write, so the file already names the following number: adding
    // local-7 stores "next 8".
    const std::string id = "local-" + std::to_string(m_Next++);
    m_Entries.push_back({id, productID});
    Write();
    return id;
}

void PendingPurchases::Remove(const std::string& transactionID)
{
    std::erase_if(m_Entries, [&](const Entry& e) { return e.transactionID == transactionID; });
}

bool PendingPurchases::Has(const std::string& transactionID) const
{
    return std::any_of(m_Entries.begin(), m_Entries.end(),
                       [&](const Entry& e) { return e.transactionID == transactionID; });
}

bool PendingPurchases::Write()
{
    // Counts as success, so a caller waiting for the record to be written does not retry forever.
    if (!m_Path)
        return true;
    // Written even with no entries left, since the counter must survive for ids to stay unique.
    std::string text = "next " + std::to_string(m_Next) + "\n";
    for (const Entry& e : m_Entries)
        text += "pending " + e.transactionID + " " + e.productID + "\n";
    std::string error;
    if (WriteAtomically(*m_Path, text, &error))
        return true;
    if (m_Log != nullptr)
        m_Log->Error("cannot write " + *m_Path + ": " + error);
    return false;
}

} // namespace Engine::Purchasing
