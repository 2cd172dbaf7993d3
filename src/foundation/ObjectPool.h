#pragma once
// A first-in, first-out pool of inactive clones of one template. Created by its owner when
// the scene is built; hands out free objects (cloning a new one when none is free) and takes
// them back when they return themselves. It never destroys or limits its objects, and owns
// nothing but the list of free ones: the scene owns the objects. Neither copied nor moved,
// since every clone's return callback points at its pool; a clone returning after its pool
// is gone is simply not taken back.
#include "foundation/IPoolable.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <type_traits>

namespace Engine {
class Transform;
}

template <class T>
class ObjectPool {
    static_assert(std::is_base_of_v<IPoolable, T>, "pooled kinds implement IPoolable");

public:
    ObjectPool(T& poolTemplate, int startObjectCount, Engine::Transform* parent)
        : m_Template(&poolTemplate), m_Parent(parent)
    {
        for (int i = 0; i < startObjectCount; ++i)
            CreateNewObject(true);
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // The object freed longest ago, or a new clone when none is free; still inactive: the
    // caller places, initialises and activates it.
    T* GetAvailableObject()
    {
        if (m_AvailableObjects.empty())
            return CreateNewObject(false);
        T* object = m_AvailableObjects.front();
        m_AvailableObjects.pop_front();
        return object;
    }

    // The free objects, in the order in which they became free.
    const std::deque<T*>& AvailableObjects() const { return m_AvailableObjects; }

private:
    T* CreateNewObject(bool addToList)
    {
        std::weak_ptr<int> alive = m_Alive;
        IPoolable* created = m_Template->CreateObject(
            [this, alive](IPoolable& returned) {
                if (!alive.expired())
                    ReturnObjectToPool(returned);
            },
            m_Parent);
        T* object = dynamic_cast<T*>(created);
        if (object != nullptr && addToList)
            m_AvailableObjects.push_back(object);
        return object;
    }

    void ReturnObjectToPool(IPoolable& returnedObject)
    {
        T* object = dynamic_cast<T*>(&returnedObject);
        if (object == nullptr)
            return;
        if (std::find(m_AvailableObjects.begin(), m_AvailableObjects.end(), object) == m_AvailableObjects.end())
            m_AvailableObjects.push_back(object);
    }

    std::deque<T*> m_AvailableObjects;
    T* m_Template;
    Engine::Transform* m_Parent;
    std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};
