#pragma once
// Keeps a button that plays a rewarded video in step with the videos: pressable while a
// video can be shown, switched off otherwise, with its note (why it is off) showing only
// then. An ad loads a moment after the scene starts and again after every video, so a
// popup that is already up follows it as it comes.
//
// Lifecycle: added by the videos' builder on the button's object; it ticks only while the
// button is on screen.
#include "platform/Component.h"

class IVideoAdManager;
namespace Engine {
class Button;
class GameObject;
} // namespace Engine

class VideoButton : public Engine::Component {
public:
    IVideoAdManager* m_VideoAdManager = nullptr;
    Engine::Button* m_Button = nullptr;
    Engine::GameObject* m_Note = nullptr; // optional

    // Sets the button and its note for the videos as they are now.
    void Refresh();

protected:
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }
};
