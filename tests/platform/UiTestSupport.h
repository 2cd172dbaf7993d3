#pragma once
// An engine with an interface: an input state registered as current, a window of a chosen
// size, a root canvas, and helpers to place widgets and to tap at canvas points.
#include "EngineFixture.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputState.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"

#include <string>

namespace TestSupport {

class UiFixture {
public:
    explicit UiFixture(Engine::Vector2 screen = {1080.0f, 1920.0f})
    {
        Engine::InputState::SetCurrent(&input);
        input.SetScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        canvasObject = &engine.scene().CreateObject("Canvas");
        canvas = &canvasObject->AddComponent<Engine::Canvas>();
        canvas->SetRenderMode(Engine::Canvas::RenderMode::Overlay);
    }
    ~UiFixture() { Engine::InputState::SetCurrent(nullptr); }
    UiFixture(const UiFixture&) = delete;
    UiFixture& operator=(const UiFixture&) = delete;

    // A child rect pinned at a canvas-space centre with a size (anchors and pivot centred).
    Engine::GameObject& Box(const std::string& name, Engine::Vector2 centre, Engine::Vector2 size,
                            Engine::GameObject* parent = nullptr)
    {
        Engine::GameObject& parentObject = parent != nullptr ? *parent : *canvasObject;
        Engine::GameObject& o = engine.scene().CreateObject(name, &parentObject.transform());
        Engine::UIRect& r = Engine::UIRect::Of(o);
        r.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        r.SetSizeDelta(size);
        // Anchored at the canvas' bottom-left corner, so the position is in canvas units
        // when the parent is the canvas.
        r.SetAnchoredPosition(centre);
        return o;
    }

    Engine::UISystem& ui() { return Engine::UISystem::Of(engine.scene()); }
    Engine::Vector2 ToWindow(Engine::Vector2 canvasPoint) const { return canvas->CanvasToWindow(canvasPoint); }

    // One frame with the given pointer events at canvas points.
    void Down(Engine::Vector2 at, int id = 0) { Pointer(Engine::PointerEvent::Kind::Down, at, id); }
    void Move(Engine::Vector2 at, int id = 0) { Pointer(Engine::PointerEvent::Kind::Move, at, id); }
    void Up(Engine::Vector2 at, int id = 0) { Pointer(Engine::PointerEvent::Kind::Up, at, id); }
    void Tap(Engine::Vector2 at, int id = 0)
    {
        input.BeginFrame();
        const Engine::Vector2 w = ToWindow(at);
        input.PointerDown(id, w.x, w.y);
        input.PointerUp(id, w.x, w.y);
        engine.Frames(1);
    }

    EngineFixture engine;
    Engine::InputState input;
    Engine::GameObject* canvasObject = nullptr;
    Engine::Canvas* canvas = nullptr;

private:
    void Pointer(Engine::PointerEvent::Kind kind, Engine::Vector2 at, int id)
    {
        input.BeginFrame();
        const Engine::Vector2 w = ToWindow(at);
        if (kind == Engine::PointerEvent::Kind::Down)
            input.PointerDown(id, w.x, w.y);
        else if (kind == Engine::PointerEvent::Kind::Move)
            input.PointerMove(id, w.x, w.y);
        else
            input.PointerUp(id, w.x, w.y);
        engine.Frames(1);
    }
};

} // namespace TestSupport
