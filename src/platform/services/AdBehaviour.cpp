/*
 * Turns a command word into an ad mode and seed and back into text, and gives access to the
 * setting of the current runtime. Text from Describe can be given to Parse again and yields the
 * same mode and, for Random, the same seed.
 */
#include "AdBehaviour.h"

#include "../Runtime.h"

#include <charconv>

namespace Engine {

std::optional<AdBehaviour> AdBehaviour::Parse(std::string_view word, std::uint64_t runSeed)
{
    AdBehaviour behaviour;
    behaviour.seed = runSeed;
    if (word == "watch")
        behaviour.mode = Mode::Watch;
    else if (word == "complete")
        behaviour.mode = Mode::Complete;
    else if (word == "fail-load")
        behaviour.mode = Mode::FailLoad;
    else if (word == "skip")
        behaviour.mode = Mode::Skip;
    else if (word == "random")
        behaviour.mode = Mode::Random;
    else if (word.starts_with("random:")) {
        const std::string_view digits = word.substr(7);
        std::uint64_t seed = 0;
        // from_chars stops at the first character that is no digit and reports overflow, so both
        // the error and the end position are checked: "random:42" gives seed 42, while
        // "random:42x", "random:" and "random:-1" are refused.
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), seed);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
            return std::nullopt;
        behaviour.mode = Mode::Random;
        behaviour.seed = seed;
    } else {
        return std::nullopt;
    }
    return behaviour;
}

std::string AdBehaviour::Describe() const
{
    switch (mode) {
    case Mode::Watch:
        return "watch";
    case Mode::Complete:
        return "complete";
    case Mode::FailLoad:
        return "fail-load";
    case Mode::Skip:
        return "skip";
    case Mode::Random:
        return "random:" + std::to_string(seed);
    }
    return "watch";
}

AdBehaviour& AdBehaviour::Current() { return Runtime::Require("the ad network's behaviour").services().Get<AdBehaviour>(); }

} // namespace Engine
