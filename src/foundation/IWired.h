#pragma once
// A component whose references the scene builder sets. It lists those it cannot do without
// (CheckWiring), and the builder checks them once, when the scene has been built (see
// Wiring); from then on the component trusts them. References that may stay empty by
// design are not listed, and say so where they are declared.
class Wiring;

class IWired {
public:
    virtual ~IWired() = default;
    virtual void CheckWiring(Wiring& wiring) const = 0;
};
