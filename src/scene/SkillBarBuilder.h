#pragma once
// The skill bar over the play field: one button per skill (hidden until a card shows it),
// each of the kind its record names, the summoning kinds with the templates of their balls,
// and the mana pool with its bar and labels beside it; the skill manager and the mana
// manager that hold them. Static, no instances; called once by the scene builder, before the
// card screen (whose cards scale the buttons in).
struct GameSceneParts;
class SkillManager;
class ManaManager;

class SkillBarBuilder {
public:
    SkillBarBuilder() = delete;
    struct Result {
        SkillManager* skills = nullptr;
        ManaManager* mana = nullptr;
    };
    static Result Build(const GameSceneParts& parts);
};
