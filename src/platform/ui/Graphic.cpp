#include "Graphic.h"

#include "../GameObject.h"
#include "UIRect.h"

namespace Engine {

UIRect& Graphic::rectTransform() const { return UIRect::Of(gameObject()); }

void Graphic::Awake() { UIRect::Of(gameObject()); }

} // namespace Engine
