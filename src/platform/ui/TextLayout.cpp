/*
 * Lays out text in three passes with no state kept between calls. Runs are first cut into atoms
 * measured at the font size, the atoms are then dealt out into lines, and each line is finally
 * aligned while its neighbouring atoms of one colour are merged back into runs. Breaking moves the
 * atoms into the lines, so the flat list is spent afterwards. All widths are sums of atom widths,
 * so wrapping, alignment and placing agree with each other.
 */
#include "TextLayout.h"

#include <algorithm>

namespace Engine {

namespace {
// The smallest pieces the layout moves: part of a word in one colour, a stretch of spaces,
// an inline sprite, or a line break.
struct Atom {
    enum class Kind { Word, Space, Sprite, Break };
    Kind kind = Kind::Word;
    std::string text;
    int sprite = -1;
    bool colored = false;
    Color color = Color::White();
    float width = 0.0f;
    float height = 0.0f;
};

std::vector<Atom> Atoms(const std::vector<TextRun>& runs, const IFontMetrics& metrics, float size,
                        std::span<const Sprite> sprites)
{
    std::vector<Atom> atoms;
    for (const TextRun& run : runs) {
        if (run.kind == TextRun::Kind::LineBreak) {
            Atom a;
            a.kind = Atom::Kind::Break;
            atoms.push_back(a);
            continue;
        }
        if (run.kind == TextRun::Kind::Sprite) {
            Atom a;
            a.kind = Atom::Kind::Sprite;
            a.sprite = run.sprite;
            // An index outside the list still takes up room, as a square of the font size, and the
            // placed run keeps that index.
            const bool known = run.sprite >= 0 && static_cast<std::size_t>(run.sprite) < sprites.size();
            a.height = size;
            a.width = size * (known ? sprites[static_cast<std::size_t>(run.sprite)].Aspect() : 1.0f);
            atoms.push_back(a);
            continue;
        }
        std::size_t i = 0;
        const std::string& t = run.text;
        while (i < t.size()) {
            const bool space = t[i] == ' ' || t[i] == '\t';
            std::size_t j = i;
            // Splitting looks only at the ASCII space and tab, which never occur inside a
            // multi-byte UTF-8 character, so characters stay whole. "ab  c" gives "ab", two
            // spaces, and "c".
            while (j < t.size() && (t[j] == ' ' || t[j] == '\t') == space)
                ++j;
            Atom a;
            a.kind = space ? Atom::Kind::Space : Atom::Kind::Word;
            a.text = t.substr(i, j - i);
            // Done before measuring, so a tab is as wide as one space and the placed text matches
            // its width.
            for (char& c : a.text)
                if (c == '\t')
                    c = ' ';
            a.colored = run.colored;
            a.color = run.color;
            a.width = metrics.Advance(a.text, size);
            atoms.push_back(std::move(a));
            i = j;
        }
    }
    return atoms;
}

// Spaces at the end of a line do not count, so centred and right-aligned lines sit by their last
// visible atom. Leading spaces do count, and a line of nothing but spaces is 0 wide.
float ContentWidth(const std::vector<Atom>& line)
{
    std::size_t end = line.size();
    while (end > 0 && line[end - 1].kind == Atom::Kind::Space)
        --end;
    float w = 0.0f;
    for (std::size_t i = 0; i < end; ++i)
        w += line[i].width;
    return w;
}

std::vector<std::vector<Atom>> BreakLines(std::vector<Atom>& atoms, const TextLayoutSettings& s)
{
    // There is one line from the start, so text without any atoms still takes one line's height,
    // and a break at the very end leaves an empty last line.
    std::vector<std::vector<Atom>> lines(1);
    float width = 0.0f; // of the current line, spaces included
    // Turns true with the first word on a line. Until then nothing wraps, so a word wider than the
    // rect does not leave an empty line above itself.
    bool hasContent = false;
    std::size_t i = 0;
    while (i < atoms.size()) {
        Atom& a = atoms[i];
        if (a.kind == Atom::Kind::Break) {
            lines.emplace_back();
            width = 0.0f;
            hasContent = false;
            ++i;
            continue;
        }
        // A space never starts a new line, even past the width; whether to wrap is decided at the
        // next word.
        if (a.kind == Atom::Kind::Space) {
            width += a.width;
            lines.back().push_back(std::move(a));
            ++i;
            continue;
        }
        // A word: the atoms up to the next space or break, whatever their colours.
        std::size_t end = i;
        // Measured as a whole so that a colour change inside a word, or a sprite touching it,
        // gives no place to break.
        float wordWidth = 0.0f;
        while (end < atoms.size() && (atoms[end].kind == Atom::Kind::Word || atoms[end].kind == Atom::Kind::Sprite))
            wordWidth += atoms[end++].width;
        // The small allowance keeps rounding in the summed widths from wrapping a word that just
        // fits. With a width of 100, a word of 40, a space of 10 and a word of 60 make 110, so the
        // second word wraps.
        if (s.wordWrap && hasContent && width + wordWidth > s.width + 1e-3f) {
            while (!lines.back().empty() && lines.back().back().kind == Atom::Kind::Space)
                lines.back().pop_back();
            lines.emplace_back();
            width = 0.0f;
        }
        for (; i < end; ++i)
            lines.back().push_back(std::move(atoms[i]));
        width += wordWidth;
        hasContent = true;
    }
    return lines;
}
} // namespace

TextLayoutResult TextLayout::Build(const std::vector<TextRun>& runs, const IFontMetrics& metrics,
                                   const TextLayoutSettings& s, std::span<const Sprite> sprites)
{
    TextLayoutResult result;
    // No runs means no lines and a height of 0, unlike a single run with empty text, which gives
    // one line.
    if (runs.empty())
        return result;
    std::vector<Atom> atoms = Atoms(runs, metrics, s.fontSize, sprites);
    const std::vector<std::vector<Atom>> lines = BreakLines(atoms, s);

    const float lineHeight = metrics.LineHeight(s.fontSize);
    const float ascent = metrics.Ascent(s.fontSize);
    result.height = lineHeight * static_cast<float>(lines.size());
    float top = 0.0f;
    // A block taller than the rect gets a negative top here and spills evenly: 60 high in a rect
    // of 40 starts at -10.
    if (s.vertical == VerticalAlignment::Middle)
        top = (s.height - result.height) * 0.5f;
    else if (s.vertical == VerticalAlignment::Bottom)
        top = s.height - result.height;

    for (std::size_t li = 0; li < lines.size(); ++li) {
        const std::vector<Atom>& line = lines[li];
        const float lineWidth = ContentWidth(line);
        result.lineWidths.push_back(lineWidth);
        result.width = std::max(result.width, lineWidth);
        float x = 0.0f;
        if (s.horizontal == HorizontalAlignment::Center)
            x = (s.width - lineWidth) * 0.5f;
        else if (s.horizontal == HorizontalAlignment::Right)
            x = s.width - lineWidth;
        const float lineTop = top + lineHeight * static_cast<float>(li);

        for (const Atom& a : line) {
            if (a.kind == Atom::Kind::Sprite) {
                PlacedRun p;
                p.kind = TextRun::Kind::Sprite;
                p.sprite = a.sprite;
                p.line = static_cast<int>(li);
                p.x = x;
                p.width = a.width;
                p.height = a.height;
                // With a line height of 40 and a sprite of 36 the box starts 2 below the line's
                // top.
                p.top = lineTop + (lineHeight - a.height) * 0.5f;
                p.baseline = lineTop + ascent;
                result.runs.push_back(p);
            } else {
                // Words and spaces of one colour on one line draw as one run.
                PlacedRun* last = result.runs.empty() ? nullptr : &result.runs.back();
                // A sprite in between ends the run. The colour is compared only for coloured
                // atoms, since uncoloured ones take the label's own.
                const bool joins = last != nullptr && last->kind == TextRun::Kind::Text && last->line == static_cast<int>(li) &&
                                   last->colored == a.colored && (!a.colored || last->color == a.color);
                if (joins) {
                    last->text += a.text;
                    last->width += a.width;
                } else {
                    PlacedRun p;
                    p.text = a.text;
                    p.colored = a.colored;
                    p.color = a.color;
                    p.line = static_cast<int>(li);
                    p.x = x;
                    p.width = a.width;
                    p.height = lineHeight;
                    p.top = lineTop;
                    p.baseline = lineTop + ascent;
                    result.runs.push_back(std::move(p));
                }
            }
            // Trailing spaces advance x too, so the last run of a line can reach beyond the line's
            // reported width.
            x += a.width;
        }
    }
    return result;
}

} // namespace Engine
