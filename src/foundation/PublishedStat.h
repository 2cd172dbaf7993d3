#pragma once
// The class-wide name of a published stat (BallManager::Damage, TouchDamage::TouchRadius,
// ...): it holds no stat, only the effect type, and reads the stat published under that type
// in the current runtime's registry at the moment of use, or null while none is. It reads
// like the pointer it names: `TouchDamage::TouchRadius->CalculatedValue`.
#include "foundation/StatEffect.h"

struct Stat;

class PublishedStat {
public:
    constexpr explicit PublishedStat(StatEffect::e_StatType type) : m_Type(type) {}

    Stat* get() const;
    Stat* operator->() const { return get(); }
    operator Stat*() const { return get(); }
    constexpr StatEffect::e_StatType type() const { return m_Type; }

private:
    StatEffect::e_StatType m_Type;
};
