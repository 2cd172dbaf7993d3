/*
 * Reads typed values out of one parsed TOML table and reports bad ones with their place in the
 * file. A public read takes the node, which marks the key as read, and passes it to a Convert
 * method that checks type and range. After a problem, reading goes on with a default or fallback
 * value, so one pass can gather many problems. Readers of nested tables share the error list and
 * carry their parent's context into messages. RejectUnknownKeys must come last on each reader,
 * since it reports the keys nobody asked for.
 */
#include "ContentReader.h"

#include "platform/HexDigit.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>

namespace {

// Static because a reader keeps a pointer to its table, so the table must outlive readers that are
// returned to callers.
const toml::table& EmptyTable()
{
    static const toml::table empty;
    return empty;
}

// What the designer wrote, in a few words: "-1", "\"#12G\"", "a list of 3 values".
std::string Found(const toml::node& node)
{
    if (const auto* s = node.as_string()) {
        const std::string& text = s->get();
        // Long strings are cut so that a message stays readable: 50 characters show as the first
        // 40 and "...".
        return "\"" + (text.size() > 40 ? text.substr(0, 40) + "..." : text) + "\"";
    }
    if (const auto* i = node.as_integer())
        return std::to_string(i->get());
    if (const auto* f = node.as_floating_point())
        return Range::Text(f->get());
    if (const auto* b = node.as_boolean())
        return b->get() ? "true" : "false";
    if (const auto* a = node.as_array())
        return a->empty() ? "an empty list" : "a list of " + std::to_string(a->size()) + (a->size() == 1 ? " value" : " values");
    if (node.is_table())
        return "a table";
    if (node.is_date())
        return "a date";
    if (node.is_time())
        return "a time";
    return "a date and time";
}

// The wording for a value of the wrong type. Convert uses Range::Describe instead when the type
// fits but the value is out of range.
template <class T>
constexpr const char* Expected()
{
    if constexpr (std::is_same_v<T, float>)
        return "a number";
    else if constexpr (std::is_same_v<T, int>)
        return "a whole number";
    else if constexpr (std::is_same_v<T, bool>)
        return "true or false";
    else
        return "a string";
}

// Join("palette[0]", "colors[2]") gives "palette[0]: colors[2]"; an empty side adds no separator,
// so problems in the top table carry no prefix.
std::string Join(const std::string& parent, const std::string& label)
{
    if (parent.empty())
        return label;
    if (label.empty())
        return parent;
    return parent + ": " + label;
}

std::string Indexed(std::string_view key, std::size_t index) { return std::string(key) + "[" + std::to_string(index) + "]"; }

std::string Plural(std::size_t count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// "#RRGGBB" or "#RRGGBBAA"
std::optional<Engine::Color> ParseHexColor(std::string_view text)
{
    // Both accepted lengths leave an even number of digits after the '#', so reading text[i + 1]
    // below stays inside the text.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        return std::nullopt;
    // Alpha starts at 1, so the six-digit form is opaque.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        const int high = Engine::HexDigit(text[i]);
        const int low = Engine::HexDigit(text[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // "#FF8000" gives 255/255 = 1, 128/255 = about 0.5 and 0.
        channels[c] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace

// Keeps pointers to the table and the error list, so both must outlive this reader and the readers
// made from it.
ContentReader::ContentReader(const toml::table& table, std::string file, ContentErrors& errors)
    : m_Table(&table), m_File(std::move(file)), m_Errors(&errors), m_Where(table.source().begin)
{
    // toml++ counts lines from 1 and uses 0 for a node without a source position; the start of the
    // file stands in for it.
    if (m_Where.line == 0)
        m_Where = {1, 1};
}

// Copies the parent's context as it is now. A parent label has to be set before its nested readers
// are made, or their messages keep the old one.
ContentReader::ContentReader(const toml::table& table, const ContentReader& parent, std::string label, toml::source_position where)
    : m_Table(&table), m_File(parent.m_File), m_Errors(parent.m_Errors), m_Parent(parent.Context()),
      m_Label(std::move(label)), m_Where(where)
{
    if (m_Where.line == 0)
        m_Where = parent.m_Where;
}

std::string ContentReader::Context() const { return Join(m_Parent, m_Label); }

// Does not mark the key as read: a key that is only tested here is still rejected as unknown.
bool ContentReader::Has(std::string_view key) const { return Node(key) != nullptr; }

const toml::node* ContentReader::Node(std::string_view key) const { return m_Table->get(key); }

// Marks the key even when it is absent. Reads go through here so that RejectUnknownKeys can tell
// the keys the code knows from misspelt ones.
const toml::node* ContentReader::Take(std::string_view key)
{
    m_Read.emplace(key);
    return Node(key);
}

// Adds the file and the reader's context to the message, and falls back to the table's own place
// when the node has none.
void ContentReader::Report(toml::source_position where, const std::string& message)
{
    if (where.line == 0)
        where = m_Where;
    const std::string context = Context();
    m_Errors->Add(m_File, static_cast<int>(where.line), static_cast<int>(where.column),
                  context.empty() ? message : context + ": " + message);
}

void ContentReader::Report(const toml::node& node, const std::string& message) { Report(node.source().begin, message); }

void ContentReader::Missing(std::string_view key) { Report(m_Where, "missing required key '" + std::string(key) + "'"); }

// Gives "line:column" of the key's value, or of the table when the key is absent, without marking
// the key as read.
std::string ContentReader::Where(std::string_view key) const
{
    const toml::node* node = Node(key);
    toml::source_position where = node != nullptr ? node->source().begin : m_Where;
    if (where.line == 0)
        where = m_Where;
    return std::to_string(where.line) + ":" + std::to_string(where.column);
}

// For checks a caller makes on values it has read. It points at the value if the key is present
// and at the table otherwise.
void ContentReader::Error(std::string_view key, const std::string& message)
{
    const toml::node* node = Node(key);
    Report(node != nullptr ? node->source().begin : m_Where, message);
}

// Points at one entry of a list. If the value is no list or the index is past its end, the place
// of the whole value is used.
void ContentReader::Error(std::string_view key, std::size_t index, const std::string& message)
{
    const toml::node* node = Node(key);
    if (node != nullptr && node->is_array() && index < node->as_array()->size())
        node = node->as_array()->get(index);
    Report(node != nullptr ? node->source().begin : m_Where, message);
}

// Writes to `out` only on success; on failure it reports the problem and leaves `out` alone, so
// the caller's starting value stays in place.
template <class T>
bool ContentReader::Convert(const toml::node& node, const std::string& label, const Range& range, T& out)
{
    auto wrong = [&](const std::string& expected) {
        Report(node, label + " must be " + expected + ", found " + Found(node));
        return false;
    };
    if constexpr (std::is_same_v<T, float>) {
        double value = 0.0;
        // A whole number is accepted where a float is wanted, so "speed = 5" need not be written
        // as 5.0.
        if (const auto* i = node.as_integer())
            value = static_cast<double>(i->get());
        else if (const auto* f = node.as_floating_point())
            value = f->get();
        else
            return wrong(Expected<T>());
        // TOML can spell inf and nan, so they are turned away here, before the range is tested.
        if (!std::isfinite(value))
            return wrong(range.IsAny() ? "a finite number" : range.Describe());
        if (!range.Contains(value))
            return wrong(range.Describe());
        // A finite double can still be too large for a float: 1e300 would become infinity.
        if (!std::isfinite(static_cast<float>(value)))
            return wrong("within the game's number range (about +-3.4e38)");
        out = static_cast<float>(value);
        return true;
    } else if constexpr (std::is_same_v<T, int>) {
        const auto* i = node.as_integer();
        if (i == nullptr)
            return wrong(Expected<T>());
        const std::int64_t value = i->get();
        if (!range.Contains(static_cast<double>(value)))
            return wrong(range.Describe());
        // TOML integers have 64 bits. 3000000000 passes an open range but does not fit a 32-bit
        // int, so it is stopped before the cast.
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
            return wrong("a whole number between " + std::to_string(std::numeric_limits<int>::min()) + " and " +
                         std::to_string(std::numeric_limits<int>::max()));
        out = static_cast<int>(value);
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        const auto* b = node.as_boolean();
        if (b == nullptr)
            return wrong(Expected<T>());
        out = b->get();
        return true;
    } else {
        static_assert(std::is_same_v<T, std::string>, "content values are float, int, bool or std::string");
        const auto* s = node.as_string();
        if (s == nullptr)
            return wrong(Expected<T>());
        out = s->get();
        return true;
    }
}

// After a missing or bad value this returns 0, false or an empty string, even if `range` excludes
// it. The result can be relied on only if no problem was reported.
template <class T>
T ContentReader::Required(std::string_view key, Range range)
{
    T value{};
    if (const toml::node* node = Take(key))
        Convert(*node, std::string(key), range, value);
    else
        Missing(key);
    return value;
}

// An absent key gives the fallback silently, a bad value gives it after a report. The fallback
// itself is not checked against `range`.
template <class T>
T ContentReader::Optional(std::string_view key, T fallback, Range range)
{
    T value{};
    if (const toml::node* node = Take(key); node != nullptr && Convert(*node, std::string(key), range, value))
        return value;
    return fallback;
}

// The template bodies are in this source file, so other files can link only to the types
// instantiated here.
template float ContentReader::Required<float>(std::string_view, Range);
template int ContentReader::Required<int>(std::string_view, Range);
template bool ContentReader::Required<bool>(std::string_view, Range);
template std::string ContentReader::Required<std::string>(std::string_view, Range);
template float ContentReader::Optional<float>(std::string_view, float, Range);
template int ContentReader::Optional<int>(std::string_view, int, Range);
template bool ContentReader::Optional<bool>(std::string_view, bool, Range);
template std::string ContentReader::Optional<std::string>(std::string_view, std::string, Range);

// Gives the position of the text in `names`, compared exactly and with case. Reordering `names`
// therefore changes the number an authored word stands for.
bool ContentReader::ConvertChoice(const toml::node& node, const std::string& label, const std::vector<std::string_view>& names,
                                  int& out)
{
    std::string text;
    if (!Convert(node, label, Range::Any(), text))
        return false;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == text) {
            out = static_cast<int>(i);
            return true;
        }
    }
    // Builds the choices for the message: three names read "a", "b" or "c" after "one of", two
    // names read "a" or "b" without it.
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i)
        list += (i == 0 ? "\"" : (i + 1 == names.size() ? " or \"" : ", \"")) + std::string(names[i]) + "\"";
    Report(node, label + " must be " + (names.size() > 2 ? "one of " : "") + list + ", found " + Found(node));
    return false;
}

// Returns 0, the position of the first name, after a missing or unknown choice.
int ContentReader::Choice(std::string_view key, const std::vector<std::string_view>& names)
{
    int value = 0;
    if (const toml::node* node = Take(key))
        ConvertChoice(*node, std::string(key), names, value);
    else
        Missing(key);
    return value;
}

int ContentReader::OptionalChoice(std::string_view key, const std::vector<std::string_view>& names, int fallback)
{
    int value = 0;
    if (const toml::node* node = Take(key); node != nullptr && ConvertChoice(*node, std::string(key), names, value))
        return value;
    return fallback;
}

bool ContentReader::ConvertColor(const toml::node& node, const std::string& label, Engine::Color& out)
{
    if (const auto* s = node.as_string()) {
        if (auto color = ParseHexColor(s->get())) {
            out = *color;
            return true;
        }
        Report(node, label + " must be \"#RRGGBB\" or \"#RRGGBBAA\", found " + Found(node));
        return false;
    }
    if (const auto* a = node.as_array()) {
        if (a->size() != 3 && a->size() != 4) {
            Report(node, label + " must be [r, g, b] or [r, g, b, a], found " + Found(node));
            return false;
        }
        float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        bool good = true;
        // Convert stands before `&& good` so that it runs for each channel even after a bad one;
        // [2, 0, 5] gives two problems, not one.
        for (std::size_t i = 0; i < a->size(); ++i)
            good = Convert((*a)[i], Indexed(label, i), Range::Between(0, 1), channels[i]) && good;
        if (good)
            out = {channels[0], channels[1], channels[2], channels[3]};
        return good;
    }
    Report(node, label + " must be a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]), found " + Found(node));
    return false;
}

// White stands in after a problem, so callers get a usable colour either way.
Engine::Color ContentReader::Color(std::string_view key)
{
    Engine::Color value = Engine::Color::White();
    if (const toml::node* node = Take(key))
        ConvertColor(*node, std::string(key), value);
    else
        Missing(key);
    return value;
}

Engine::Color ContentReader::OptionalColor(std::string_view key, Engine::Color fallback)
{
    Engine::Color value;
    if (const toml::node* node = Take(key); node != nullptr && ConvertColor(*node, std::string(key), value))
        return value;
    return fallback;
}

bool ContentReader::ConvertVector(const toml::node& node, const std::string& label, Engine::Vector2& out)
{
    const auto* a = node.as_array();
    if (a == nullptr || a->size() != 2) {
        Report(node, label + " must be [x, y], found " + Found(node));
        return false;
    }
    float x = 0.0f;
    float y = 0.0f;
    // Both coordinates are converted before either result is tested, so two bad ones are both
    // reported.
    const bool goodX = Convert((*a)[0], Indexed(label, 0), Range::Any(), x);
    const bool goodY = Convert((*a)[1], Indexed(label, 1), Range::Any(), y);
    if (!goodX || !goodY)
        return false;
    out = {x, y};
    return true;
}

Engine::Vector2 ContentReader::Vector2(std::string_view key)
{
    Engine::Vector2 value;
    if (const toml::node* node = Take(key))
        ConvertVector(*node, std::string(key), value);
    else
        Missing(key);
    return value;
}

Engine::Vector2 ContentReader::OptionalVector2(std::string_view key, Engine::Vector2 fallback)
{
    Engine::Vector2 value;
    if (const toml::node* node = Take(key); node != nullptr && ConvertVector(*node, std::string(key), value))
        return value;
    return fallback;
}

// Bad points are reported and left out, so the result can be shorter than the authored list and
// later points move down. The count limits apply to the authored length.
std::vector<Engine::Vector2> ContentReader::Points(std::string_view key, std::size_t minCount, std::size_t maxCount)
{
    std::vector<Engine::Vector2> points;
    const toml::node* node = Take(key);
    if (node == nullptr) {
        Missing(key);
        return points;
    }
    const auto* a = node->as_array();
    if (a == nullptr) {
        Report(*node, std::string(key) + " must be a list of [x, y] points, found " + Found(*node));
        return points;
    }
    if (a->size() < minCount)
        Report(*node, std::string(key) + " must have at least " + Plural(minCount, "point", "points") + ", found " +
                          std::to_string(a->size()));
    else if (a->size() > maxCount)
        Report(*node, std::string(key) + " must have at most " + Plural(maxCount, "point", "points") + ", found " +
                          std::to_string(a->size()));
    for (std::size_t i = 0; i < a->size(); ++i) {
        Engine::Vector2 point;
        if (ConvertVector((*a)[i], Indexed(key, i), point))
            points.push_back(point);
    }
    return points;
}

template <class T>
std::vector<T> ContentReader::List(std::string_view key, std::size_t minCount, Range range)
{
    std::vector<T> values;
    const toml::node* node = Take(key);
    if (node == nullptr) {
        Missing(key);
        return values;
    }
    const auto* a = node->as_array();
    if (a == nullptr) {
        Report(*node, std::string(key) + " must be a list, found " + Found(*node));
        return values;
    }
    if (a->size() < minCount)
        Report(*node, std::string(key) + " must have at least " + Plural(minCount, "entry", "entries") + ", found " +
                          std::to_string(a->size()));
    // Sized to the authored list, so values keep their index. A bad entry stays at 0 or empty
    // instead of shifting the ones after it, unlike in Points.
    values.resize(a->size());
    for (std::size_t i = 0; i < a->size(); ++i)
        Convert((*a)[i], Indexed(key, i), range, values[i]);
    return values;
}

// A bool list cannot simply be added here: std::vector<bool> has no bool& elements for Convert to
// write to.
template std::vector<float> ContentReader::List<float>(std::string_view, std::size_t, Range);
template std::vector<int> ContentReader::List<int>(std::string_view, std::size_t, Range);
template std::vector<std::string> ContentReader::List<std::string>(std::string_view, std::size_t, Range);

// With a `minCount` of 0 the key may be absent. The returned readers each track their own keys, so
// the caller must call RejectUnknownKeys on each one.
std::vector<ContentReader> ContentReader::Tables(std::string_view key, std::size_t minCount)
{
    std::vector<ContentReader> tables;
    const toml::node* node = Take(key);
    if (node == nullptr) {
        if (minCount > 0)
            Missing(key);
        return tables;
    }
    const auto* a = node->as_array();
    if (a == nullptr) {
        Report(*node, std::string(key) + " must be a list of tables ([[" + std::string(key) + "]]), found " + Found(*node));
        return tables;
    }
    if (a->size() < minCount)
        Report(*node, std::string(key) + " must have at least " + Plural(minCount, "entry", "entries") + ", found " +
                          std::to_string(a->size()));
    // Elements that are not tables are reported and skipped, but labels use the authored index: if
    // entry 1 is bad, the next reader is still labelled [2].
    for (std::size_t i = 0; i < a->size(); ++i) {
        const toml::node& element = (*a)[i];
        if (const auto* table = element.as_table())
            tables.push_back(ContentReader(*table, *this, Indexed(key, i), table->source().begin));
        else
            Report(element, Indexed(key, i) + " must be a table, found " + Found(element));
    }
    return tables;
}

// An absent table is not reported by itself. The caller gets a reader over an empty table, placed
// at the parent, so required keys inside it are reported as missing while optional ones take their
// fallbacks.
ContentReader ContentReader::Table(std::string_view key)
{
    const toml::node* node = Take(key);
    if (node != nullptr) {
        if (const auto* table = node->as_table())
            return ContentReader(*table, *this, std::string(key), table->source().begin);
        Report(*node, std::string(key) + " must be a table, found " + Found(*node));
    }
    return ContentReader(EmptyTable(), *this, std::string(key), m_Where);
}

// Compares the table's keys with those taken so far, so a call made before the last read would
// reject valid keys. It looks at this table only, not at nested ones.
void ContentReader::RejectUnknownKeys()
{
    for (auto&& [key, value] : *m_Table)
        if (m_Read.find(key.str()) == m_Read.end())
            Report(key.source().begin, "unknown key '" + std::string(key.str()) + "'");
}
