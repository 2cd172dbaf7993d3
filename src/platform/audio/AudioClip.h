#pragma once
// A sound: mono samples in [-1, 1] at a sample rate. Clips are made once (synthesised at
// start or loaded) and shared read-only by every source that plays them.
#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;

    double Length() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0; }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace Engine
