/*
 * Draws a 40-cell bar by rewriting a single terminal line: the carriage return in Draw puts each
 * new bar over the last. m_Visible says a bar stands on the line now; m_Drawn stays set once any
 * bar was drawn.
 */
#include "app/ProgressBar.h"

#include <unistd.h>

#include <cstdio>

namespace App {

namespace {
constexpr int c_Width = 40;
constexpr double c_FirstDraw = 0.5;  // wall seconds: short runs show no bar
constexpr double c_RedrawEvery = 0.1;
} // namespace

ProgressBar::ProgressBar(double totalGameSeconds)
    : m_Total(totalGameSeconds), m_Terminal(isatty(STDERR_FILENO) != 0), m_NextDraw(c_FirstDraw)
{
}

void ProgressBar::Update(double gameSeconds, double wallSeconds)
{
    // m_NextDraw moves with wall time, so a fast simulation does not flood the terminal.
    if (!m_Terminal || wallSeconds < m_NextDraw)
        return;
    Draw(gameSeconds);
    m_NextDraw = wallSeconds + c_RedrawEvery;
}

void ProgressBar::Draw(double gameSeconds)
{
    const double fraction = m_Total > 0.0 ? gameSeconds / m_Total : 1.0;
    // Truncates, so a cell fills once its whole share has passed: 50 of 120 game seconds give
    // 16.67, hence 16 cells.
    const int filled = static_cast<int>(fraction * c_Width);
    std::fprintf(stderr, "\r[");
    for (int i = 0; i < c_Width; ++i)
        std::fputc(i < filled ? '#' : '.', stderr);
    std::fprintf(stderr, "] %5.1f%%  %.0f / %.0f game s", fraction * 100.0, gameSeconds, m_Total);
    std::fflush(stderr);
    m_Visible = true;
    m_Drawn = true;
}

void ProgressBar::Clear()
{
    if (!m_Visible)
        return;
    std::fputs("\r\033[K", stderr);
    std::fflush(stderr);
    m_Visible = false;
}

void ProgressBar::Finish(double gameSeconds)
{
    // Tests m_Drawn, not m_Visible: a bar that Clear has just wiped still gets its final line.
    if (!m_Drawn)
        return;
    Draw(gameSeconds);
    std::fputc('\n', stderr);
    m_Visible = false;
}

} // namespace App
