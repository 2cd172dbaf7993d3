#include "app/ScriptRunner.h"

#include "platform/DevCommands.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/WallClock.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <optional>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <sstream>

namespace App {

namespace {
bool ParseDouble(const std::string& text, double* value)
{
    char* end = nullptr;
    *value = std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size() && std::isfinite(*value);
}

bool ParseLong(const std::string& text, long long* value)
{
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (!text.empty() && *first == '+')
        ++first;
    auto [ptr, ec] = std::from_chars(first, last, *value);
    return !text.empty() && ec == std::errc() && ptr == last;
}

// The text after the first `skip` words of a line, as written (for texts with spaces).
std::string Rest(const std::string& line, std::size_t skip)
{
    std::size_t i = 0;
    for (std::size_t word = 0; word < skip; ++word) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i])))
            ++i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])))
            ++i;
    }
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i])))
        ++i;
    std::string rest = line.substr(i);
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back())))
        rest.pop_back();
    return rest;
}

std::string Describe(const std::optional<Engine::PrefStore::Value>& value)
{
    if (!value)
        return "no value";
    if (const auto* i = std::get_if<std::int32_t>(&*value))
        return "int " + std::to_string(*i);
    if (const auto* f = std::get_if<float>(&*value)) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "float %.9g", static_cast<double>(*f));
        return buffer;
    }
    return "string \"" + std::get<std::string>(*value) + "\"";
}
} // namespace

std::vector<std::string> ScriptRunner::Split(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string word;
    while (in >> word)
        words.push_back(word);
    return words;
}

bool ScriptRunner::RunFile(const std::string& path, std::string* error)
{
    std::ifstream in(path);
    if (!in) {
        *error = path + ": cannot read the script";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return RunText(path, text.str(), error);
}

bool ScriptRunner::RunText(const std::string& name, const std::string& text, std::string* error)
{
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::vector<std::string> words = Split(line);
        if (words.empty() || words[0].starts_with("#"))
            continue;
        std::string problem;
        if (!RunLine(words, line, &problem)) {
            *error = name + ":" + std::to_string(number) + ": " + problem;
            return false;
        }
    }
    return true;
}

bool ScriptRunner::RunLine(const std::vector<std::string>& w, const std::string& line, std::string* problem)
{
    const std::string& command = w[0];
    auto needs = [&](std::size_t count, const char* usage) {
        if (w.size() == count)
            return true;
        *problem = std::string("usage: ") + usage;
        return false;
    };

    if (command == "wait") {
        double seconds = 0.0;
        if (!needs(2, "wait SECONDS") || !ParseDouble(w[1], &seconds) || seconds < 0.0) {
            if (problem->empty())
                *problem = "wait takes a number of seconds, not " + w[1];
            return false;
        }
        const long long frames = std::llround(seconds / m_Host.frameDelta());
        for (long long i = 0; i < frames; ++i)
            m_Host.Frame();
        return true;
    }
    if (command == "frames") {
        long long frames = 0;
        if (!needs(2, "frames N"))
            return false;
        if (!ParseLong(w[1], &frames) || frames < 0) {
            *problem = "frames takes a whole number, not " + w[1];
            return false;
        }
        for (long long i = 0; i < frames; ++i)
            m_Host.Frame();
        return true;
    }
    if (command == "tap") {
        double x = 0.0, y = 0.0;
        if (!needs(3, "tap X Y"))
            return false;
        if (!ParseDouble(w[1], &x) || !ParseDouble(w[2], &y)) {
            *problem = "tap takes two canvas coordinates";
            return false;
        }
        return m_Host.Tap(static_cast<float>(x), static_cast<float>(y), problem);
    }
    if (command == "press") {
        if (!needs(2, "press PATH"))
            return false;
        return m_Host.Press(w[1], problem);
    }
    if (command == "expect-text") {
        if (w.size() < 2) {
            *problem = "usage: expect-text PATH TEXT";
            return false;
        }
        std::string found;
        if (!m_Host.ReadText(w[1], &found, problem))
            return false;
        const std::string wanted = Rest(line, 2);
        if (found != wanted) {
            *problem = "expected the text of " + w[1] + " to be \"" + wanted + "\", found \"" + found + "\"";
            return false;
        }
        return true;
    }
    if (command == "pref")
        return Pref(w, problem);
    if (command == "expect-pref")
        return ExpectPref(w, problem);
    if (command == "screenshot") {
        if (!needs(2, "screenshot FILE"))
            return false;
        return m_Host.Screenshot(w[1], problem);
    }
    if (command == "call") {
        if (w.size() < 2) {
            *problem = "usage: call NAME ARGS...";
            return false;
        }
        const std::vector<std::string> args(w.begin() + 2, w.end());
        const Engine::DevCommandResult result = Engine::DevCommands::Call(w[1], args);
        if (!result.ok) {
            *problem = "call " + w[1] + " failed: " + result.text;
            return false;
        }
        if (!result.text.empty())
            m_Out << result.text << '\n';
        return true;
    }
    if (command == "seed") {
        long long seed = 0;
        if (!needs(2, "seed N"))
            return false;
        if (!ParseLong(w[1], &seed) || seed < 0) {
            *problem = "seed takes a whole number, not " + w[1];
            return false;
        }
        m_Host.runtime().random().Seed(static_cast<std::uint64_t>(seed));
        return true;
    }
    if (command == "clock") {
        double seconds = 0.0;
        if (!needs(2, "clock +SECONDS") || (w[1][0] != '+' && w[1][0] != '-') || !ParseDouble(w[1], &seconds)) {
            if (problem->empty())
                *problem = "clock takes a signed number of seconds, such as +3600";
            return false;
        }
        m_Host.clock().AdvanceSeconds(seconds);
        return true;
    }
    *problem = "unknown command " + command;
    return false;
}

