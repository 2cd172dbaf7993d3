/*
 * Value and range changes all pass through SetValueWithoutNotify, which clamps and then updates
 * the fill; only SetValue raises the event.
 */
#include "ProgressBar.h"

#include "Image.h"
#include "UIRect.h"

namespace Engine {

void ProgressBar::SetValue(float value)
{
    const float before = m_Value;
    SetValueWithoutNotify(value);
    // Compared after clamping: setting 5 on a 0..1 bar already at 1 tells nobody.
    if (m_Value != before)
        onValueChanged.Invoke(m_Value);
}

void ProgressBar::SetValueWithoutNotify(float value)
{
    m_Value = Mathf::Clamp(value, m_Min, m_Max);
    ApplyFill();
}

void ProgressBar::SetRange(float min, float max)
{
    m_Min = min;
    // A max below min collapses the range to one point, where normalizedValue returns 0 instead of
    // dividing by zero.
    m_Max = max > min ? max : min;
    SetValueWithoutNotify(m_Value);
}

float ProgressBar::normalizedValue() const
{
    return m_Max > m_Min ? Mathf::Clamp01((m_Value - m_Min) / (m_Max - m_Min)) : 0.0f;
}

void ProgressBar::SetFillImage(Image* fill)
{
    m_Fill = fill;
    ApplyFill();
}

void ProgressBar::ApplyFill()
{
    if (m_Fill == nullptr)
        return;
    const float t = normalizedValue();
    if (m_Fill->fillMethod() != FillMethod::None) {
        m_Fill->SetFillAmount(t);
        return;
    }
    UIRect& rect = m_Fill->rectTransform();
    rect.SetAnchorMax({t, rect.anchorMax().y});
}

} // namespace Engine
