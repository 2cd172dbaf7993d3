#pragma once
// The problems found while reading the authored content, one line each in the form
// "file:line:column: what is wrong" (or "file: what is wrong" when the file itself cannot be
// read). Readers add to one list for the whole load, so the designer sees every problem at
// once; the list lives as long as the load.
#include <string>
#include <string_view>
#include <vector>

class ContentErrors {
public:
    // A problem at a place in a file; line and column count from 1.
    void Add(std::string_view file, int line, int column, std::string message);
    // A problem with the file as a whole.
    void AddFile(std::string_view file, std::string message);

    bool Empty() const { return m_Entries.empty(); }
    std::size_t Count() const { return m_Entries.size(); }

    // The finished lines: files in the order they were first reported, and within a file
    // in the order of their place in it, as a compiler would list them.
    std::vector<std::string> Lines() const;

private:
    struct Entry {
        std::string file;
        int line = 0; // 0: the file as a whole
        int column = 0;
        std::string message;
    };
    std::vector<Entry> m_Entries;
};
