#pragma once
// Reads one table of an authored content file: a record's reader asks for its keys by
// name, with the type and allowed values it expects, and gets a usable value back whatever
// the file says; every problem goes to the shared error list with the place of the value at
// fault (or of the table, when a key is missing). A record's reader ends with
// RejectUnknownKeys(), which reports every key that it did not ask for, so a misspelt key
// never goes unnoticed. A reader lives for the reading of its table and points into the
// parsed document, which must outlive it.
#include "content/ContentErrors.h"
#include "content/Range.h"
#include "platform/Vector.h"

#include <toml++/toml.h>

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class ContentReader {
public:
    // The top table of a file; `file` is the path as it will be shown in messages.
    ContentReader(const toml::table& table, std::string file, ContentErrors& errors);

    const std::string& File() const { return m_File; }
    // What messages name this table by: "ball 'Basic Ball'", "obstacle[2]: trail[1]";
    // empty for the top of a file.
    std::string Context() const;
    // Names the record once its name is known ("obstacle 'left bumper'").
    void SetLabel(std::string label) { m_Label = std::move(label); }
    // How many problems the whole load has found so far; a record compares two counts to
    // skip checks that would only repeat a problem already reported.
    std::size_t ProblemCount() const { return m_Errors->Count(); }

    bool Has(std::string_view key) const;

    // T is float (a TOML integer is fine too), int, bool or std::string.
    template <class T>
    T Required(std::string_view key, Range range = Range::Any());
    template <class T>
    T Optional(std::string_view key, T fallback, Range range = Range::Any());

    // A string among `names`, returned as its index.
    int Choice(std::string_view key, const std::vector<std::string_view>& names);
    int OptionalChoice(std::string_view key, const std::vector<std::string_view>& names, int fallback);

    // "#RRGGBB", "#RRGGBBAA", or [r, g, b] / [r, g, b, a] with values 0..1.
    Engine::Color Color(std::string_view key);
    Engine::Color OptionalColor(std::string_view key, Engine::Color fallback);

    // [x, y]
    Engine::Vector2 Vector2(std::string_view key);
    Engine::Vector2 OptionalVector2(std::string_view key, Engine::Vector2 fallback);
    // A list of [x, y] with a count in [minCount, maxCount]; bad points are left out.
    std::vector<Engine::Vector2> Points(std::string_view key, std::size_t minCount, std::size_t maxCount);

    // A list of T (float, int or std::string) with at least `minCount` entries; a bad entry
    // keeps its place with a zero value, so the list stays parallel to what was written.
    template <class T>
    std::vector<T> List(std::string_view key, std::size_t minCount, Range range = Range::Any());

    // A list of tables, written as [[key]] sections or as [{ ... }, { ... }]. Each table's
    // reader is labelled "key[i]" until the record names itself. Absent is fine when
    // `minCount` is 0.
    std::vector<ContentReader> Tables(std::string_view key, std::size_t minCount);
    // An optional [key] section; when absent, a reader of an empty table, so every
    // Optional read of it gives its fallback.
    ContentReader Table(std::string_view key);

    // Counts a key as read without reading it, when a problem already reported makes its
    // value meaningless.
    void Skip(std::string_view key) { m_Read.emplace(key); }

    // Reports every key of this table that no read asked for.
    void RejectUnknownKeys();

    // A problem found by the record's own checks, at the value of `key` (at the table when
    // absent), or at entry `index` of the list under `key`.
    void Error(std::string_view key, const std::string& message);
    void Error(std::string_view key, std::size_t index, const std::string& message);

    // The place of the value of `key` in the file, "line:column" (of the table when absent).
    std::string Where(std::string_view key) const;

private:
    ContentReader(const toml::table& table, const ContentReader& parent, std::string label, toml::source_position where);

    const toml::node* Node(std::string_view key) const;
    const toml::node* Take(std::string_view key); // marks the key as read
    void Report(toml::source_position where, const std::string& message);
    void Report(const toml::node& node, const std::string& message);
    void Missing(std::string_view key);

    template <class T>
    bool Convert(const toml::node& node, const std::string& label, const Range& range, T& out);
    bool ConvertColor(const toml::node& node, const std::string& label, Engine::Color& out);
    bool ConvertVector(const toml::node& node, const std::string& label, Engine::Vector2& out);
    bool ConvertChoice(const toml::node& node, const std::string& label, const std::vector<std::string_view>& names, int& out);

    const toml::table* m_Table;
    std::string m_File;
    ContentErrors* m_Errors;
    std::string m_Parent; // context of the enclosing table
    std::string m_Label;
    toml::source_position m_Where; // reported for keys that are missing
    std::set<std::string, std::less<>> m_Read;
};
