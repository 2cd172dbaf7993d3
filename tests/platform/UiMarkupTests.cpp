/*
 * Follows label text through its two stages: Markup::Parse turns a string into runs of text,
 * sprites and line breaks, and TextLayout::Build places those runs in lines within a box. Both
 * stages are checked by tables whose rows are reduced to short strings, so a failure prints
 * readably. The layout tests use the approximate font metrics, whose fixed advances let every
 * expected position be worked out by hand.
 */
#include "platform/ui/ApproximateFontMetrics.h"
#include "platform/ui/Markup.h"
#include "platform/ui/TextLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Rounds each channel to the nearest byte, because truncating could turn a parsed 0x22 into 0x21
// after its trip through a float. The buffer holds the eight digits and the terminator as long as
// channels stay within 0 to 1.
std::string Hex(Color c)
{
    char buf[16];
    auto byte = [](float v) { return static_cast<int>(std::lround(v * 255.0f)); };
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return buf;
}

// "text", "text@RRGGBBAA" inside a colour, "S<n>" for a sprite, "BR" for a line break.
std::vector<std::string> Describe(const std::vector<TextRun>& runs)
{
    std::vector<std::string> out;
    // A colour is appended only when the run is marked as coloured, so text outside any tag
    // differs from text explicitly coloured the same. Sprites are written without their colour,
    // which is why the sprite inside a green tag is expected as plain "S1".
    for (const TextRun& r : runs) {
        if (r.kind == TextRun::Kind::LineBreak)
            out.push_back("BR");
        else if (r.kind == TextRun::Kind::Sprite)
            out.push_back("S" + std::to_string(r.sprite));
        else
            out.push_back(r.colored ? r.text + "@" + Hex(r.color) : r.text);
    }
    return out;
}

struct MarkupCase {
    const char* name;
    const char* text;
    std::vector<std::string> runs;
};

// Short hex doubles each digit, so #0F08 reads as 00FF0088. Anything that fails to parse as a tag
// must come back as literal text, joined with the text around it into one run, as in "a < b".
const MarkupCase kMarkup[] = {
    {"plain", "Level 12", {"Level 12"}},
    {"empty", "", {}},
    {"named colour closed", "a<color=red>b</color>c", {"a", "b@FF0000FF", "c"}},
    {"nested colours return to the outer one", "<color=red>r<color=#00FF00>g</color>r2</color>w",
     {"r@FF0000FF", "g@00FF00FF", "r2@FF0000FF", "w"}},
    {"hex with alpha, left open", "<color=#11223380>x", {"x@11223380"}},
    {"short hex", "<color=#F00>x</color>", {"x@FF0000FF"}},
    {"short hex with alpha", "<color=#0F08>x", {"x@00FF0088"}},
    {"case and quotes", "<COLOR=\"Yellow\">y</Color>", {"y@FFFF00FF"}},
    {"grey and gray agree", "<color=grey>a</color><color=gray>b", {"a@808080FF", "b@808080FF"}},
    {"sprite then text", "<sprite=0> 100", {"S0", " 100"}},
    {"sprite with a large index", "x<sprite=12>", {"x", "S12"}},
    {"br tag and newline", "a<br>b\nc", {"a", "BR", "b", "BR", "c"}},
    {"a trailing newline makes an empty line", "a\n", {"a", "BR"}},
    {"unknown tags are text", "<b>bold</b>", {"<b>bold</b>"}},
    {"a colour that is not one is text", "<color=nosuch>x", {"<color=nosuch>x"}},
    {"bad hex is text", "<color=#12345>x", {"<color=#12345>x"}},
    {"a sprite without a number is text", "<sprite=x>", {"<sprite=x>"}},
    {"a lone less-than sign", "a < b", {"a < b"}},
    {"a less-than sign before a tag", "1<2<color=red>3", {"1<2", "3@FF0000FF"}},
    {"a stray closing tag is dropped", "a</color>b", {"a", "b"}},
    {"colour around a sprite", "<color=green>+5 <sprite=1></color>", {"+5 @00FF00FF", "S1"}},
    {"spaces before the closing angle", "a<color=green >b</color >c<br >d", {"a", "b@00FF00FF", "c", "BR", "d"}},
    {"a space after the opening angle is text", "< color=red>x", {"< color=red>x"}},
};

TEST(UiMarkup, ParsesTheLabelMarkup)
{
    for (const MarkupCase& c : kMarkup)
        EXPECT_EQ(Describe(Markup::Parse(c.text)), c.runs) << c.name;
}

TEST(UiMarkup, PlainTextDropsTags)
{
    // The colour tags vanish, but the line break survives as a newline.
    EXPECT_EQ(Markup::PlainText("<color=green>Cooldown: </color>5s<br>next"), "Cooldown: 5s\nnext");
}

// Layout with the approximate metrics at size 10: letters 5.5, digits 6, space 3 wide;
// lines 12 high, baseline 9 below the line's top.
struct LayoutCase {
    const char* name;
    const char* text;
    float width, height;
    // With wrapping on, a line breaks at a space once the next word would pass the width: "aa bb"
    // is 11 + 3 + 11 = 25 and fits 30, while adding " cc" makes 39. A word may span several runs,
    // so in "aa <color=red>b</color>b" both letters move down together.
    bool wrap;
    HorizontalAlignment h;
    VerticalAlignment v;
    std::vector<std::string> lines; // text of each line (sprites as [S<n>])
    // Trailing spaces are left out when aligning: "ab " is centred as 11 wide, giving (100 - 11) /
    // 2 = 44.5.
    float firstX;                   // left edge of the first line
    float firstBaseline;
};

