/*
 * Turns script text into ScriptStep values and stops at the first line that does not fit.
 * ParseFile loads the bytes and passes them to Parse, which cuts them into numbered lines;
 * ParseLine splits a line into words, and LineReader picks the command from the first word and
 * checks its arguments. LineReader holds both the raw line and its words, because some arguments
 * must keep the spacing that splitting loses. A step reaches the caller's list once its whole line
 * has passed, so a refused line leaves no half-filled step behind.
 */
#include "app/ScriptParser.h"

#include "app/CommandLimits.h"
#include "app/ScenePaths.h"
#include "app/WordQuote.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace App {

namespace {
using Command = ScriptStep::Command;

// The cast matters because isspace is undefined for negative values other than EOF, and a plain
// char holding a byte of non-ASCII text can be negative.
bool Space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Where the first `words` words of a line end.
std::size_t AfterWords(std::string_view line, std::size_t words)
{
    // Stops on the space right after the last counted word, not on the next word: "expect-text A/B
    // hi" with two words gives 15. With too few words it stops at line.size(), so callers can pass
    // the result to substr without a range error.
    std::size_t i = 0;
    for (std::size_t word = 0; word < words; ++word) {
        while (i < line.size() && Space(line[i]))
            ++i;
        while (i < line.size() && !Space(line[i]))
            ++i;
    }
    return i;
}

// The text after the first `skip` words of a line and the one space after them, exactly as
// written: inner and trailing spaces stay, only the '\r' of a CRLF line end goes.
std::string AsWritten(std::string_view line, std::size_t skip)
{
    // Parse cuts only at '\n', so a CRLF line still carries its '\r' here and would otherwise
    // become part of the expected text.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    std::size_t i = AfterWords(line, skip);
    // Skips one space and no more, so "expect-text A/B  hi" yields " hi" with its second space
    // kept. The test covers a line that ends with the path: stepping past the end would make
    // substr throw.
    if (i < line.size())
        ++i; // the separator
    return std::string(line.substr(i));
}

// The text after the first `skip` words, without the spaces around it.
std::string Trimmed(std::string_view line, std::size_t skip)
{
    // Unlike AsWritten, this drops every surrounding space, and a closing '\r' counts as one.
    // Spaces inside the text stay as they are.
    std::string_view rest = line.substr(AfterWords(line, skip));
    while (!rest.empty() && Space(rest.front()))
        rest.remove_prefix(1);
    while (!rest.empty() && Space(rest.back()))
        rest.remove_suffix(1);
    return std::string(rest);
}

// Puts one space between words whatever the script had, so "a   b" comes out as "a b". `pref set
// ... string` and `expect-pref` both build their value here, which keeps the two comparable. Gives
// an empty string when `from` is past the last word.
std::string Join(const std::vector<std::string>& words, std::size_t from)
{
    std::string joined;
    for (std::size_t i = from; i < words.size(); ++i)
        joined += (i > from ? " " : "") + words[i];
    return joined;
}

std::string Found(const std::string& word) { return ", found " + WordQuote::Quote(word); }

// The checks of one line; each returns false with *problem set.
class LineReader {
public:
    // Keeps a view of the line and a reference to *problem, so both must outlive the reader and
    // `problem` must not be null. `words` must hold at least one word, since Read takes the first
    // without checking.
    LineReader(std::string_view line, std::vector<std::string> words, std::string* problem)
        : m_Line(line), m_Words(std::move(words)), m_Problem(*problem)
    {
    }

