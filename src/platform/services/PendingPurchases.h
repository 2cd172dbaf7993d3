#pragma once
// The purchase service's own record on disk, beside the saved game but not part of it: the
// purchases confirmed and not yet answered "complete" by the game (transaction id and
// product id), and the number of the next transaction, so that ids never repeat across
// starts. Each write replaces the whole small file through a temporary file renamed into
// place, so a kill leaves the old record or the new one, never half of one. Without a path
// (a game in memory) it is kept in memory only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Log;
}

namespace Engine::Purchasing {

class PendingPurchases {
public:
    struct Entry {
        std::string transactionID;
        std::string productID;
    };

    static constexpr const char* FileName = "purchases.pending";

    // Reads the record at `path` (none: in memory); a missing file is an empty record, a
    // line that does not read is skipped with a log line.
    void Open(std::optional<std::string> path, Log* log);

    const std::vector<Entry>& entries() const { return m_Entries; }
    // A new transaction id, and the entry for it, written at once.
    std::string Add(const std::string& productID);
    // Forgets the entry (kept until the next Write).
    void Remove(const std::string& transactionID);
    bool Has(const std::string& transactionID) const;
    // Writes the record; false (with a log line) when the disk refused it.
    bool Write();

private:
    std::optional<std::string> m_Path;
    Log* m_Log = nullptr;
    std::vector<Entry> m_Entries;
    std::uint64_t m_Next = 1;
};

} // namespace Engine::Purchasing
