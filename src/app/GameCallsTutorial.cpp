// GameCalls: the tutorial's developer skip, as the developer panel runs it.
#include "app/GameCalls.h"

#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "tutorial/Tutorial.h"

namespace App {

void GameCalls::AddTutorial()
{
    Add("DebugSkipTutorial", "DebugSkipTutorial: unlock every screen button and complete the tutorial after its last delay",
        [this](const Args& args) {
            if (!args.empty())
                return Result::Fail("usage: DebugSkipTutorial");
            // Looked up on each call, so the command acts on the Tutorial of the scene loaded now.
            Engine::GameObject* object = m_Runtime.scene().Find("Tutorial");
            Tutorial* tutorial = object != nullptr ? object->GetComponent<Tutorial>() : nullptr;
            if (tutorial == nullptr)
                return Result::Fail("the scene has no Tutorial");
            // Once the tutorial is complete the skip is not run again, and the answer is still Ok.
            if (tutorial->TutorialIsCompleted)
                return Result::Ok("already completed");
            // Completion follows after a delay, so Ok here means that the skip was started, not
            // that TutorialIsCompleted is already set.
            tutorial->DebugSkipTutorial();
            return Result::Ok();
        });
}

} // namespace App
