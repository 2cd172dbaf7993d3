#include "VisualQuality.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
constexpr double HighMark = 0.85;  // of the budget: frames past it are long
constexpr double LowMark = 0.45;   // frames within it are short
constexpr int LongFrames = 30;     // long frames in a row before the level drops
constexpr int ShortFrames = 240;   // short frames in a row before it rises
constexpr double Smoothing = 0.1;  // weight of the newest frame in the average
// Trails up to this many keep the full detail; beyond, the spacing grows with the square root
// of their number, so that all the trails together keep about the same number of points.
constexpr float FullDetailTrails = 60.0f;
} // namespace

std::optional<VisualQuality::Mode> VisualQuality::Parse(std::string_view word)
{
    if (word == "auto")
        return Mode::Auto;
    if (word == "low")
        return Mode::Low;
    if (word == "medium")
        return Mode::Medium;
    if (word == "high")
        return Mode::High;
    return std::nullopt;
}

void VisualQuality::SetMode(Mode mode)
{
    m_Mode = mode;
    m_Level = mode == Mode::Low ? Level::Low : mode == Mode::Medium ? Level::Medium : Level::High;
    m_Average = 0.0;
    m_Long = m_Short = 0;
}

void VisualQuality::ReportFrame(double seconds)
{
    if (m_Mode != Mode::Auto || !(seconds >= 0.0))
        return;
    m_Average = m_Average == 0.0 ? seconds : m_Average + (seconds - m_Average) * Smoothing;
    m_Long = m_Average > HighMark * FrameBudget ? m_Long + 1 : 0;
    m_Short = m_Average < LowMark * FrameBudget ? m_Short + 1 : 0;
    if (m_Long >= LongFrames)
        Step(-1);
    else if (m_Short >= ShortFrames)
        Step(+1);
}

void VisualQuality::Step(int direction)
{
    const int level = std::clamp(static_cast<int>(m_Level) + direction, 0, 2);
    m_Level = static_cast<Level>(level);
    // The new level gets a fresh look: the frames before it say nothing about it.
    m_Average = 0.0;
    m_Long = m_Short = 0;
}

float VisualQuality::trailTimeScale() const
{
    switch (m_Level) {
    case Level::Low: return 0.5f;
    case Level::Medium: return 0.75f;
    case Level::High: break;
    }
    return 1.0f;
}

float VisualQuality::trailSpacing(int trails) const
{
    const float base = m_Level == Level::High ? 0.12f : m_Level == Level::Medium ? 0.2f : 0.35f;
    const float crowd = static_cast<float>(std::max(trails, 0)) / FullDetailTrails;
    return crowd > 1.0f ? base * std::sqrt(crowd) : base;
}

float VisualQuality::particleShare() const
{
    switch (m_Level) {
    case Level::Low: return 0.35f;
    case Level::Medium: return 0.65f;
    case Level::High: break;
    }
    return 1.0f;
}

} // namespace Engine
