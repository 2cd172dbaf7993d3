#pragma once
// Writes a file whole from bytes already in memory (a screenshot's PNG), checking every
// write and the close: a full disk or a device that refuses bytes is an error naming the
// path and the reason, never a silent success.
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class WholeFile {
public:
    // Creates or truncates the file and writes the bytes; false with *error
    // ("cannot write PATH: REASON") when any of it did not reach the file.
    static bool Write(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string* error);
};

} // namespace Engine
