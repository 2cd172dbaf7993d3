#pragma once
// A text in the interface, with the label mark-up (see Markup): font size in canvas units,
// alignment in its rect (left / centre / right x top / middle / bottom), optional word wrap,
// colour and alpha (colour tags replace the colour but keep the label's alpha), inline
// sprites from its own list. Measures with Fonts::Metrics() and draws glyphs from
// Fonts::Glyphs(). Not a raycast target unless asked. Layout is redone only when the text or
// a setting changes; the glyph meshes are kept too, and made again only when the layout
// changes, the font's glyphs move (GlyphSource::generation) or the label's scale on screen
// crosses to another of the font's glyph sizes.
//
// Two options for the interface's labels, both off by default: following the player's
// text size (TextScale: the font size is multiplied by it), and best fit (a text that would
// run outside its rect is drawn smaller until it fits, never larger than asked).
#include "GlyphSource.h"
#include "Graphic.h"
#include "Mesh.h"
#include "TextLayout.h"

#include <cstdint>
#include <functional>

#include <string>
#include <vector>

namespace Engine {

class TextLabel : public Graphic {
public:
    TextLabel() : Graphic(false) {}

    const std::string& text() const;
    void SetText(std::string text);
    // A text worked out only when it is read or drawn, and then once until it is marked stale
    // again (what changes often but is seldom seen: a block's life while nothing is drawn).
    // SetText drops the source.
    void SetTextLater(std::function<std::string()> source);
    float fontSize() const { return m_FontSize; }
    void SetFontSize(float size);
    HorizontalAlignment horizontalAlignment() const { return m_Horizontal; }
    VerticalAlignment verticalAlignment() const { return m_Vertical; }
    void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical);
    bool wordWrap() const { return m_WordWrap; }
    void SetWordWrap(bool wrap);
    bool bestFit() const { return m_BestFit; }
    void SetBestFit(bool fit);
    bool followsTextScale() const { return m_FollowsTextScale; }
    void SetFollowsTextScale(bool follow);
    // The size the text is laid out and drawn at: the font size, times the text scale when
    // it follows it, shrunk to fit its rect with best fit.
    float shownFontSize();
    const std::vector<Sprite>& inlineSprites() const { return m_Sprites; }
    void SetInlineSprites(std::vector<Sprite> sprites);

    // The layout in the current rect.
    const TextLayoutResult& layout();
    // The size the text takes without wrapping (at the scaled size, before any fit).
    Vector2 preferredSize();

    void Draw(Painter& painter, Color tint) override;

private:
    void Invalidate() { m_LayoutValid = false; }
    float ScaledFontSize() const;
    // The glyphs of the laid-out runs as meshes in the label's space, each on one texture.
    struct GlyphMesh {
        std::size_t run = 0; // of the layout
        TextureId texture = 0;
        Mesh mesh;
    };
    void BuildGlyphMeshes(GlyphSource& glyphs, const Rect& rect, float pixelSize, float base, float pixelScale);

    void Assign(std::string text) const;

    mutable std::string m_Text;
    mutable std::vector<TextRun> m_Runs;
    std::function<std::string()> m_Source;
    mutable bool m_SourceStale = false;
    std::vector<Sprite> m_Sprites;
    float m_FontSize = 36.0f;
    HorizontalAlignment m_Horizontal = HorizontalAlignment::Left;
    VerticalAlignment m_Vertical = VerticalAlignment::Top;
    bool m_WordWrap = false;
    bool m_BestFit = false;
    bool m_FollowsTextScale = false;

    TextLayoutResult m_Layout;
    mutable bool m_LayoutValid = false;
    Vector2 m_LayoutSize{-1.0f, -1.0f};
    const IFontMetrics* m_LayoutMetrics = nullptr;
    float m_LayoutScaled = -1.0f; // the scaled font size the layout was made for
    float m_LayoutFontSize = 0.0f; // the size it came out at

    std::vector<GlyphMesh> m_GlyphMeshes;
    bool m_MeshesValid = false;
    const GlyphSource* m_MeshSource = nullptr;
    std::uint64_t m_MeshGeneration = 0;
    float m_MeshBase = 0.0f;       // the glyph size the quads came from
    float m_MeshUnitsPerPixel = 0.0f; // label units per pixel of that size
    Rect m_MeshRect;
};

} // namespace Engine
