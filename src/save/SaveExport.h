#pragma once
// The saved game as a text file a player can keep, read and bring back: what
// `shatterfield save export` writes and `save import` reads. The first line names the format
// and its version, then comes one line per key, sorted by key, with its type and value, and
// last a line with the SHA-256 checksum of everything before it:
//
//     shatterfield-save 1
//     "MB" float 1234.5
//     "T" int 9
//     "CT" string "2026-12-25T03:10:00Z"
//     sha256 9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08
//
// Keys and strings are quoted, with \" and \\ for a quote and a backslash and \xHH for every
// byte that is not printable ASCII, so any byte survives. A float is written in the fewest
// decimal digits that read back as the same 32-bit float; an int in decimal.
//
// Reading checks the whole file before anything is taken from it: the format line and its
// version, the checksum, every line's syntax, no key twice, every number finite and every key
// of the game's table (SavedKeys) of its row's type and range. Keys the table does not know
// (the platform services') are taken as they are. Stateless.
#include "platform/PrefStore.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

class SaveExport {
public:
    SaveExport() = delete;

    static constexpr std::string_view FormatWord = "shatterfield-save";
    static constexpr int Version = 1;

    // The values of a store, sorted by key byte for byte.
    using Entries = std::map<std::string, Engine::PrefStore::Value>;

    // What is wrong with a file: its line (counted from 1; 0 for the file as a whole) and
    // a few words on what is wrong there.
    struct Problem {
        int line = 0;
        std::string what;
        // "save.txt:12: what", or "save.txt: what" for the whole file.
        std::string Describe(const std::string& fileName) const;
    };

    static Entries Collect(const Engine::PrefStore& store);
    static std::string Write(const Entries& entries);
    // The entries of a whole, sound export; else nothing, with *problem saying why.
    static std::optional<Entries> Read(std::string_view text, Problem* problem);

    // The text form of a key or a string value, quotes included.
    static std::string Quote(std::string_view bytes);
};
