/*
 * Turns the values of a preference store into checksummed text and that text back into values.
 * Collect takes the values out of the store and Write formats them and seals them with a digest.
 * Read goes the other way: it splits the text into lines, checks the format line and the digest,
 * and only then hands each line between them to ReadEntry, which walks it with an EntryLine
 * cursor. The first fault ends the reading with a line number and a reason, and the entries
 * gathered so far are dropped. Nothing here writes to a store, and no state is kept between calls.
 */
#include "save/SaveExport.h"

#include "foundation/SavedKeys.h"
#include "platform/HexDigit.h"
#include "save/SavedRanges.h"
#include "save/Sha256.h"

#include <charconv>
#include <cstdio>
#include <cmath>
#include <cstdint>
#include <variant>
#include <vector>

namespace {

// The trailing space belongs to the word, so what follows it on the line is exactly the digest
// that Read compares.
constexpr std::string_view ChecksumWord = "sha256 ";

// Write and Read both build the first line here, so the line that is compared cannot drift from
// the one that is written.
std::string FormatLine() { return std::string(SaveExport::FormatWord) + " " + std::to_string(SaveExport::Version); }

// Without a precision argument, to_chars gives the shortest text that reads back as the same
// float, whatever the locale. It writes no terminating null, so the length comes from the returned
// end pointer.
std::string FloatText(float value)
{
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

// Reads one line of an entry, from `at` on; each step leaves `at` past what it read.
class EntryLine {
public:
    // Keeps a view and copies nothing: the text must outlive this object and the views that Word
    // and Rest return.
    explicit EntryLine(std::string_view text) : m_Text(text) {}

    // A quoted run of bytes, unescaped.
    bool Quoted(std::string* out, std::string* problem)
    {
        if (m_At >= m_Text.size() || m_Text[m_At] != '"') {
            *problem = "expected a quoted text";
            return false;
        }
        ++m_At;
        out->clear();
        while (m_At < m_Text.size()) {
            const char c = m_Text[m_At++];
            if (c == '"')
                return true;
            if (c != '\\') {
                out->push_back(c);
                continue;
            }
            // A backslash as the very last byte escapes nothing, so it is reported as a missing
            // closing quote.
            if (m_At >= m_Text.size())
                break;
            const char escape = m_Text[m_At++];
            if (escape == '"' || escape == '\\') {
                out->push_back(escape);
            } else if (escape == 'x' && m_At + 2 <= m_Text.size() && Engine::HexDigit(m_Text[m_At]) >= 0 &&
                       Engine::HexDigit(m_Text[m_At + 1]) >= 0) {
                // Two hex digits make one byte: \x41 gives 4 * 16 + 1 = 65, the letter A.
                out->push_back(static_cast<char>(Engine::HexDigit(m_Text[m_At]) * 16 + Engine::HexDigit(m_Text[m_At + 1])));
                m_At += 2;
            } else {
                *problem = "an unknown escape \\" + std::string(1, escape) + " in a quoted text";
                return false;
            }
        }
        *problem = "a quoted text without its closing quote";
        return false;
    }

    // Takes exactly one space. With two spaces after the key, the following Word comes back empty
    // and the entry is refused for its unknown type.
    bool Space()
    {
        if (m_At >= m_Text.size() || m_Text[m_At] != ' ')
            return false;
        ++m_At;
        return true;
    }

    // Up to the next space or the end.
    std::string_view Word()
    {
        const std::size_t start = m_At;
        while (m_At < m_Text.size() && m_Text[m_At] != ' ')
            ++m_At;
        return m_Text.substr(start, m_At - start);
    }

    std::string_view Rest()
    {
        std::string_view rest = m_Text.substr(m_At);
        m_At = m_Text.size();
        return rest;
    }
    bool AtEnd() const { return m_At == m_Text.size(); }

private:
    std::string_view m_Text;
    std::size_t m_At = 0;
};

// Cuts a piece of the file to its first 40 bytes before quoting it, so that an overlong value
// cannot swell the message.
std::string Shown(std::string_view word) { return SaveExport::Quote(word.substr(0, 40)); }

// One entry line into its key and value; false with *problem set.
bool ReadEntry(std::string_view text, std::string* key, Engine::PrefStore::Value* value, std::string* problem)
{
    // Write escapes such bytes, so a raw one cannot come from it. The cast keeps bytes above 0x7f
    // positive, which the comparison and the two-digit hex form rely on.
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte > 0x7e) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "0x%02x", byte);
            *problem = std::string("a byte that is not printable text (") + hex + ")";
            return false;
        }
    }
    EntryLine line(text);
    std::string why;
    if (!line.Quoted(key, &why)) {
        *problem = why + " for the key";
        return false;
    }
    // Later messages open with the key, in the same quoted form as in the file, so the entry can
    // be searched for.
    const std::string named = SaveExport::Quote(*key) + ": ";
    if (!line.Space()) {
        *problem = named + "expected a space and a type after the key";
        return false;
    }
    const std::string_view type = line.Word();
    if (!line.Space()) {
        *problem = named + "expected a space and a value after the type";
        return false;
    }
    if (type == "string") {
        std::string bytes;
        if (!line.Quoted(&bytes, &why)) {
            *problem = named + why;
            return false;
        }
        if (!line.AtEnd()) {
            *problem = named + "more after the string's closing quote";
            return false;
        }
        *value = std::move(bytes);
        return true;
    }
    // A number takes the whole rest of the line, spaces included, so that trailing text fails the
    // end check below and is not silently dropped.
    const std::string_view word = line.Rest();
    const char* end = word.data() + word.size();
    if (type == "int") {
        std::int32_t number = 0;
        const auto read = std::from_chars(word.data(), end, number);
        // Tested before the general check to give a message of its own: 2147483648 is a
        // well-formed number, but one more than an int holds.
        if (read.ec == std::errc::result_out_of_range) {
            *problem = named + "the int " + Shown(word) + " is out of the 32-bit range";
            return false;
        }
        // from_chars stops at the first character it cannot use and still reports success, so the
        // end must be compared too: "12abc" and "1.5" both fail here.
        if (read.ec != std::errc() || read.ptr != end) {
            *problem = named + "expected an int, found " + Shown(word);
            return false;
        }
        *value = number;
        return true;
    }
    if (type == "float") {
        float number = 0.0f;
        const auto read = std::from_chars(word.data(), end, number);
        if (read.ec == std::errc::result_out_of_range) {
            *problem = named + "the float " + Shown(word) + " is out of the 32-bit float range";
            return false;
        }
        if (read.ec != std::errc() || read.ptr != end) {
            *problem = named + "expected a float, found " + Shown(word);
            return false;
        }
        // from_chars also accepts "inf" and "nan" as floats, so a clean parse does not yet mean a
        // finite number.
        if (!std::isfinite(number)) {
            *problem = named + "expected a finite float, found " + Shown(word);
            return false;
        }
        *value = number;
        return true;
    }
    *problem = named + "unknown type " + Shown(type) + " (expected int, float or string)";
    return false;
}

} // namespace

