/*
 * Shortens text for messages, with Cut doing the work for both quoting one word and trimming the
 * long words of a whole message.
 */
#include "app/WordQuote.h"

#include <cctype>

namespace App {

namespace {
bool Space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
} // namespace

std::string WordQuote::Cut(std::string_view text, std::size_t shown)
{
    if (text.size() <= shown)
        return std::string(text);
    std::size_t length = shown;
    // `shown` counts bytes. If a two-byte character fills bytes 39 and 40, a cut at 40 steps back
    // to 39 and drops it whole.
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        --length; // text[length] continues a character: cut before that character starts
    return std::string(text.substr(0, length)) + "...";
}

std::string WordQuote::Quote(std::string_view word, std::size_t shown) { return "\"" + Cut(word, shown) + "\""; }

std::string WordQuote::ShortenWords(std::string_view message)
{
    std::string shortened;
    std::size_t i = 0;
    while (i < message.size()) {
        std::size_t end = i;
        while (end < message.size() && Space(message[end]) == Space(message[i]))
            ++end;
        const std::string_view run = message.substr(i, end - i);
        // Whitespace runs are copied unchanged; a 300-byte word becomes 40 bytes plus "...".
        shortened += Space(message[i]) || run.size() <= c_LongestKept ? std::string(run) : Cut(run);
        i = end;
    }
    return shortened;
}

} // namespace App
