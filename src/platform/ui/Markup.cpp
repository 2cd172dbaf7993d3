/*
 * Splits label text into a flat list of runs: text, sprites and line breaks. Plain characters
 * gather in m_Pending until a recognised tag, a break or the end of the text flushes them into a
 * run, which takes the colour on top of m_Colors at that moment. The colour stack may therefore
 * change only after a Flush. PlainText reads the same runs, so it agrees with Parse on what counts
 * as a tag.
 */
#include "Markup.h"

#include "../HexDigit.h"

#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace Engine {

namespace {
std::string Lower(std::string_view s)
{
    std::string out(s);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes above 127 can be where char is signed.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Unquote(std::string_view v)
{
    // Both ends must be the same quote, and the size test keeps a single quote character from
    // matching itself as both.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

struct NamedColor {
    const char* name;
    Color color;
};

// The label colours by name; gold and gem are the coin and gem accents of the interface.
constexpr std::array<NamedColor, 15> kNamed{{
    {"white", {1.0f, 1.0f, 1.0f, 1.0f}},
    {"black", {0.0f, 0.0f, 0.0f, 1.0f}},
    {"red", {1.0f, 0.0f, 0.0f, 1.0f}},
    {"green", {0.0f, 1.0f, 0.0f, 1.0f}},
    {"blue", {0.0f, 0.0f, 1.0f, 1.0f}},
    {"yellow", {1.0f, 1.0f, 0.0f, 1.0f}},
    {"orange", {1.0f, 0.5f, 0.0f, 1.0f}},
    {"purple", {0.63f, 0.13f, 0.94f, 1.0f}},
    {"grey", {0.5f, 0.5f, 0.5f, 1.0f}},
    {"gray", {0.5f, 0.5f, 0.5f, 1.0f}},
    {"cyan", {0.0f, 1.0f, 1.0f, 1.0f}},
    {"magenta", {1.0f, 0.0f, 1.0f, 1.0f}},
    {"lime", {0.65f, 1.0f, 0.0f, 1.0f}},
    {"gold", {1.0f, 0.78f, 0.24f, 1.0f}},
    {"gem", {0.31f, 0.85f, 1.0f, 1.0f}},
}};

// Serves one text only: Run moves its list of runs out, and colours left unclosed stay on the
// stack.
class Parser {
public:
    std::vector<TextRun> Run(std::string_view text)
    {
        std::size_t i = 0;
        while (i < text.size()) {
            const char c = text[i];
            if (c == '\n') {
                Break();
                ++i;
            } else if (c == '\r') {
                // Dropped, so that "\r\n" gives one line break and not a stray character before
                // it.
                ++i;
            } else if (c == '<') {
                const std::size_t close = text.find('>', i + 1);
                const std::string_view inner =
                    close == std::string_view::npos ? std::string_view{} : text.substr(i + 1, close - i - 1);
                // Another '<' before the '>' means this one opens no tag. In "a < b<br>" the first
                // '<' becomes text and reading goes on right after it, so the <br> is still found.
                if (close == std::string_view::npos || inner.find('<') != std::string_view::npos) {
                    m_Pending += '<';
                    ++i;
                } else {
                    // A refused tag goes into the pending text as written and so shares a run with
                    // the words around it.
                    if (!Tag(inner))
                        m_Pending.append(text.substr(i, close - i + 1));
                    i = close + 1;
                }
            } else {
                m_Pending += c;
                ++i;
            }
        }
        Flush();
        return std::move(m_Runs);
    }

private:
    bool Tag(std::string_view inner)
    {
        // Spaces before the '>' are allowed, as in "</color >".
        while (!inner.empty() && inner.back() == ' ')
            inner.remove_suffix(1);
        const std::string lower = Lower(inner);
        if (lower == "br" || lower == "br/" || lower == "br /") {
            Break();
            return true;
        }
        if (lower == "/color") {
            // Flushed before the pop, so the text ahead of the closing tag keeps the colour it was
            // written in.
            Flush();
            if (!m_Colors.empty())
                m_Colors.pop_back();
            return true;
        }
        if (lower.starts_with("color=")) {
            // The value is read before anything is flushed or pushed, so a bad colour leaves the
            // parser as it was and the tag shows as text.
            const auto color = Markup::ParseColor(Unquote(inner.substr(6)));
            if (!color)
                return false;
            Flush();
            m_Colors.push_back(*color);
            return true;
        }
        if (lower.starts_with("sprite=")) {
            const std::string_view value = Unquote(inner.substr(7));
            int index = -1;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), index);
            // The number must take up the whole value: "3x", "-1", an empty value and one too
            // large for an int are all refused.
            if (error != std::errc{} || end != value.data() + value.size() || index < 0)
                return false;
            Flush();
            TextRun run;
            run.kind = TextRun::Kind::Sprite;
            run.sprite = index;
            m_Runs.push_back(run);
            return true;
        }
        return false;
    }

    void Break()
    {
        Flush();
        TextRun run;
        run.kind = TextRun::Kind::LineBreak;
        m_Runs.push_back(run);
    }

    void Flush()
    {
        // No empty runs are made: "<br><br>" gives two breaks with nothing between them.
        if (m_Pending.empty())
            return;
        TextRun run;
        run.text = std::move(m_Pending);
        // A moved-from string holds an unspecified value, so it is emptied explicitly before new
        // characters are added.
        m_Pending.clear();
        if (!m_Colors.empty()) {
            run.colored = true;
            run.color = m_Colors.back();
        }
        m_Runs.push_back(std::move(run));
    }

    std::vector<TextRun> m_Runs;
    std::vector<Color> m_Colors;
    std::string m_Pending;
};
} // namespace

std::vector<TextRun> Markup::Parse(std::string_view text) { return Parser().Run(text); }

std::optional<Color> Markup::ParseColor(std::string_view value)
{
    // The '#' settles the form: a malformed hex value fails here and is not tried as a name.
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        const std::size_t n = hex.size();
        if (n != 3 && n != 4 && n != 6 && n != 8)
            return std::nullopt;
        const bool shortForm = n <= 4;
        // Three or four channels. Without an alpha channel out[3] keeps its 1, so the colour is
        // opaque.
        const std::size_t channels = shortForm ? n : n / 2;
        float out[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        for (std::size_t ch = 0; ch < channels; ++ch) {
            int v = 0;
            if (shortForm) {
                const int d = Engine::HexDigit(hex[ch]);
                if (d < 0)
                    return std::nullopt;
                // Times 17 repeats the digit, as the short form means: f gives 15 * 17 = 255 and 8
                // gives 136, the same as 88.
                v = d * 17;
            } else {
                const int hi = Engine::HexDigit(hex[ch * 2]), lo = Engine::HexDigit(hex[ch * 2 + 1]);
                if (hi < 0 || lo < 0)
                    return std::nullopt;
                v = hi * 16 + lo;
            }
            out[ch] = static_cast<float>(v) / 255.0f;
        }
        return Color{out[0], out[1], out[2], out[3]};
    }
    const std::string lower = Lower(value);
    for (const NamedColor& named : kNamed)
        if (lower == named.name)
            return named.color;
    return std::nullopt;
}

std::string Markup::PlainText(std::string_view text)
{
    std::string out;
    // Sprite runs match neither branch and add nothing.
    for (const TextRun& run : Parse(text)) {
        if (run.kind == TextRun::Kind::Text)
            out += run.text;
        else if (run.kind == TextRun::Kind::LineBreak)
            out += '\n';
    }
    return out;
}

} // namespace Engine
