#pragma once
// What every pooled kind (blocks, explosion effects, floating texts) offers its pool. The
// pool calls CreateObject on its template to make a new inactive clone, which keeps the
// callback and hands itself to it from ReturnToPool when it is done.
#include <functional>

namespace Engine {
class Transform;
}

class IPoolable {
public:
    using ReturnAction = std::function<void(IPoolable&)>;

    virtual ~IPoolable() = default;

    // Called on the template: a clone under `parent`, left inactive, that will return itself
    // through `onReturn`. Null when the template cannot build one.
    virtual IPoolable* CreateObject(ReturnAction onReturn, Engine::Transform* parent) = 0;
    // Called on a live clone when it is done: deactivates it and hands it back.
    virtual void ReturnToPool() = 0;
};
