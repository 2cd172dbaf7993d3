#pragma once
// The simulator's progress bar on stderr, drawn only when stderr is a terminal and only once
// a run has taken half a wall second. The table rows go to stdout in between: Clear erases
// the bar's line before a row is printed, and the next Update draws it again below the row.
//
// Lifecycle: one per run; Update after every stretch of frames, Finish once at the end.
namespace App {

class ProgressBar {
public:
    explicit ProgressBar(double totalGameSeconds);

    void Update(double gameSeconds, double wallSeconds);
    void Clear();
    // Leaves the bar at its final state on its own line, if it was ever drawn.
    void Finish(double gameSeconds);

private:
    void Draw(double gameSeconds);

    double m_Total;
    bool m_Terminal;
    bool m_Visible = false;
    bool m_Drawn = false;
    double m_NextDraw = 0.5; // wall seconds
};

} // namespace App
