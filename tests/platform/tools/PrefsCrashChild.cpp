// A headless run that writes the preference store every frame and never stops; the crash
// test kills it at random moments. Each frame sets "frame", "frameCopy", "frameText",
// "half" and the keys "k0".."k49" from the frame number, every 100th frame clears the
// store and writes everything again, and the number is printed only once Frame() (which
// ends with the store's transaction) has returned. A run picks up from the stored frame,
// so the runs of one test chain.
#include "platform/PrefStore.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"

#include <cstdio>
#include <string>

namespace {

void WriteFrame(Engine::PrefStore& prefs, std::int32_t frame)
{
    prefs.SetInt("frame", frame);
    prefs.SetInt("frameCopy", frame);
    prefs.SetString("frameText", std::to_string(frame));
    prefs.SetFloat("half", static_cast<float>(frame) / 2.0f);
    for (int i = 0; i < 50; ++i)
        prefs.SetInt(std::string("k").append(std::to_string(i)), frame);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DATA_DIR\n", argv[0]);
        return 2;
    }
    Engine::RuntimeOptions options;
    options.dataDir = argv[1];
    options.echoInfo = false;
    Engine::Runtime runtime(options);
    std::string error;
    if (!runtime.Open(&error)) {
        std::fprintf(stderr, "prefs_crash_child: %s\n", error.c_str());
        return 1;
    }
    Engine::SceneRegistry::Register("CrashTest", [](Engine::Scene&) {});
    if (!runtime.LoadScene("CrashTest")) {
        std::fprintf(stderr, "prefs_crash_child: the scene did not load\n");
        return 1;
    }

    Engine::PrefStore& prefs = runtime.prefs();
    for (std::int32_t frame = prefs.GetInt("frame", 0) + 1;; ++frame) {
        WriteFrame(prefs, frame);
        if (frame % 100 == 0) {
            prefs.DeleteAll();
            WriteFrame(prefs, frame);
        }
        runtime.Frame(1.0 / 60.0);
        std::printf("%d\n", frame);
        std::fflush(stdout);
    }
}