    // Matches the command by exact, case-sensitive comparison. The command is stored before the
    // arguments are checked, so after a false return the step may be partly filled and must be
    // thrown away, as ParseLine does.
    bool Read(ScriptStep* step)
    {
        const std::string& command = m_Words[0];
        if (command == "wait") {
            step->command = Command::Wait;
            // The word count comes first in the && chain, so m_Words[1] is not touched when it is
            // missing. The other commands rely on the same order.
            return Needs(2, "wait SECONDS") &&
                   Number(m_Words[1], CommandLimits::GameSeconds, "wait takes game seconds", &step->seconds);
        }
        if (command == "frames") {
            step->command = Command::Frames;
            return Needs(2, "frames N") && Whole(m_Words[1], CommandLimits::Frames, "frames takes a whole number",
                                                 &step->frames);
        }
        if (command == "tap")
            return Tap(step);
        if (command == "key") {
            step->command = Command::Key;
            if (!Needs(2, "key NAME"))
                return false;
            // An unknown name gives an empty optional, which becomes an error here, so the step
            // never carries an unset key.
            const std::optional<Engine::Key> key = Engine::Keys::FromName(m_Words[1]);
            if (!key)
                return Fail("key takes the name of a key: Escape or F1 to F12" + Found(m_Words[1]));
            step->key = *key;
            return true;
        }
        if (command == "press") {
            step->command = Command::Press;
            return Needs(2, "press PATH") && Path(m_Words[1], step);
        }
        if (command == "hold") {
            step->command = Command::Hold;
            return Needs(3, "hold PATH SECONDS") && Path(m_Words[1], step) &&
                   Number(m_Words[2], CommandLimits::GameSeconds, "hold takes game seconds", &step->seconds);
        }
        if (command == "expect-interactable" || command == "expect-not-interactable") {
            const bool interactable = command == "expect-interactable";
            step->command = interactable ? Command::ExpectInteractable : Command::ExpectNotInteractable;
            return Needs(2, interactable ? "expect-interactable PATH" : "expect-not-interactable PATH") &&
                   Path(m_Words[1], step);
        }
        if (command == "expect-screen") {
            step->command = Command::ExpectScreen;
            // The screen id travels in step->frames; ScriptRunner::ExpectScreen reads it back from
            // there. It is not counted as frames to run, because FramesOf looks at that field for
            // the `frames` command alone.
            return Needs(2, "expect-screen ID") &&
                   Whole(m_Words[1], CommandLimits::ScreenIds, "expect-screen takes a screen id", &step->frames);
        }
        if (command == "expect-no-screen") {
            step->command = Command::ExpectNoScreen;
            return Needs(1, "expect-no-screen");
        }
        if (command == "expect-label-inside") {
            step->command = Command::ExpectLabelInside;
            return Needs(2, "expect-label-inside PATH") && Path(m_Words[1], step);
        }
        if (command == "expect-text") {
            step->command = Command::ExpectText;
            // Two words are enough, so "expect-text A/B" is valid and expects an empty text.
            if (!AtLeast(2, "expect-text PATH TEXT") || !Path(m_Words[1], step))
                return false;
            // Taken from the raw line because the words have lost their spacing. The 2 skips the
            // command and the path.
            step->text = AsWritten(m_Line, 2);
            return true;
        }
        if (command == "expect-active" || command == "expect-inactive") {
            const bool active = command == "expect-active";
            step->command = active ? Command::ExpectActive : Command::ExpectInactive;
            return Needs(2, active ? "expect-active PATH" : "expect-inactive PATH") && Path(m_Words[1], step);
        }
        if (command == "pref")
            return Pref(step);
        if (command == "expect-pref") {
            step->command = Command::ExpectPref;
            if (!AtLeast(3, "expect-pref KEY VALUE"))
                return false;
            step->target = m_Words[1];
            // The value may be several words. It stays text here, since the type to compare it
            // with is known only when the runner looks up the stored pref.
            step->text = Join(m_Words, 2);
            return true;
        }
        if (command == "expect-no-pref") {
            step->command = Command::ExpectNoPref;
            if (!Needs(2, "expect-no-pref KEY"))
                return false;
            step->target = m_Words[1];
            return true;
        }
        if (command == "screenshot") {
            step->command = Command::Screenshot;
            if (!Needs(2, "screenshot FILE"))
                return false;
            step->target = m_Words[1];
            return true;
        }
        if (command == "call") {
            step->command = Command::Call;
            if (!AtLeast(2, "call NAME ARGS..."))
                return false;
            step->target = m_Words[1];
            // For "call NAME" both iterators are the end, which gives an empty argument list.
            step->args.assign(m_Words.begin() + 2, m_Words.end());
            return true;
        }
        if (command == "expect-call")
            return ExpectCall(step);
        if (command == "seed") {
            step->command = Command::Seed;
            if (!Needs(2, "seed N"))
                return false;
            if (!NumberWord::ReadSeed(m_Words[1], &step->seed))
                return Fail("seed takes a whole number " + NumberWord::DescribeSeeds() + Found(m_Words[1]));
            return true;
        }
        if (command == "clock") {
            step->command = Command::Clock;
            if (!Needs(2, "clock +SECONDS"))
                return false;
            const std::string& word = m_Words[1];
            const char* wanted = "clock takes a signed number of seconds";
            // Reading word[0] is fine because Split yields no empty words. The sign is required so
            // that the number reads as a shift and not as a time to set: "clock 3600" is refused,
            // "clock +3600" goes on to the range check.
            if (word[0] != '+' && word[0] != '-')
                return Fail(std::string(wanted) + " " + NumberWord::Describe(CommandLimits::ClockSeconds) +
                            ", such as +3600" + Found(word));
            return Number(word, CommandLimits::ClockSeconds, wanted, &step->seconds, ", such as +3600");
        }
        return Fail("unknown command " + WordQuote::Quote(command));
    }

private:
    // Returns false in every case, so callers can write `return Fail(...)` or `check || Fail(...)`
    // and set the message only when the check failed.
    bool Fail(std::string problem)
    {
        m_Problem = std::move(problem);
        return false;
    }
    bool Needs(std::size_t count, const char* usage)
    {
        return m_Words.size() == count || Fail(std::string("usage: ") + usage);
    }
    bool AtLeast(std::size_t count, const char* usage)
    {
        return m_Words.size() >= count || Fail(std::string("usage: ") + usage);
    }
    bool Number(const std::string& word, NumberWord::Real range, const std::string& wanted, double* value,
                const char* example = "")
    {
        // The message is put together from what was wanted, the allowed range, an optional example
        // and the word found, so `wanted` should read on naturally into the range.
        return NumberWord::Read(word, range, value) ||
               Fail(wanted + " " + NumberWord::Describe(range) + example + Found(word));
    }
    bool Whole(const std::string& word, NumberWord::Whole range, const std::string& wanted, long long* value)
    {
        return NumberWord::Read(word, range, value) || Fail(wanted + " " + NumberWord::Describe(range) + Found(word));
    }

