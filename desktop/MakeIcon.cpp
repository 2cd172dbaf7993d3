// Writes the game's icon (see IconPainter) as a PNG, at build time:
//   shatterfield_icon SIZE FILE
#include "platform/ui/IconPainter.h"

#include "platform/WholeFile.h"
#include "platform/sdl/PngEncoder.h"

#include <SDL.h>

#include <cstdlib>
#include <iostream>
#include <string>

// Paints the icon in memory, encodes it through an SDL surface and writes the file, exiting with 2
// for bad arguments and 1 for a failed step.
int main(int argc, char** argv)
{
    // A wrong argument count or a non-numeric SIZE gives 0, which the range check rejects.
    const int size = argc == 3 ? std::atoi(argv[1]) : 0;
    if (size < 16 || size > 1024) {
        std::cerr << "usage: shatterfield_icon SIZE FILE (SIZE from 16 to 1024)\n";
        return 2;
    }
    std::vector<std::uint8_t> pixels = Engine::IconPainter::Paint(size);
    // The surface borrows the pixels, so the vector must outlive it; a row is size * 4 bytes, 1024
    // for size 256.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size, size, 32, size * 4, SDL_PIXELFORMAT_RGBA32);
    std::string error;
    std::vector<std::uint8_t> png;
    bool ok = surface != nullptr && Engine::PngEncoder::Encode(surface, &png, &error);
    if (surface == nullptr)
        error = std::string("cannot make a picture: ") + SDL_GetError();
    SDL_FreeSurface(surface);
    // After an earlier failure nothing is written and its error is kept.
    ok = ok && Engine::WholeFile::Write(argv[2], png, &error);
    if (!ok) {
        std::cerr << "shatterfield_icon: " << argv[2] << ": " << error << '\n';
        return 1;
    }
    return 0;
}
