#include "Graphic.h"

#include "../GameObject.h"
#include "UIRect.h"
#include "UISystem.h"

namespace Engine {

UIRect& Graphic::rectTransform() const
{
    // A component stays on its object until the object goes, so the rect found stays valid.
    if (m_Rect == nullptr)
        m_Rect = &UIRect::Of(gameObject());
    return *m_Rect;
}

void Graphic::Awake() { rectTransform(); }

void Graphic::OnEnable()
{
    if (UISystem* system = UISystem::Find(scene()))
        system->AddPointerTarget(*this);
}

void Graphic::OnDisable()
{
    if (UISystem* system = UISystem::Find(scene()))
        system->RemovePointerTarget(*this);
}

} // namespace Engine
