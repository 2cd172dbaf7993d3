#pragma once
// The notice that progress is not being saved: a small dark-red panel under the status bar
// reading "Progress is not being saved: the disk is full" (or why else the preference store
// cannot write), shown while its writes fail and hidden again once one lands. The store
// keeps the changes and tries every frame, so the player only needs to know, and to free
// space or mend the file.
//
// Lifecycle: built once by the interface builder under the canvas; every frame it reads the
// current runtime's store. Its own object stays active and shows or hides the panel.
#include "foundation/IWired.h"
#include "platform/Component.h"
#include "platform/Scene.h"

#include <string>

namespace Engine {
class TextLabel;
}

class SaveNotice : public Engine::Component, public IWired {
public:
    // The references the scene builder must have set (see Wiring).
    void CheckWiring(Wiring& wiring) const override;

    // The notice under `canvas`, hidden until saving fails.
    static SaveNotice& Build(Engine::Scene& scene, Engine::Transform& canvas);

    // What the notice reads for the store's problem ("the disk is full").
    static std::string TextFor(const std::string& problem);

    bool shown() const;
    Engine::TextLabel* label() const { return m_Label; }

protected:
    void Update() override;

private:
    Engine::GameObject* m_Panel = nullptr;
    Engine::TextLabel* m_Label = nullptr;
};
