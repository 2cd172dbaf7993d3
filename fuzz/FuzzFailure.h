#pragma once
// How a fuzz target reports a broken promise that no sanitizer sees (a wrong value, a lost
// row): one line on stderr, then abort(), which libFuzzer treats as a crash and saves the
// input that caused it.
#include <cstdio>
#include <cstdlib>
#include <string>

namespace Fuzz {

[[noreturn]] inline void Failure(const std::string& what)
{
    std::fprintf(stderr, "fuzz finding: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

// A text short enough for a message, with bytes outside printable ASCII as \xNN.
inline std::string Printable(const std::string& bytes, std::size_t longest = 80)
{
    std::string out;
    for (std::size_t i = 0; i < bytes.size() && i < longest; ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            out.push_back(static_cast<char>(c));
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        }
    }
    if (bytes.size() > longest)
        out += "...";
    return out;
}

} // namespace Fuzz
