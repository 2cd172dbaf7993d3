#pragma once
// The scene path of an object, as scripts and test messages name it: names from the top
// of the scene down, "/" between them, and a part "Name[n]" where several siblings share
// its name (the n-th, counted from 0 in scene order), so that the path finds it again.
#include <string>

namespace Engine {

class GameObject;

class ObjectPath {
public:
    static std::string Of(const GameObject& object);
};

} // namespace Engine
