#pragma once
// The allowed values of an authored number, with the words that tell the designer what was
// expected ("must be > 0", "must be in [0, 1]"). A plain value made where a key is read.
#include <limits>
#include <string>

struct Range {
    double Min = -std::numeric_limits<double>::infinity();
    double Max = std::numeric_limits<double>::infinity();
    bool MinExcluded = false;
    bool MaxExcluded = false;

    static Range Any() { return {}; }
    static Range Above(double min) { return {min, std::numeric_limits<double>::infinity(), true, false}; }
    static Range AtLeast(double min) { return {min, std::numeric_limits<double>::infinity(), false, false}; }
    static Range Between(double min, double max) { return {min, max, false, false}; }
    static Range AboveUpTo(double min, double max) { return {min, max, true, false}; }

    bool IsAny() const;
    bool Contains(double value) const;
    // "> 0", ">= 1", "in [0, 1]", "> 0 and <= 1"
    std::string Describe() const;

    // A number as a designer wrote it: "-1", "0.38", "1e+38".
    static std::string Text(double value);
};
