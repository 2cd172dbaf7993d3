#pragma once
// Encodes a picture as PNG bytes in memory, so that writing the file is a separate step
// whose every write is checked (SDL_image's own file writer does not report a failed write).
#include <cstdint>
#include <string>
#include <vector>

struct SDL_Surface;

namespace Engine {

class PngEncoder {
public:
    // False with *error when the encoder failed.
    static bool Encode(SDL_Surface* surface, std::vector<std::uint8_t>* png, std::string* error);
};

} // namespace Engine
