/*
 * Builds an object's path from the object upwards, putting each parent's part in front of what is
 * there already. At each level it counts the live siblings of the same name to decide whether an
 * index is needed.
 */
#include "ObjectPath.h"

#include "GameObject.h"
#include "Scene.h"
#include "Transform.h"

#include <vector>

namespace Engine {

std::string ObjectPath::Of(const GameObject& object)
{
    std::string path;
    for (const Transform* at = &object.transform(); at != nullptr; at = at->parent()) {
        const GameObject& here = at->gameObject();
        std::vector<GameObject*> siblings;
        // Root objects have no parent to list them, so their siblings come from the scene.
        if (at->parent() != nullptr)
            for (Transform* child : at->parent()->children())
                siblings.push_back(&child->gameObject());
        else
            siblings = here.scene().RootObjects();
        int index = 0, named = 0;
        for (const GameObject* sibling : siblings) {
            if (sibling->IsDestroyed() || sibling->name() != here.name())
                continue;
            // The index is taken before the count goes up, so it starts at 0. Among Ball, Wall,
            // Ball the last one becomes "Ball[1]", while Wall stays plain.
            if (sibling == &here)
                index = named;
            ++named;
        }
        const std::string part = named > 1 ? here.name() + "[" + std::to_string(index) + "]" : here.name();
        path = path.empty() ? part : part + "/" + path;
    }
    return path;
}

} // namespace Engine
