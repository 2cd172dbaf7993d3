/*
 * Writes a byte buffer to a path through C stdio and reports the first step that fails.
 */
#include "WholeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Engine {

bool WholeFile::Write(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string* error)
{
    auto fail = [&](int reason) {
        *error = "cannot write " + path + ": " + std::strerror(reason);
        return false;
    };
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return fail(errno);
    errno = 0;
    // Flushing here brings out errors on bytes still held in the stdio buffer.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
    // Saved before fclose, which may change errno and must run even after a failed write.
    const int writeError = errno;
    const bool closed = std::fclose(file) == 0;
    const int closeError = errno;
    // EIO gives a reason when errno was left at zero.
    if (!written)
        return fail(writeError != 0 ? writeError : EIO);
    if (!closed)
        return fail(closeError != 0 ? closeError : EIO);
    return true;
}

} // namespace Engine
