#pragma once
// How much of what exists only to be seen the game draws: the length and detail of the balls'
// trails, the share of particles a burst throws and the decorative glows. The play itself
// never reads it, so a game plays the same at every level.
//
// Fixed at low, medium or high, or automatic: a governor then watches how long the drawn
// frames take (the game's frame and its drawing, as the window reports them) and lowers the
// level one step when they keep running past most of a 60 fps frame, and raises it again
// after a stretch of frames well within it. Automatic starts high; frames that are not drawn
// (headless runs, scripts between screenshots) report nothing and change nothing.
//
// The trails' detail also follows how many of them are in play: the more balls, the farther
// apart the points of each trail on its straight stretches (its corners are always kept).
//
// Lifecycle: one per runtime, set from the command line before the scene runs.
#include <optional>
#include <string_view>

namespace Engine {

class VisualQuality {
public:
    enum class Level { Low = 0, Medium = 1, High = 2 };
    enum class Mode { Auto, Low, Medium, High };

    // "low", "medium", "high" or "auto"; nothing for another word.
    static std::optional<Mode> Parse(std::string_view word);

    // A fixed mode sets its level at once; automatic starts from high.
    void SetMode(Mode mode);
    Mode mode() const { return m_Mode; }
    Level level() const { return m_Level; }

    // The governor's input: seconds the work of one drawn frame took.
    void ReportFrame(double seconds);
    static constexpr double FrameBudget = 1.0 / 60.0;

    // What the renderers read.
    // The share of its set time a trail keeps.
    float trailTimeScale() const;
    // World units between the points of a trail on a straight stretch, for `trails` in play.
    float trailSpacing(int trails) const;
    // The share of its particles a burst throws.
    float particleShare() const;
    // Whether decorative glows are drawn.
    bool glows() const { return m_Level != Level::Low; }

    // The trails in play (they count themselves in and out).
    int trails() const { return m_Trails; }
    void AddTrail() { ++m_Trails; }
    void RemoveTrail() { --m_Trails; }

private:
    void Step(int direction);

    Mode m_Mode = Mode::Auto;
    Level m_Level = Level::High;
    double m_Average = 0.0; // of the reported frames, smoothed
    int m_Long = 0;         // frames in a row with the average past the high mark
    int m_Short = 0;        // likewise within the low mark
    int m_Trails = 0;
};

} // namespace Engine
