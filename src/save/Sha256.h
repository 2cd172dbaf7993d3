#pragma once
// The SHA-256 digest (FIPS 180-4) of a run of bytes, written as 64 lowercase hex digits: the
// checksum of an exported saved game, which tells a damaged or edited export from a whole
// one. Stateless.
#include <string>
#include <string_view>

class Sha256 {
public:
    Sha256() = delete;

    static std::string Hex(std::string_view bytes);
};
