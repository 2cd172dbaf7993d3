/*
 * Turns marked-up text into placed runs, then glyph meshes, then painter calls, and keeps each
 * stage until something it depends on differs. New text goes through Assign, which parses it and
 * drops the layout; a new layout in turn drops the meshes. Draw asks for the layout first, then
 * checks the meshes. Colours are applied only while drawing, so changing them rebuilds nothing.
 */
#include "TextLabel.h"

#include "Fonts.h"
#include "ImageMesh.h"
#include "Markup.h"
#include "Painter.h"
#include "TextScale.h"
#include "UIRect.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// Const because text() calls it for a text worked out late. An equal text returns early and keeps
// the parsed runs and the layout.
void TextLabel::Assign(std::string text) const
{
    if (text == m_Text)
        return;
    m_Text = std::move(text);
    m_Runs = Markup::Parse(m_Text);
    m_LayoutValid = false;
}

void TextLabel::SetText(std::string text)
{
    // Dropped so that a source still waiting cannot replace this text later.
    m_Source = nullptr;
    m_SourceStale = false;
    Assign(std::move(text));
}

void TextLabel::SetTextLater(std::function<std::string()> source)
{
    m_Source = std::move(source);
    // The source runs once, at the next call that needs the text; an empty one leaves the present
    // text standing.
    m_SourceStale = m_Source != nullptr;
}

const std::string& TextLabel::text() const
{
    if (m_SourceStale) {
        // Cleared before the call, so a source that reads this label's text gets the old one
        // instead of calling itself again.
        m_SourceStale = false;
        Assign(m_Source());
    }
    return m_Text;
}

void TextLabel::SetFontSize(float size)
{
    if (size == m_FontSize)
        return;
    // Negative sizes become 0, at which Draw puts out nothing.
    m_FontSize = std::max(0.0f, size);
    Invalidate();
}

void TextLabel::SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical)
{
    m_Horizontal = horizontal;
    m_Vertical = vertical;
    Invalidate();
}

void TextLabel::SetWordWrap(bool wrap)
{
    m_WordWrap = wrap;
    Invalidate();
}

void TextLabel::SetBestFit(bool fit)
{
    m_BestFit = fit;
    Invalidate();
}

void TextLabel::SetFollowsTextScale(bool follow)
{
    m_FollowsTextScale = follow;
    Invalidate();
}

float TextLabel::ScaledFontSize() const
{
    return m_FollowsTextScale ? m_FontSize * TextScale::Current() : m_FontSize;
}

float TextLabel::shownFontSize()
{
    // Best fit may have shrunk the size, so the layout must be current before it is read.
    layout();
    return m_LayoutFontSize;
}

void TextLabel::SetInlineSprites(std::vector<Sprite> sprites)
{
    m_Sprites = std::move(sprites);
    Invalidate();
}

const TextLayoutResult& TextLabel::layout()
{
    text(); // a text worked out later is worked out now
    const Vector2 size = rectTransform().size();
    const IFontMetrics* metrics = &Fonts::Metrics();
    const float scaled = ScaledFontSize();
    // The setters invalidate only for the label's own fields. The rect's size, the metrics and the
    // text scale can change without them, so they are compared on each call.
    if (m_LayoutValid && size == m_LayoutSize && metrics == m_LayoutMetrics && scaled == m_LayoutScaled)
        return m_Layout;
    TextLayoutSettings s;
    s.fontSize = scaled;
    s.width = size.x;
    s.height = size.y;
    s.wordWrap = m_WordWrap;
    s.horizontal = m_Horizontal;
    s.vertical = m_Vertical;
    m_Layout = TextLayout::Build(m_Runs, *metrics, s, m_Sprites);
    if (m_BestFit && size.x > 0.0f && size.y > 0.0f) {
        // Text grows with its size about linearly: shrink by the overflow, then in small
        // steps for what wrapping and rounding leave (a wrapped text may need a few).
        auto overflows = [&] { return m_Layout.width > size.x + 0.01f || m_Layout.height > size.y + 0.01f; };
        // Best fit only shrinks, and stops at size 1 or after 24 steps even if the text still
        // overflows.
        for (int step = 0; step < 24 && overflows() && s.fontSize > 1.0f; ++step) {
            const float ratio = std::min(m_Layout.width > 0.0f ? size.x / m_Layout.width : 1.0f,
                                         m_Layout.height > 0.0f ? size.y / m_Layout.height : 1.0f);
            // Text 200 wide in a 100 wide rect goes from size 40 to 20 at once. An overflow of 1
            // percent would give a ratio near 0.99, so the 0.97 makes each step count.
            s.fontSize = std::max(1.0f, std::min(s.fontSize * 0.97f, s.fontSize * ratio));
            m_Layout = TextLayout::Build(m_Runs, *metrics, s, m_Sprites);
        }
    }
    m_LayoutFontSize = s.fontSize;
    // The size before best fit: storing the shrunk one would fail the comparison above and rebuild
    // on every call.
    m_LayoutScaled = scaled;
    m_LayoutValid = true;
    // The meshes refer to runs by index and hold positions from the old layout.
    m_MeshesValid = false;
    m_LayoutSize = size;
    m_LayoutMetrics = metrics;
    return m_Layout;
}

Vector2 TextLabel::preferredSize()
{
    text();
    TextLayoutSettings s;
    s.fontSize = ScaledFontSize();
    // Measured at the full scaled size, before any best fit, and kept out of m_Layout so that the
    // cached layout survives.
    const TextLayoutResult unwrapped = TextLayout::Build(m_Runs, Fonts::Metrics(), s, m_Sprites);
    return {unwrapped.width, unwrapped.height};
}

