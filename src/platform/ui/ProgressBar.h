#pragma once
// A bar showing a value between minValue and maxValue (0 and 1 unless set). It drives its
// fill image: the image's fill amount when the image has a fill method, otherwise the right
// anchor of the image's rect (the fill stretched from the left). Listeners hear SetValue
// changes.
#include "../Component.h"
#include "UIEvent.h"

namespace Engine {

class Image;

class ProgressBar : public Component {
public:
    UIEvent<float> onValueChanged;

    float value() const { return m_Value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float minValue() const { return m_Min; }
    float maxValue() const { return m_Max; }
    void SetRange(float min, float max);
    // 0..1 within the range.
    float normalizedValue() const;

    Image* fillImage() const { return m_Fill; }
    void SetFillImage(Image* fill);

private:
    void ApplyFill();

    Image* m_Fill = nullptr;
    float m_Value = 0.0f;
    float m_Min = 0.0f;
    float m_Max = 1.0f;
};

} // namespace Engine
