#pragma once
// What the level manager calls on the piggy bank: gems for a completed level. PiggyBank is
// the one implementation; the play field holds it through this face.
class IPiggyBank {
public:
    // Adds `sum` gems, never past the cap.
    virtual void AddGems(int sum) = 0;

protected:
    ~IPiggyBank() = default;
};
