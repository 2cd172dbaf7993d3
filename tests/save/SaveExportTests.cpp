/*
 * Checks SHA-256 digests against known values, then the text form of a saved game in both
 * directions: entries written and read back must match bit for bit, and a damaged or edited text
 * must be refused with a line number and a message. The refusal cases mostly derive from one good
 * export through Replaced, wrapped in Resigned where the checksum must still match so that the
 * reader gets as far as the faulty line. They rely on the layout: a format line, one line per
 * entry, then a line with the digest of everything before it.
 */
#include "save/SaveExport.h"
#include "save/Sha256.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

using Entries = SaveExport::Entries;
using Value = Engine::PrefStore::Value;

float FromBits(std::uint32_t bits) { return std::bit_cast<float>(bits); }

// Stricter than the variant's own ==, which takes 0.0f and -0.0f as equal and would let a lost
// sign pass.
bool SameBits(const Value& a, const Value& b)
{
    // The types must agree first: std::get<float>(b) below throws if b holds something else.
    if (a.index() != b.index())
        return false;
    if (const auto* f = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

TEST(Sha256, KnownDigests)
{
    EXPECT_EQ(Sha256::Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256::Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // 56 bytes: the length no longer fits the first tail block.
    EXPECT_EQ(Sha256::Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    // 1,000,000 bytes are exactly 15,625 blocks of 64, so the padding and length need a block of
    // their own after the last full one.
    EXPECT_EQ(Sha256::Hex(std::string(1000000, 'a')),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

// Every value a store can hold, written and read back bit for bit, keys and strings of any
// bytes included.
TEST(SaveExport, EveryTypeAndOddBytesReadBackExactly)
{
    // The counter is an int because an unsigned char could never reach 256 to end the loop.
    std::string everyByte;
    for (int b = 0; b < 256; ++b)
        everyByte += static_cast<char>(b);
    // The key with a NUL is built with its length of 7, since the plain constructor would stop at
    // "nul". 0x807FFFFF has its sign bit set, a zero exponent and a full mantissa, so it is the
    // negative denormal farthest from zero.
    Entries entries = {
        {"int min", std::numeric_limits<std::int32_t>::min()},
        {"int max", std::numeric_limits<std::int32_t>::max()},
        {"zero", 0},
        {"negative zero", -0.0f},
        {"tenth", 0.1f},
        {"largest float", FLT_MAX},
        {"smallest float", -FLT_MAX},
        {"huge coins", 3.4e38f},
        {"smallest denormal", FromBits(0x00000001u)},
        {"largest denormal", FromBits(0x807FFFFFu)},
        {"smallest normal", FLT_MIN},
        {"third", 1.0f / 3.0f},
        {"empty string", std::string()},
        {"every byte", everyByte},
        {"quotes and backslashes", std::string("\"\\\\\" \\x41 \\")},
        {"line breaks", std::string("one\ntwo\r\nthree\t")},
        {"unicode", std::string("héllo ✓ 🎮")},
        {"", std::string("the empty key")},
        {std::string("nul\0key", 7), 7},
        {"key \"quoted\" \\ \n", 1.5f},
        {"CT", std::string("2026-12-25T03:10:00Z")},
    };
    // Many floats of every size.
    std::mt19937 gen(5);
    // The fixed seed gives the same floats on each run, so a failure can be repeated. Random bit
    // patterns spread over the exponents, tiny and huge alike, where a uniform range would yield
    // mostly large values.
    for (int i = 0; i < 2000; ++i) {
        float value;
        // Patterns with all exponent bits set, about 1 in 256, are infinities or NaN, which the
        // reader refuses; they are drawn again.
        do
            value = FromBits(static_cast<std::uint32_t>(gen()));
        while (!std::isfinite(value));
        entries.emplace("random float " + std::to_string(i), value);
    }

    const std::string text = SaveExport::Write(entries);
    EXPECT_TRUE(text.starts_with("shatterfield-save 1\n"));
    // Line breaks may appear only as separators and other bytes must be printable ASCII, so the
    // odd bytes above have to come out escaped. The cast to unsigned keeps bytes from 0x80 up from
    // comparing as negative where char is signed.
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        ASSERT_TRUE(text[at] == '\n' || (byte >= 0x20 && byte <= 0x7e)) << "a raw byte " << int(byte) << " at " << at;
    }
    // 0.1f is really about 0.10000000149, yet "0.1" is enough to read back the same float.
    EXPECT_NE(text.find("\"tenth\" float 0.1\n"), std::string::npos) << "a float in its fewest digits";
    EXPECT_NE(text.find("\"int min\" int -2147483648\n"), std::string::npos);

    SaveExport::Problem problem;
    const auto read = SaveExport::Read(text, &problem);
    ASSERT_TRUE(read) << problem.Describe("save.txt");
    // Equal sizes, together with finding each written key below, rule out extra entries as well as
    // lost ones.
    ASSERT_EQ(read->size(), entries.size());
    for (const auto& [key, value] : entries) {
        const auto found = read->find(key);
        ASSERT_NE(found, read->end()) << SaveExport::Quote(key);
        EXPECT_TRUE(SameBits(found->second, value)) << SaveExport::Quote(key);
    }
    EXPECT_EQ(SaveExport::Write(*read), text) << "written again, the file is the same";
}

// The lines of an export with its checksum line made anew: an edit by someone who knows the
// format, which only the checks of the lines themselves can catch.
std::string Resigned(std::string text)
{
    // Searches from the end, so the same word inside an earlier key or value is not taken for the
    // checksum line. The text must still have that line: without it, resize would throw.
    const std::size_t last = text.rfind("sha256 ");
    text.resize(last);
    // The digest covers the text up to and including the line break before the checksum line.
    return text + "sha256 " + Sha256::Hex(text) + "\n";
}

// Changes the first occurrence only. A text that isn't found is recorded as a failure with its
// name before replace throws on the bad position, so a case can't silently test the unedited
// export.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

TEST(SaveExport, DamagedOrEditedExportsAreRefusedNamingTheLineAndWhatIsWrong)
{
    const Entries entries = {
        {"CT", std::string("2026-12-25T03:10:00Z")}, // line 2
        {"Level", 12},                               // line 3
        {"MB", 1234.5f},                             // line 4
        {"MP", 40.0f},                               // line 5
        {"some service key", 3},                     // line 6
    };
    const std::string good = SaveExport::Write(entries);
    std::string binary;
    std::mt19937 gen(11);
    for (int i = 0; i < 4096; ++i)
        binary += static_cast<char>(gen());
    std::string checksumOffByOne = good;
    // The text ends in a line break, so size() - 2 is the last digit of the digest. A '0' becomes
    // '1' and anything else becomes '0', so the digit always changes and stays valid hex.
    checksumOffByOne[good.size() - 2] = checksumOffByOne[good.size() - 2] == '0' ? '1' : '0';

    struct Case {
        const char* name;
        std::string text;
        int line;
        std::string says;
    };
    const Case cases[] = {
        {"an empty file", "", 0, "the file is empty"},
        {"a binary file", binary, 1, "not an exported saved game"},
        {"a bad format line", Replaced(good, "shatterfield-save 1", "shatterfield save 1"), 1,
         "not an exported saved game: the first line is not \"shatterfield-save 1\""},
        {"another version", Replaced(good, "shatterfield-save 1", "shatterfield-save 2"), 1,
         "format version \"2\"; this game reads version 1"},
        {"the checksum off by one character", checksumOffByOne, 7, "the checksum does not match"},
        {"a value edited", Replaced(good, "1234.5", "9234.5"), 7, "the checksum does not match"},
        {"a line cut", good.substr(0, good.find("\"MB\" float") + 7), 4, "ends without its checksum line"},
        {"the checksum line cut", good.substr(0, good.size() - 1), 7, "no line break at its end"},
        {"a key with the wrong type", Resigned(Replaced(good, "\"MP\" float 40", "\"MP\" int 40")), 5,
         "\"MP\": expected a float, found an int"},
        {"a string where an int goes", Resigned(Replaced(good, "\"Level\" int 12", "\"Level\" string \"12\"")), 3,
         "\"Level\": expected an int, found a string"},
        {"a duplicate key", Resigned(Replaced(good, "\"MP\" float 40", "\"MB\" float 40")), 5,
         "\"MB\": the key is there twice (first on line 4)"},
        {"a value missing", Resigned(Replaced(good, "\"MB\" float 1234.5", "\"MB\" float")), 4,
         "\"MB\": expected a space and a value after the type"},
        {"not a number", Resigned(Replaced(good, "1234.5", "12x4.5")), 4, "\"MB\": expected a float, found \"12x4.5\""},
        {"NaN", Resigned(Replaced(good, "1234.5", "nan")), 4, "\"MB\": expected a finite float, found \"nan\""},
        {"an infinite service value",
         Resigned(Replaced(good, "\"some service key\" int 3", "\"some service key\" float inf")), 6,
         "expected a finite float, found \"inf\""},
        {"beyond the float range", Resigned(Replaced(good, "1234.5", "1e39")), 4, "out of the 32-bit float range"},
        {"beyond the int range", Resigned(Replaced(good, "int 12", "int 2147483648")), 3, "out of the 32-bit range"},
        {"gems below nothing", Resigned(Replaced(good, "\"MP\" float 40", "\"MP\" float -40")), 5,
         "\"MP\": out of the range the game accepts: below 0"},
        {"level 0", Resigned(Replaced(good, "\"Level\" int 12", "\"Level\" int 0")), 3,
         "\"Level\": out of the range the game accepts: below 1"},
        {"an unknown type", Resigned(Replaced(good, "\"Level\" int", "\"Level\" long")), 3, "unknown type \"long\""},
        {"a key without its closing quote", Resigned(Replaced(good, "\"Level\" int 12", "\"Level int 12")), 3,
         "without its closing quote for the key"},
        {"an unknown escape", Resigned(Replaced(good, "2026-12-25", "2026\\q12-25")), 2, "an unknown escape \\q"},
        {"a raw control byte", Resigned(Replaced(good, "2026-12-25", "2026\t12-25")), 2, "not printable text (0x09)"},
        {"an empty line", Resigned(Replaced(good, "\"Level\" int 12\n", "\"Level\" int 12\n\n")), 4,
         "expected a quoted text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveExport::Problem problem;
        EXPECT_FALSE(SaveExport::Read(c.text, &problem));
        EXPECT_EQ(problem.line, c.line) << problem.what;
        // Only a part of the message has to match, so a case can leave out wording it does not
        // care about.
        EXPECT_NE(problem.what.find(c.says), std::string::npos) << problem.what;
    }
    SaveExport::Problem problem;
    // The unedited export must be accepted; otherwise the refusals above could come from the
    // export itself and not from the edits.
    EXPECT_TRUE(SaveExport::Read(good, &problem)) << problem.what;
    problem = {5, "\"MP\": expected a float, found an int"};
    EXPECT_EQ(problem.Describe("save.txt"), "save.txt:5: \"MP\": expected a float, found an int");
    const SaveExport::Problem whole{0, "the file is empty"};
    EXPECT_EQ(whole.Describe("save.txt"), "save.txt: the file is empty");
}

} // namespace
