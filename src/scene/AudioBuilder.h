#pragma once
// Builds the game's sound: the audio library's clips (synthesised at start), the audio
// manager with its music source and the sound template every effect is cloned from, and
// the object the clones live under while they sound:
//   AudioManager          the manager
//   AudioManager/Music    the looping music source
//   AudioManager/Sounds   one "Sound" per effect sounding; each removes itself when done
namespace Engine {
class Scene;
}
class AudioManager;

class AudioBuilder {
public:
    static AudioManager& Build(Engine::Scene& scene);
};
