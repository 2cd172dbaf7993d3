#pragma once
// A sound: mono samples in [-1, 1] at a sample rate. Clips are made once (synthesised at
// start or loaded) and shared read-only by every source that plays them.
// A clip may also be made on first need: it knows its length from the start, and its
// samples are made by `make` the first time Ready() is called, on the game's thread (a
// device that sounds calls it as it starts a voice, before the mixer reads them). A run
// without a sound device never makes them.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    mutable std::vector<float> samples; // empty until made, for a clip made on first need
    // A clip made on first need: its length in samples and what makes them.
    std::size_t madeLength = 0;
    mutable std::function<std::vector<float>()> make{};

    std::size_t Frames() const { return make ? madeLength : samples.size(); }
    double Length() const { return sampleRate > 0 ? static_cast<double>(Frames()) / sampleRate : 0.0; }
    bool Made() const { return !make; }
    // The samples, made now if they were not yet.
    const std::vector<float>& Ready() const
    {
        if (make) {
            samples = std::exchange(make, nullptr)();
            samples.resize(madeLength, 0.0f);
        }
        return samples;
    }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace Engine
