#pragma once
// What the game keeps per runtime that the engine knows nothing about (the stat registry,
// for one): at most one object of each type, made the first time it is asked for and
// destroyed with the runtime, after its scene. Two runtimes never share one, so a test that
// builds a second runtime starts from nothing.
#include <map>
#include <memory>
#include <typeindex>

namespace Engine {

class ServiceStore {
public:
    template <class T>
    T& Get()
    {
        std::shared_ptr<void>& slot = m_Services[std::type_index(typeid(T))];
        if (slot == nullptr)
            slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

private:
    std::map<std::type_index, std::shared_ptr<void>> m_Services;
};

} // namespace Engine