// Converts quads from base-size pixels to label units, so the painter's scale brings them to
// pixelSize. With a font size of 20, a scale of 2 and a base of 32, pixelSize is 40 and a quad
// pixel is 40 / 32 / 2 = 0.625 units long; 32 of them span 20 units.
void TextLabel::BuildGlyphMeshes(GlyphSource& glyphs, const Rect& r, float pixelSize, float base, float pixelScale)
{
    m_GlyphMeshes.clear();
    // Quads come at the base size; in label units each of their pixels is this long.
    const float unitsPerPixel = pixelSize / base / pixelScale;
    std::vector<GlyphQuad> quads;
    for (std::size_t index = 0; index < m_Layout.runs.size(); ++index) {
        const PlacedRun& run = m_Layout.runs[index];
        if (run.kind != TextRun::Kind::Text)
            continue;
        quads.clear();
        glyphs.AppendGlyphs(run.text, base, quads);
        // The layout measures down from the top while the rect has y up, hence the subtraction
        // from yMax.
        const Vector2 origin{r.x + run.x, r.yMax() - run.baseline};
        // Consecutive glyphs on one texture go out as one mesh.
        std::size_t i = 0;
        while (i < quads.size()) {
            GlyphMesh& piece = m_GlyphMeshes.emplace_back();
            piece.run = index;
            piece.texture = quads[i].texture;
            for (; i < quads.size() && quads[i].texture == piece.texture; ++i) {
                const GlyphQuad& q = quads[i];
                const float x0 = origin.x + q.box.x * unitsPerPixel;
                const float x1 = origin.x + (q.box.x + q.box.width) * unitsPerPixel;
                const float y0 = origin.y - (q.box.y + q.box.height) * unitsPerPixel;
                const float y1 = origin.y - q.box.y * unitsPerPixel;
                // Quad boxes have y down, so a box's far edge becomes y0, the lower one, and takes
                // v1.
                piece.mesh.AddQuad({{x0, y0}, {q.u0, q.v1}}, {{x1, y0}, {q.u1, q.v1}}, {{x1, y1}, {q.u1, q.v0}},
                                   {{x0, y1}, {q.u0, q.v0}});
            }
        }
    }
    m_MeshesValid = true;
    m_MeshSource = &glyphs;
    m_MeshGeneration = glyphs.generation();
    m_MeshBase = base;
    m_MeshUnitsPerPixel = unitsPerPixel;
    m_MeshRect = r;
}

void TextLabel::Draw(Painter& painter, Color tint)
{
    const float k = painter.pixelScale();
    if (k <= 0.0f || m_FontSize <= 0.0f)
        return;
    const TextLayoutResult& placed = layout();
    const float pixelSize = std::max(1.0f, m_LayoutFontSize * k);
    GlyphSource& glyphs = Fonts::Glyphs();
    const float fixedBase = glyphs.BaseSizeFor(pixelSize);
    // A source that gives no fixed base gets its glyphs at the exact pixel size, so any change of
    // scale changes the base and rebuilds the meshes.
    const float base = fixedBase > 0.0f ? fixedBase : pixelSize;
    const Rect r = rectTransform().rect();
    // A label drawn at a scale that changes (a floating text growing or shrinking) keeps its
    // quads while their glyphs keep their size: its units per pixel then differ only by the
    // rounding of the scale, far below a pixel.
    const float unitsPerPixel = pixelSize / base / k;
    if (!m_MeshesValid || m_MeshSource != &glyphs || m_MeshGeneration != glyphs.generation() || m_MeshBase != base ||
        std::fabs(m_MeshUnitsPerPixel - unitsPerPixel) > 1e-5f * unitsPerPixel || !(m_MeshRect == r))
        BuildGlyphMeshes(glyphs, r, pixelSize, base, k);
    auto times = [](Color a, Color b) { return Color{a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; };

    // Runs in order: the inline sprites between the glyph meshes of their line.
    std::size_t next = 0; // the first glyph mesh not drawn yet
    Mesh sprite;
    for (std::size_t index = 0; index < placed.runs.size(); ++index) {
        const PlacedRun& run = placed.runs[index];
        if (run.kind == TextRun::Kind::Sprite) {
            // A run can name a picture the label does not have; it is skipped.
            if (run.sprite < 0 || static_cast<std::size_t>(run.sprite) >= m_Sprites.size())
                continue;
            const Sprite& picture = m_Sprites[static_cast<std::size_t>(run.sprite)];
            ImageMesh::Simple(sprite, {r.x + run.x, r.yMax() - run.top - run.height, run.width, run.height}, picture);
            // Pictures keep their own colours and take only the label's alpha, then the tint.
            painter.Draw(picture.texture, sprite, times(Color{1.0f, 1.0f, 1.0f, m_Color.a}, tint));
            sprite.Clear();
            continue;
        }
        // A coloured run replaces the label's colour but still fades with it: alpha 0.5 in a label
        // at 0.5 gives 0.25.
        const Color own = run.colored ? Color{run.color.r, run.color.g, run.color.b, run.color.a * m_Color.a} : m_Color;
        const Color color = times(own, tint);
        // Meshes were stored in run order, so one cursor is enough; a run without glyphs has no
        // mesh and leaves it in place.
        for (; next < m_GlyphMeshes.size() && m_GlyphMeshes[next].run == index; ++next) {
            const GlyphMesh& piece = m_GlyphMeshes[next];
            glyphs.MarkDrawn(piece.texture);
            painter.Draw(piece.texture, piece.mesh, color);
        }
    }
}

} // namespace Engine
