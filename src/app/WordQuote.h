#pragma once
// Quotes the words that messages echo back to whoever typed them, at a readable length: a
// bad word of a script may be a hundred megabytes long, and the message that names it
// must still fit on a line.
#include <cstddef>
#include <string>
#include <string_view>

namespace App {

class WordQuote {
public:
    // How much of a long word a message shows.
    static constexpr std::size_t c_Shown = 40;
    // Words up to this length pass ShortenWords whole (paths and names in messages).
    static constexpr std::size_t c_LongestKept = 256;

    // The text, cut after `shown` characters (never inside a UTF-8 character) and then
    // ending in "..." when it is longer.
    static std::string Cut(std::string_view text, std::size_t shown = c_Shown);
    // The word (or a text) in double quotes, cut as Cut cuts it.
    static std::string Quote(std::string_view word, std::size_t shown = c_Shown);
    // The message with every word longer than c_LongestKept cut as Quote cuts it, for
    // messages that echo words they were handed (scene paths, operation names, arguments).
    static std::string ShortenWords(std::string_view message);
};

} // namespace App
