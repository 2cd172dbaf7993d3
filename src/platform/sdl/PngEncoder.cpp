/*
 * Lets SDL_image write a PNG into the caller's vector through a custom SDL stream. Encode keeps
 * the stream's state on its own stack and hangs it on the stream, where the callbacks find it
 * again through Of. The stream therefore has to be closed before Encode returns.
 */
#include "PngEncoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace Engine {

namespace {
// An SDL stream that grows a byte vector; the encoder writes through it.
struct Growing {
    std::vector<std::uint8_t>* bytes;
    // May lie beyond the end of the vector after a seek; the next write fills the gap.
    std::size_t position = 0;
};

Growing& Of(SDL_RWops* rw) { return *static_cast<Growing*>(rw->hidden.unknown.data1); }

Sint64 SDLCALL Size(SDL_RWops* rw) { return static_cast<Sint64>(Of(rw).bytes->size()); }

Sint64 SDLCALL Seek(SDL_RWops* rw, Sint64 offset, int whence)
{
    Growing& g = Of(rw);
    Sint64 base = 0;
    if (whence == RW_SEEK_CUR)
        base = static_cast<Sint64>(g.position);
    else if (whence == RW_SEEK_END)
        base = static_cast<Sint64>(g.bytes->size());
    const Sint64 target = base + offset;
    if (target < 0)
        return SDL_SetError("seek before the start of the picture");
    g.position = static_cast<std::size_t>(target);
    return target;
}

size_t SDLCALL Read(SDL_RWops*, void*, size_t, size_t) { return 0; }

size_t SDLCALL Write(SDL_RWops* rw, const void* data, size_t size, size_t count)
{
    Growing& g = Of(rw);
    const std::size_t length = size * count;
    // Grows only when the write passes the end, so writing after a seek back replaces bytes in
    // place: with 100 bytes held, 4 bytes at position 8 leave the size at 100.
    if (g.bytes->size() < g.position + length)
        g.bytes->resize(g.position + length);
    if (length > 0)
        std::memcpy(g.bytes->data() + g.position, data, length);
    g.position += length;
    // SDL expects the number of items here, not bytes; fewer than count would mean a failed write.
    return count;
}

int SDLCALL Close(SDL_RWops* rw)
{
    // Frees the stream alone, since its state is a local of Encode.
    SDL_FreeRW(rw);
    return 0;
}
} // namespace

bool PngEncoder::Encode(SDL_Surface* surface, std::vector<std::uint8_t>* png, std::string* error)
{
    png->clear();
    Growing growing{png};
    SDL_RWops* rw = SDL_AllocRW();
    if (rw == nullptr) {
        *error = std::string("cannot encode the picture: ") + SDL_GetError();
        return false;
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = Size;
    rw->seek = Seek;
    rw->read = Read;
    rw->write = Write;
    rw->close = Close;
    rw->hidden.unknown.data1 = &growing;
    // The 0 tells SDL_image to leave the stream open, so the close below is the only one, whether
    // or not encoding worked.
    const bool encoded = IMG_SavePNG_RW(surface, rw, 0) == 0;
    SDL_RWclose(rw);
    if (!encoded) {
        *error = std::string("cannot encode the picture: ") + IMG_GetError();
        return false;
    }
    return true;
}

} // namespace Engine