std::string SaveExport::Problem::Describe(const std::string& fileName) const
{
    return line > 0 ? fileName + ":" + std::to_string(line) + ": " + what : fileName + ": " + what;
}

// The counterpart of EntryLine::Quoted, which undoes each escape made here. A line break becomes
// \x0a, so an entry can never spread over two lines, which the line splitting in Read depends on.
std::string SaveExport::Quote(std::string_view bytes)
{
    std::string quoted = "\"";
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20 || byte > 0x7e) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", byte);
            quoted += hex;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

// A key for which the store returns no value is left out. The map does the sorting, so the order
// of Keys() does not matter.
SaveExport::Entries SaveExport::Collect(const Engine::PrefStore& store)
{
    Entries entries;
    for (const std::string& key : store.Keys())
        if (auto value = store.Get(key))
            entries.emplace(key, std::move(*value));
    return entries;
}

// The last branch takes whatever is neither int nor float for a string; a further type in the
// value variant would need its own branch here and in ReadEntry.
std::string SaveExport::Write(const Entries& entries)
{
    std::string text = FormatLine() + "\n";
    for (const auto& [key, value] : entries) {
        text += Quote(key);
        if (const auto* number = std::get_if<std::int32_t>(&value))
            text += " int " + std::to_string(*number);
        else if (const auto* real = std::get_if<float>(&value))
            text += " float " + FloatText(*real);
        else
            text += " string " + Quote(std::get<std::string>(value));
        text += "\n";
    }
    // The digest covers the text up to and including the line break before the checksum line, the
    // same bytes that Read hashes.
    return text + std::string(ChecksumWord) + Sha256::Hex(text) + "\n";
}

