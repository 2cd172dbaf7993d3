#include "playfield/FX_Splash.h"

#include "foundation/Wiring.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/SpriteRenderer.h"

void FX_Splash::Start()
{
    // Set by its template; checked once, as it starts.
    Wiring::RequireNow("FX_Splash", "m_Sprite", m_Sprite);
    m_Color = m_Sprite->color();
    // The scale it was given is its full size (a tap's splash is scaled to the tap's radius).
    m_FullScale = transform().localScale().x;
    Show(0.0f);
}

void FX_Splash::Update()
{
    m_Age += Engine::Time::deltaTime();
    const float progress = m_Duration > 0.0f ? m_Age / m_Duration : 1.0f;
    if (progress >= 1.0f) {
        if (!gameObject().IsDestroyed())
            gameObject().Destroy();
        return;
    }
    Show(progress);
}

void FX_Splash::Show(float progress)
{
    // Swells quickly at first and settles (out-quad), fading all the way.
    const float eased = 1.0f - (1.0f - progress) * (1.0f - progress);
    transform().SetLocalScale(m_FullScale * (m_StartScale + (1.0f - m_StartScale) * eased));
    m_Sprite->SetColor({m_Color.r, m_Color.g, m_Color.b, m_Color.a * (1.0f - progress)});
}
