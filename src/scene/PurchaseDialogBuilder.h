#pragma once
// The purchase confirmation over the whole window: a dim ground that takes every tap, a
// panel naming the product and its price, Buy and Cancel. Built hidden as the last layer of
// the canvas, so it draws over the popups and the developer overlay alike. Static, no
// instances; the store builder calls it once.
class PurchaseDialog;
namespace Engine {
class Scene;
class Transform;
} // namespace Engine

class PurchaseDialogBuilder {
public:
    PurchaseDialogBuilder() = delete;
    static PurchaseDialog& Build(Engine::Scene& scene, Engine::Transform& canvas);
};