// `problem` must not be null, as every refusal writes to it. On success it is left untouched.
std::optional<SaveExport::Entries> SaveExport::Read(std::string_view text, Problem* problem)
{
    auto refuse = [&](int line, std::string what) -> std::optional<Entries> {
        *problem = Problem{line, std::move(what)};
        return std::nullopt;
    };
    if (text.empty())
        return refuse(0, "the file is empty");

    // Where each line starts; a file ends with the line break of its checksum line.
    std::vector<std::string_view> lines;
    std::vector<std::size_t> starts;
    // A line break at the very end opens no further empty line: "a\nb\n" gives two lines, starting
    // at 0 and 2. The checksum line is therefore the last element.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        starts.push_back(at);
        lines.push_back(text.substr(at, (end == std::string_view::npos ? text.size() : end) - at));
        at = end == std::string_view::npos ? text.size() : end + 1;
    }

    const std::string expected = FormatLine();
    const std::string_view first = lines.front();
    if (first != expected) {
        const std::string prefix = std::string(FormatWord) + " ";
        // The right word with another version gets a message of its own: "shatterfield-save 2" is
        // reported as version "2" and not as a foreign file.
        if (first.starts_with(prefix))
            return refuse(1, "the export is of format version " + Shown(first.substr(prefix.size())) +
                                 "; this game reads version " + std::to_string(Version));
        return refuse(1, "not an exported saved game: the first line is not \"" + expected + "\"");
    }
    const int last = static_cast<int>(lines.size());
    const std::string_view closing = lines.back();
    // With a single line there is only the format line, so at least two are needed.
    if (last < 2 || !closing.starts_with(ChecksumWord))
        return refuse(last, "the file ends without its checksum line (\"sha256 ...\"): it was cut short or edited");
    // The digest alone would not notice this loss, since the final line break lies outside the
    // bytes it covers.
    if (text.back() != '\n')
        return refuse(last, "the checksum line has no line break at its end: the file was cut short");
    const std::string actual = Sha256::Hex(text.substr(0, starts.back()));
    if (closing.substr(ChecksumWord.size()) != actual)
        return refuse(last, "the checksum does not match the lines before it: the file was damaged or edited");

    Entries entries;
    std::map<std::string, int> firstLine;
    for (int number = 2; number < last; ++number) {
        std::string key;
        Engine::PrefStore::Value value;
        std::string why;
        if (!ReadEntry(lines[static_cast<std::size_t>(number - 1)], &key, &value, &why))
            return refuse(number, why);
        if (auto seen = firstLine.find(key); seen != firstLine.end())
            return refuse(number, Quote(key) + ": the key is there twice (first on line " +
                                      std::to_string(seen->second) + ")");
        if (const SavedKey* row = SavedKeys::Find(key)) {
            // The row judges the value before its range is looked at; strings have no numeric
            // range and stop here.
            if (std::string refusal = row->Refusal(value); !refusal.empty())
                return refuse(number, Quote(key) + ": " + refusal);
            if (!std::holds_alternative<std::string>(value)) {
                // A double holds every 32-bit int and float exactly, so the comparison with the
                // range loses nothing.
                const double amount = std::holds_alternative<float>(value)
                                          ? static_cast<double>(std::get<float>(value))
                                          : static_cast<double>(std::get<std::int32_t>(value));
                if (std::string refusal = SavedRanges::Refusal(*row, amount); !refusal.empty())
                    return refuse(number, Quote(key) + ": " + refusal);
            }
        }
        // Must come before the next line, which moves the key away.
        firstLine.emplace(key, number);
        entries.emplace(std::move(key), std::move(value));
    }
    return entries;
}
