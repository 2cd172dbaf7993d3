#pragma once
// The tutorial as authored in content/tutorial.toml: the phases in order (what each asks
// for, its target, text, icon, delay and the hints it shows as it begins) and the hints by
// number, each pointing at a control of the interface. Read once at start and shared
// read-only by the tutorial and the builder of its frame and hints.
#include "content/TutorialStep.h"

#include <string>
#include <vector>

class ContentReader;

struct TutorialHintData {
    int Id = 0;         // the hint's number, its index in the tutorial's hint list
    std::string Target; // the scene path of the control the hint points at
    std::string Text;   // the few words beside the pointer
};

struct TutorialData {
    std::vector<TutorialStep> Steps;     // the phases in order; index = the saved phase "T"
    std::vector<TutorialHintData> Hints; // index = Id; at least 14

    static TutorialData Read(ContentReader& reader);
};
