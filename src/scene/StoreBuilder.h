#pragma once
// The in-app store: the gem packs and the piggy bank product on the shop screen, the store
// manager's catalogue and the purchase service of this machine. For now nothing is built.
// Static, no instances; called once by the scene builder.
struct GameSceneParts;

class StoreBuilder {
public:
    StoreBuilder() = delete;
    static void Build(GameSceneParts& parts);
};
