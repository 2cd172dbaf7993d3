#pragma once
// The names of the pictures that the game paints for itself at start (the generated art:
// "ball", "glow", "coin" ...), which content records may name as their sprite. Kept beside
// the loader so a record can be checked without painting anything.
#include <string_view>
#include <vector>

class SpriteNames {
public:
    static const std::vector<std::string_view>& All();
    static bool IsKnown(std::string_view name);
};
