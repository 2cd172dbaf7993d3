#pragma once
// The player's display choices that every part of the interface reads: how amounts are
// written (the suffix form, scientific or engineering notation), the text scale, and
// reduced motion (no pulses, shakes, slides or bounces: panels appear at once, floating
// texts fade where they start). One set per running engine, all at their defaults until
// the options load the saved choices.
#include "interface/NumberFormatter.h"

class DisplaySettings {
public:
    using e_Notation = NumberFormatter::e_Notation;

    e_Notation Notation = e_Notation::Suffix;
    float TextScale = 1.0f; // 1, 1.25 or 1.5
    bool ReducedMotion = false;

    // The set of the running engine.
    static DisplaySettings& Current();
};
