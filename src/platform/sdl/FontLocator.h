#pragma once
// Finds the interface font on the player's machine through fontconfig: a rounded,
// friendly family first (Quicksand, then Comfortaa), DejaVu Sans when neither is there.
#include <string>

namespace Engine {

class FontLocator {
public:
    // The path of the best font file found, or empty when fontconfig finds nothing at all.
    static std::string FindInterfaceFont();
    // The file fontconfig matches for one family, only if it really is that family.
    static std::string FindFamily(const std::string& family);
};

} // namespace Engine
