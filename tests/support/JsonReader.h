/*
 * Reads JSON by recursive descent: one cursor moves forward over the text, the first character of
 * a value picks the branch, and objects and arrays call back into the same step for what they
 * hold. The result is a tree that owns its strings, looked up through accessors that answer null
 * or empty when the type does not match. A failure at any depth is an empty optional handed up
 * through each level, with no position or reason.
 */
#pragma once
// A strict little JSON reader for the tests of files the game writes as JSON lines: parses
// one value (objects keep their members in order) and refuses anything that is not JSON.
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace TestSupport {

struct Json {
    using Members = std::vector<std::pair<std::string, Json>>;
    // Null is an alternative of its own, so a Json holding null differs from having no Json.
    // Numbers are doubles, so integers beyond 2^53 may lose exactness.
    std::variant<std::nullptr_t, bool, double, std::string, Members, std::vector<Json>> value;

    const Members* object() const { return std::get_if<Members>(&value); }
    // Gives null when this is not an object or lacks the key; a member whose value is null still
    // gives a pointer. With duplicate keys the first one wins. The pointer looks into this Json
    // and must not outlive it.
    const Json* Member(std::string_view key) const
    {
        if (const Members* m = object())
            for (const auto& [name, v] : *m)
                if (name == key)
                    return &v;
        return nullptr;
    }
    std::optional<double> number() const
    {
        if (const double* d = std::get_if<double>(&value))
            return *d;
        return std::nullopt;
    }
    const std::string* string() const { return std::get_if<std::string>(&value); }
};

class JsonReader {
public:
    // The value `text` holds (all of it, blanks around allowed), or none when it is not JSON.
    static std::optional<Json> Parse(std::string_view text)
    {
        JsonReader r{text};
        std::optional<Json> v = r.Value();
        r.Blanks();
        // Text left over refuses the whole: "1 2" stops with the cursor at 2 of 3.
        if (!v || r.m_At != text.size())
            return std::nullopt;
        return v;
    }

private:
    explicit JsonReader(std::string_view text) : m_Text(text) {}

    void Blanks()
    {
        while (m_At < m_Text.size() && (m_Text[m_At] == ' ' || m_Text[m_At] == '\t' || m_Text[m_At] == '\n' || m_Text[m_At] == '\r'))
            ++m_At;
    }
    // Skips blanks even when the character then does not match, so callers need not skip them
    // before punctuation.
    bool Eat(char c)
    {
        Blanks();
        if (m_At < m_Text.size() && m_Text[m_At] == c) {
            ++m_At;
            return true;
        }
        return false;
    }
    // Does not look at what follows the word: in "nullx" the x is left for the caller to trip
    // over.
    bool Word(std::string_view w)
    {
        if (m_Text.substr(m_At, w.size()) != w)
            return false;
        m_At += w.size();
        return true;
    }
    std::optional<std::string> String()
    {
        if (!Eat('"'))
            return std::nullopt;
        std::string out;
        while (m_At < m_Text.size()) {
            const char c = m_Text[m_At++];
            if (c == '"')
                return out;
            // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative
            // and be refused as control characters.
            if (static_cast<unsigned char>(c) < 0x20)
                return std::nullopt;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (m_At >= m_Text.size())
                return std::nullopt;
            const char e = m_Text[m_At++];
            switch (e) {
            case '"': case '\\': case '/': out += e; break;
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'u': {
                if (m_At + 4 > m_Text.size())
                    return std::nullopt;
                const std::string hex(m_Text.substr(m_At, 4));
                char* end = nullptr;
                const long code = std::strtol(hex.c_str(), &end, 16);
                if (end != hex.c_str() + 4)
                    return std::nullopt;
                m_At += 4;
                // Only ASCII codes are kept: 0041 gives A, while 00e9 gives a question mark.
                out += code < 0x80 ? static_cast<char>(code) : '?';
                break;
            }
            default: return std::nullopt;
            }
        }
        return std::nullopt;
    }
    // Scans the shape by hand because strtod alone would also take "inf", ".5" or "0x10".
    std::optional<Json> Number()
    {
        const std::size_t start = m_At;
        if (m_At < m_Text.size() && m_Text[m_At] == '-')
            ++m_At;
        auto digits = [this] {
            const std::size_t from = m_At;
            while (m_At < m_Text.size() && m_Text[m_At] >= '0' && m_Text[m_At] <= '9')
                ++m_At;
            return m_At > from;
        };
        if (!digits())
            return std::nullopt;
        if (m_At < m_Text.size() && m_Text[m_At] == '.') {
            ++m_At;
            if (!digits())
                return std::nullopt;
        }
        if (m_At < m_Text.size() && (m_Text[m_At] == 'e' || m_Text[m_At] == 'E')) {
            ++m_At;
            if (m_At < m_Text.size() && (m_Text[m_At] == '+' || m_Text[m_At] == '-'))
                ++m_At;
            if (!digits())
                return std::nullopt;
        }
        // The copy gives strtod the terminating null that a string_view does not promise.
        return Json{std::strtod(std::string(m_Text.substr(start, m_At - start)).c_str(), nullptr)};
    }
    std::optional<Json> Value()
    {
        Blanks();
        if (m_At >= m_Text.size())
            return std::nullopt;
        const char c = m_Text[m_At];
        if (c == '{') {
            ++m_At;
            Json::Members members;
            if (Eat('}'))
                return Json{std::move(members)};
            do {
                std::optional<std::string> key = String();
                if (!key || !Eat(':'))
                    return std::nullopt;
                std::optional<Json> v = Value();
                if (!v)
                    return std::nullopt;
                members.emplace_back(std::move(*key), std::move(*v));
            } while (Eat(','));
            return Eat('}') ? std::optional<Json>(Json{std::move(members)}) : std::nullopt;
        }
        if (c == '[') {
            ++m_At;
            std::vector<Json> items;
            if (Eat(']'))
                return Json{std::move(items)};
            // The empty array is handled above, so a value must follow each comma: in "[1,]" the
            // bracket reaches Number, which finds no digit.
            do {
                std::optional<Json> v = Value();
                if (!v)
                    return std::nullopt;
                items.push_back(std::move(*v));
            } while (Eat(','));
            return Eat(']') ? std::optional<Json>(Json{std::move(items)}) : std::nullopt;
        }
        if (c == '"') {
            std::optional<std::string> s = String();
            return s ? std::optional<Json>(Json{std::move(*s)}) : std::nullopt;
        }
        if (Word("null"))
            return Json{nullptr};
        if (Word("true"))
            return Json{true};
        if (Word("false"))
            return Json{false};
        return Number();
    }

    // Not owned: the text must stay alive during the parse, but the finished Json no longer needs
    // it.
    std::string_view m_Text;
    std::size_t m_At = 0;
};

} // namespace TestSupport