    bool Path(const std::string& path, ScriptStep* step)
    {
        std::string problem;
        // The target is set only after the check passes. The checker's own wording is kept and
        // followed by the quoted path.
        if (!ScenePaths::Check(path, &problem))
            return Fail(problem + " in the scene path " + WordQuote::Quote(path, WordQuote::c_LongestKept));
        step->target = path;
        return true;
    }

    // expect-call NAME ARGS... = VALUE: the answer is everything after the first "=".
    bool ExpectCall(ScriptStep* step)
    {
        step->command = Command::ExpectCall;
        const char* usage = "usage: expect-call NAME ARGS... = VALUE";
        // Starts at 2 because word 0 is the command and word 1 the name. Only a word that is
        // exactly "=" ends the arguments, so "a=b" remains an argument. For "expect-call add 1 2 =
        // 3" the loop stops at 4, the arguments are "1" and "2", and the answer is "3".
        std::size_t equals = 2;
        while (equals < m_Words.size() && m_Words[equals] != "=")
            ++equals;
        // Refuses a missing name, a "=" in the name's place and a line without a separate "=". It
        // must come before the iterator arithmetic below, which needs `equals` to lie inside the
        // words.
        if (m_Words.size() < 2 || m_Words[1] == "=" || equals >= m_Words.size())
            return Fail(usage);
        step->target = m_Words[1];
        step->args.assign(m_Words.begin() + 2, m_Words.begin() + static_cast<std::ptrdiff_t>(equals));
        // Read from the raw line, so spacing inside the answer and any later "=" belong to it.
        step->text = Trimmed(m_Line, equals + 1);
        // An empty answer is a usage error, so a script cannot expect an operation to answer
        // nothing.
        return !step->text.empty() || Fail(usage);
    }

    bool Tap(ScriptStep* step)
    {
        step->command = Command::Tap;
        if (!Needs(3, "tap X Y"))
            return false;
        // Both coordinates are checked as doubles before either is narrowed, so the step gets both
        // or neither.
        double x = 0.0, y = 0.0;
        const char* wanted = "tap takes two canvas coordinates";
        if (!Number(m_Words[1], CommandLimits::CanvasCoordinate, wanted, &x) ||
            !Number(m_Words[2], CommandLimits::CanvasCoordinate, wanted, &y))
            return false;
        step->x = static_cast<float>(x);
        step->y = static_cast<float>(y);
        return true;
    }

    bool Pref(ScriptStep* step)
    {
        const std::vector<std::string>& w = m_Words;
        // `get` needs exactly three words; with more or fewer, the line falls through to the usage
        // error below.
        if (w.size() == 3 && w[1] == "get") {
            step->command = Command::PrefGet;
            step->target = w[2];
            return true;
        }
        // Five is the minimum for all three types, so `pref set KEY string` without a value is
        // refused. The size test also guards w[1] to w[4].
        if (w.size() < 5 || w[1] != "set")
            return Fail("usage: pref get KEY | pref set KEY int|float|string VALUE");
        step->command = Command::PrefSet;
        step->target = w[2];
        const std::string& type = w[3];
        const std::string wanted = "pref set " + w[2] + " " + type + " takes ";
        if (type == "int") {
            long long v = 0;
            // The check above lets longer lines through for the sake of strings; a number must be
            // the last word.
            if (!Needs(5, "pref set KEY int VALUE") || !Whole(w[4], CommandLimits::PrefInt, wanted + "a whole number", &v))
                return false;
            // The cast selects the int alternative of the step's value, and the runner chooses
            // SetInt from that alternative. It relies on CommandLimits::PrefInt keeping v within
            // 32 bits.
            step->value = static_cast<std::int32_t>(v);
            return true;
        }
        if (type == "float") {
            double v = 0.0;
            if (!Needs(5, "pref set KEY float VALUE") || !Number(w[4], CommandLimits::PrefFloat, wanted + "a number", &v))
                return false;
            step->value = static_cast<float>(v);
            return true;
        }
        if (type == "string") {
            step->value = Join(w, 4);
            return true;
        }
        return Fail("pref set takes the type int, float or string, not " + type);
    }