constexpr auto L = HorizontalAlignment::Left;
constexpr auto C = HorizontalAlignment::Center;
constexpr auto R = HorizontalAlignment::Right;
constexpr auto T = VerticalAlignment::Top;
constexpr auto M = VerticalAlignment::Middle;
constexpr auto B = VerticalAlignment::Bottom;

const LayoutCase kLayout[] = {
    {"left top", "abc", 100, 100, false, L, T, {"abc"}, 0.0f, 9.0f},
    {"centred", "abc", 100, 100, false, C, T, {"abc"}, 41.75f, 9.0f},
    {"right", "abc", 100, 100, false, R, T, {"abc"}, 83.5f, 9.0f},
    {"middle", "abc", 100, 100, false, L, M, {"abc"}, 0.0f, 53.0f},
    {"bottom", "abc", 100, 100, false, L, B, {"abc"}, 0.0f, 97.0f},
    {"middle of two lines", "a\nb", 100, 100, false, L, M, {"a", "b"}, 0.0f, 47.0f},
    {"wraps at the space before the word that overflows", "aa bb cc", 30, 100, true, L, T, {"aa bb", "cc"}, 0, 9},
    {"a long word stays whole on its line", "abcdefghij x", 20, 100, true, L, T, {"abcdefghij", "x"}, 0, 9},
    {"no wrap keeps one line", "aa bb cc", 30, 100, false, L, T, {"aa bb cc"}, 0, 9},
    {"breaks and a trailing newline", "a<br>b\n", 100, 100, false, L, T, {"a", "b", ""}, 0, 9},
    {"trailing spaces do not shift a centred line", "ab ", 100, 100, false, C, T, {"ab "}, 44.5f, 9.0f},
    {"colours join on one line", "<color=red>5</color>%", 100, 100, false, L, T, {"5%"}, 0, 9},
    {"a coloured word wraps whole", "aa <color=red>b</color>b", 20, 100, true, L, T, {"aa", "bb"}, 0, 9},
    {"sprites take the font size", "<sprite=0>5", 100, 100, false, L, T, {"[S0]5"}, 0, 9},
};

TEST(UiTextLayout, LinesAndAlignment)
{
    const ApproximateFontMetrics metrics;
    for (const LayoutCase& c : kLayout) {
        TextLayoutSettings s;
        s.fontSize = 10.0f;
        s.width = c.width;
        s.height = c.height;
        s.wordWrap = c.wrap;
        s.horizontal = c.h;
        s.vertical = c.v;
        const TextLayoutResult r = TextLayout::Build(Markup::Parse(c.text), metrics, s);
        // Sized by the line count rather than by the runs, so that an empty line, such as the one
        // after a trailing newline, still appears as an empty string.
        std::vector<std::string> lines(r.lineWidths.size());
        // Runs on the same line are joined, so a change of colour within a line does not affect
        // the comparison.
        for (const PlacedRun& run : r.runs)
            lines[static_cast<std::size_t>(run.line)] +=
                run.kind == TextRun::Kind::Sprite ? "[S" + std::to_string(run.sprite) + "]" : run.text;
        EXPECT_EQ(lines, c.lines) << c.name;
        // Has to stop the test here, since front() on an empty vector is undefined.
        ASSERT_FALSE(r.runs.empty()) << c.name;
        EXPECT_FLOAT_EQ(r.runs.front().x, c.firstX) << c.name;
        EXPECT_FLOAT_EQ(r.runs.front().baseline, c.firstBaseline) << c.name;
        EXPECT_FLOAT_EQ(r.height, 12.0f * static_cast<float>(c.lines.size())) << c.name;
    }
}

TEST(UiTextLayout, RunsFollowEachOtherAndSpritesKeepTheirAspect)
{
    const ApproximateFontMetrics metrics;
    TextLayoutSettings s;
    s.fontSize = 10.0f;
    // Far wider than the content, so everything stays on one line whatever the wrap setting.
    s.width = 200.0f;
    Sprite wide;
    wide.texture = 7;
    wide.width = 40.0f;
    wide.height = 20.0f;
    const Sprite sprites[] = {wide};
    // The number in the sprite tag is an index into the sprites passed here.
    const TextLayoutResult r = TextLayout::Build(Markup::Parse("<sprite=0>5<color=red>a</color>"), metrics, s, sprites);
    ASSERT_EQ(r.runs.size(), 3u);
    // 40 by 20 is an aspect of 2, and the sprite's height follows the font size of 10.
    EXPECT_FLOAT_EQ(r.runs[0].width, 20.0f); // twice as wide as the font size
    EXPECT_FLOAT_EQ(r.runs[0].top, 1.0f);    // centred on the 12-high line
    EXPECT_FLOAT_EQ(r.runs[1].x, 20.0f);
    EXPECT_FLOAT_EQ(r.runs[2].x, 26.0f); // after the digit
    EXPECT_TRUE(r.runs[2].colored);
    // Sprite 20, digit 6 and letter 5.5.
    EXPECT_FLOAT_EQ(r.width, 31.5f);
}

TEST(UiTextLayout, ApproximateAdvanceCountsCodePoints)
{
    const ApproximateFontMetrics metrics;
    EXPECT_FLOAT_EQ(metrics.Advance("a1 ", 10.0f), 5.5f + 6.0f + 3.0f);
    // Counting bytes instead of code points would give 11.
    EXPECT_FLOAT_EQ(metrics.Advance("\xC3\xA9", 10.0f), 5.5f); // one accented letter, two bytes
}

} // namespace
