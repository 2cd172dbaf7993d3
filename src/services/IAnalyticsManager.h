#pragma once
// What the play statistics call on the analytics: the two events, when they are due.
// AnalyticsManager is the one implementation; the economy holds it through this face.
class IAnalyticsManager {
public:
    // Tutorial step `phase` (0 is the first) was completed after `time` seconds in it.
    virtual void Tutorial(float time, int phase) = 0;
    // A level was passed after `time` seconds in it; `level` is the level now being played.
    virtual void LevelPassed(float time, int level, float incomeInLevel) = 0;

protected:
    ~IAnalyticsManager() = default;
};
