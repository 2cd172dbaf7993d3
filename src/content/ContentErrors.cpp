#include "ContentErrors.h"

#include <algorithm>
#include <tuple>

void ContentErrors::Add(std::string_view file, int line, int column, std::string message)
{
    m_Entries.push_back({std::string(file), line, column, std::move(message)});
}

void ContentErrors::AddFile(std::string_view file, std::string message)
{
    m_Entries.push_back({std::string(file), 0, 0, std::move(message)});
}

std::vector<std::string> ContentErrors::Lines() const
{
    std::vector<std::string> files;
    for (const Entry& entry : m_Entries)
        if (std::find(files.begin(), files.end(), entry.file) == files.end())
            files.push_back(entry.file);

    std::vector<const Entry*> ordered;
    for (const Entry& entry : m_Entries)
        ordered.push_back(&entry);
    // If b.toml was reported before a.toml, their ranks are 0 and 1 and b.toml is listed first.
    // The stable sort keeps report order for problems at the same place.
    auto fileRank = [&files](const Entry* e) { return std::find(files.begin(), files.end(), e->file) - files.begin(); };
    std::stable_sort(ordered.begin(), ordered.end(), [&](const Entry* a, const Entry* b) {
        return std::make_tuple(fileRank(a), a->line, a->column) < std::make_tuple(fileRank(b), b->line, b->column);
    });

    std::vector<std::string> lines;
    lines.reserve(ordered.size());
    for (const Entry* e : ordered) {
        if (e->line == 0)
            lines.push_back(e->file + ": " + e->message);
        else
            lines.push_back(e->file + ":" + std::to_string(e->line) + ":" + std::to_string(e->column) + ": " + e->message);
    }
    return lines;
}
