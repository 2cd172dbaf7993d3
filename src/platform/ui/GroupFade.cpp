/*
 * Folds the fades on an object and its ancestors into one effect, walking up from the object and
 * starting from a neutral one. The direction does not matter, since products and logical ands
 * commute: alphas 0.5 and 0.4 give 0.2.
 */
#include "GroupFade.h"

#include "../GameObject.h"

namespace Engine {

GroupFade::Effect GroupFade::Combine(Effect above) const
{
    if (!enabled())
        return above;
    above.alpha *= m_Alpha;
    above.interactable = above.interactable && m_Interactable;
    above.blocksRaycasts = above.blocksRaycasts && m_BlocksRaycasts;
    return above;
}

GroupFade::Effect GroupFade::Above(const GameObject& object)
{
    Effect effect;
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (c->Is(c_Kind))
                effect = static_cast<const GroupFade*>(c.get())->Combine(effect);
    return effect;
}

} // namespace Engine
