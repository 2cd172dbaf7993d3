#pragma once
// A ball of the demo play field: flies along its heading, sweeps its circle against the
// walls and blocks, and reflects off what it meets, keeping 1.05 radii from the contact.
// Counts its bounces in the store ("DemoBounces"). The real balls replace it.
#include "platform/Component.h"
#include "platform/Vector.h"

class DemoBall : public Engine::Component {
public:
    static constexpr std::uint32_t Mask = (1u << 3) | (1u << 7);
    Engine::Vector2 Heading{0.6f, 0.8f};
    float Speed = 6.0f;
    float Radius = 0.38f;

protected:
    void Update() override;
};