bool ScriptRunner::Pref(const std::vector<std::string>& w, std::string* problem)
{
    Engine::PrefStore& prefs = m_Host.runtime().prefs();
    if (w.size() == 3 && w[1] == "get") {
        m_Out << w[2] << " = " << Describe(prefs.Get(w[2])) << '\n';
        return true;
    }
    if (w.size() >= 5 && w[1] == "set") {
        const std::string& key = w[2];
        const std::string& type = w[3];
        if (type == "int") {
            long long v = 0;
            if (w.size() != 5 || !ParseLong(w[4], &v) || v < INT32_MIN || v > INT32_MAX) {
                *problem = "pref set " + key + " int needs a 32-bit whole number";
                return false;
            }
            prefs.SetInt(key, static_cast<std::int32_t>(v));
            return true;
        }
        if (type == "float") {
            double v = 0.0;
            if (w.size() != 5 || !ParseDouble(w[4], &v)) {
                *problem = "pref set " + key + " float needs a number";
                return false;
            }
            prefs.SetFloat(key, static_cast<float>(v));
            return true;
        }
        if (type == "string") {
            std::string value = w[4];
            for (std::size_t i = 5; i < w.size(); ++i)
                value += " " + w[i];
            prefs.SetString(key, value);
            return true;
        }
        *problem = "pref set takes the type int, float or string, not " + type;
        return false;
    }
    *problem = "usage: pref get KEY | pref set KEY int|float|string VALUE";
    return false;
}

bool ScriptRunner::ExpectPref(const std::vector<std::string>& w, std::string* problem)
{
    if (w.size() < 3) {
        *problem = "usage: expect-pref KEY VALUE";
        return false;
    }
    const std::string& key = w[1];
    std::string wanted = w[2];
    for (std::size_t i = 3; i < w.size(); ++i)
        wanted += " " + w[i];
    const auto value = m_Host.runtime().prefs().Get(key);
    bool same = false;
    if (value) {
        if (const auto* i = std::get_if<std::int32_t>(&*value)) {
            long long v = 0;
            same = ParseLong(wanted, &v) && v == *i;
        } else if (const auto* f = std::get_if<float>(&*value)) {
            double v = 0.0;
            same = ParseDouble(wanted, &v) && static_cast<float>(v) == *f;
        } else {
            same = std::get<std::string>(*value) == wanted;
        }
    }
    if (!same) {
        *problem = "expected pref " + key + " to be " + wanted + ", found " + Describe(value);
        return false;
    }
    return true;
}

} // namespace App
