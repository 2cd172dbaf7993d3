#pragma once
// Stands the shown children of its object one under the other from the top, as wide as
// the object, with a gap between them, in sibling order or in the order a key gives. When
// they are too tall together they are all shrunk alike until they fit, so a long list stays
// whole on any screen. Each child keeps the height it was built with.
//
// Lifecycle: added by a builder; lays out at start and every frame while it is shown (a
// child shown or hidden, or a new key, moves the others at once).
#include "platform/Component.h"

#include <functional>

class StackLayout : public Engine::Component {
public:
    float Spacing = 10.0f;
    // The key that orders the children, lowest first (equal keys keep sibling order); none:
    // sibling order.
    std::function<int(const Engine::Transform&)> Order;

    void Layout();

protected:
    void Start() override { Layout(); }
    void Update() override { Layout(); }
};