    std::string_view m_Line;
    std::vector<std::string> m_Words;
    std::string& m_Problem;
};
} // namespace

// Returns copies, so the words do not depend on the line's storage. Runs of spaces separate words
// just as one space does, and a '\r' at the end disappears with them.
std::vector<std::string> ScriptParser::Split(std::string_view line)
{
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && Space(line[i]))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !Space(line[i]))
            ++i;
        // False after trailing spaces, when the scan reached the end without finding another word;
        // this is what keeps empty words out of the result.
        if (i > start)
            words.emplace_back(line.substr(start, i - start));
    }
    return words;
}

bool ScriptParser::ParseLine(std::string_view line, std::vector<ScriptStep>* steps, std::string* problem)
{
    std::vector<std::string> words = Split(line);
    // Leading spaces are already gone, so an indented '#' also starts a comment. A '#' in a later
    // word is ordinary text.
    if (words.empty() || words[0].starts_with("#"))
        return true;
    ScriptStep step;
    LineReader reader(line, std::move(words), problem);
    if (!reader.Read(&step)) {
        *problem = WordQuote::ShortenWords(*problem);
        return false;
    }
    steps->push_back(std::move(step));
    return true;
}

bool ScriptParser::Parse(std::string_view name, std::string_view text, std::vector<ScriptStep>* steps,
                         std::string* error)
{
    // Counts every line, blank and comment lines included, so the numbers match those of a text
    // editor.
    int number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        ++number;
        // Comparing sizes shows whether the line produced a step. Without this, a blank or comment
        // line would overwrite the line number of the step before it, or call back() on an empty
        // list.
        const std::size_t before = steps->size();
        std::string problem;
        if (!ParseLine(text.substr(start, end - start), steps, &problem)) {
            *error = std::string(name) + ":" + std::to_string(number) + ": " + problem;
            return false;
        }
        if (steps->size() > before)
            steps->back().line = number;
        // Steps over the '\n'. A final newline therefore adds no extra line, and for a last line
        // without one, start ends up past the size and the loop stops.
        start = end + 1;
    }
    return true;
}

bool ScriptParser::ParseFile(const std::string& path, std::vector<ScriptStep>* steps, std::string* error)
{
    const std::string cannot = path + ": cannot read the script: ";
    std::error_code ec;
    // Checked first because on some systems a folder opens for reading and fails only later. The
    // error_code form does not throw; if the query itself fails, fopen below reports the reason.
    if (std::filesystem::is_directory(path, ec)) {
        *error = cannot + "it is a folder";
        return false;
    }
    // Binary mode keeps the bytes as stored, so the parser sees the same line ends on every
    // platform.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        *error = cannot + std::strerror(errno);
        return false;
    }
    // Read at most one buffer past the limit, so that an endless file (a device, a pipe
    // that never closes) is refused instead of filling the memory.
    std::string text;
    char buffer[65536];
    std::size_t n = 0;
    // The size is tested before each read, so the text may pass the limit by up to one buffer.
    // That excess is how the check below tells a file that is too long from one that fits exactly.
    while (text.size() <= CommandLimits::c_MaxScriptBytes && (n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, n);
    const bool failed = std::ferror(file) != 0;
    // Saved before fclose, which may change errno.
    const int readError = errno;
    std::fclose(file);
    // A read error comes before the length check and the parsing, so a script cut short by a
    // failing disk is not run as if it were complete.
    if (failed) {
        *error = cannot + std::strerror(readError);
        return false;
    }
    if (text.size() > CommandLimits::c_MaxScriptBytes) {
        *error = cannot + "it is longer than " + std::to_string(CommandLimits::c_MaxScriptBytes) + " bytes";
        return false;
    }
    return Parse(path, text, steps, error);
}

} // namespace App
