#pragma once
// The game as it is built, with a card collection of its own: twelve cards (cards 0..6
// passive, 7..11 each with a skill), every card five levels, six slot objects, a draw of 50
// gems and a slot price step of 100; and a fixture that starts, reloads and presses it as a
// player would, and reads what the card screen, the popups and the store show.
#include "content/GameContent.h"
#include "economy/ResourceManager.h"
#include "foundation/ModifierManager.h"
#include "foundation/SavedKeys.h"
#include "interface/GUIFloatingText.h"
#include "items/Card.h"
#include "items/CardEquipSlot.h"
#include "items/CardManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "rewards/AchievementManager.h"

#include "support/GameSceneSupport.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace CardsTest {

using Type = StatEffect::e_StatType;
using Cal = StatEffect::e_Cal;

inline constexpr const char* c_Screen = "UI/Screens/ItemsScreen/Content/";
inline constexpr int c_CardCount = 12;
inline constexpr int c_FirstSkillCard = 7;
inline constexpr int c_CardDraws = 3; // the achievement of card draws

inline CardData MakeCard(int id, Type stat, Cal cal, std::vector<float> levels, int skill)
{
    CardData card;
    card.ID = id;
    card.Name = "Card " + std::to_string(id);
    card.Description = stat == Type::DamageAll ? "Ball damage" : "Coins";
    card.Image = "card";
    card.StatEffect = {stat, cal, 0.0f};
    card.EffectLevel = std::move(levels);
    card.SkillID = skill;
    card.rarity = static_cast<CardData::Rarity>(id % 4);
    return card;
}

inline SkillData MakeSkill(int id, SkillData::SkillType format)
{
    SkillData skill;
    skill.ID = id;
    skill.Name = "Skill " + std::to_string(id);
    skill.SkillDescription = "Ball speed";
    skill.descriptionFormat = format;
    skill.ManaCost = 10.0f + static_cast<float>(id);
    skill.CooldownLevel = {60, 55, 50, 45, 40};
    skill.DurationLevel = {10, 11, 12, 13, 15};
    skill.PrimaryEffectLevel = {0.5f, 0.6f, 0.7f, 0.8f, 1.0f};
    skill.SecondaryEffectLevel = {0, 0, 0, 0, 0};
    skill.StatEffect = {Type::SpeedAll, Cal::Multiply, 0.0f};
    return skill;
}

// Card 0 raises ball damage by 10%, 20%, ...; card 1 coins by 5% a level; the rest small
// damage bonuses that tell the cards apart in a product.
inline GameContent MakeContent(std::vector<int> newPlayerTable)
{
    GameContent c = TestSupport::ShippedContent();
    CardsData& cards = c.Cards;
    cards.Cards.clear();
    cards.Skills.clear();
    cards.Cards.push_back(MakeCard(0, Type::DamageAll, Cal::Multiply, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f}, -1));
    cards.Cards.push_back(MakeCard(1, Type::CoinYield, Cal::Multiply, {0.05f, 0.1f, 0.15f, 0.2f, 0.25f}, -1));
    for (int id = 2; id < c_CardCount; ++id) {
        const float step = 0.01f * static_cast<float>(id);
        const int skill = id >= c_FirstSkillCard ? id - c_FirstSkillCard : -1;
        cards.Cards.push_back(MakeCard(id, Type::DamageAll, Cal::Multiply, {step, 2 * step, 3 * step, 4 * step, 5 * step}, skill));
    }
    for (int id = 0; id < c_CardCount - c_FirstSkillCard; ++id)
        cards.Skills.push_back(MakeSkill(id, id % 2 == 0 ? SkillData::SkillType::Description_Primary_Duration_Cooldown
                                                         : SkillData::SkillType::Description_Cooldown));
    cards.CardCost = 50;
    cards.EquipSlotCost = 100;
    cards.EquipSlotCount = 6;
    cards.NewPlayerCardRollTable = std::move(newPlayerTable);
    return c;
}

struct CardsGame : ::testing::Test {
    explicit CardsGame(std::uint64_t seed = 7) : runtime(TestSupport::HeadlessOptions(seed)) {}

    Engine::Runtime runtime;
    GameContent content = MakeContent({});

    void Start()
    {
        GameScene::Register(content);
        TestSupport::SeedFinishedTutorial(runtime, content);
        ASSERT_TRUE(runtime.LoadScene(GameScene::Name));
        Frames(1);
        OpenCardScreen();
    }
    // The card screen, as a player opens it from the bottom bar.
    void OpenCardScreen()
    {
        Press("UI/BottomBar/ScreenButton1");
        Frames(12);
    }
    void Reload()
    {
        runtime.RequestSceneLoad(GameScene::Name);
        Frames(2);
        OpenCardScreen();
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            runtime.Frame(1.0 / 60.0);
    }
    Engine::GameObject& Object(const std::string& path)
    {
        Engine::GameObject* found = runtime.scene().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    bool Shown(const std::string& path)
    {
        Engine::GameObject* found = runtime.scene().Find(path);
        return found != nullptr && found->activeInHierarchy();
    }
    std::string Text(const std::string& path) { return Object(path).GetComponent<Engine::TextLabel>()->text(); }
    Engine::Button& ButtonAt(const std::string& path) { return *Object(path).GetComponent<Engine::Button>(); }
    void Press(const std::string& path)
    {
        Engine::Button& button = ButtonAt(path);
        ASSERT_TRUE(button.IsInteractable()) << path;
        button.NotifyPointerDown();
        button.NotifyPointerUp();
        button.NotifyClick();
    }

    CardManager& Cards() { return TestSupport::Find<CardManager>(runtime, "CardManager"); }
    Card& CardView(int id) { return *Object(std::string(c_Screen) + "Collection/Card" + std::to_string(id)).GetComponent<Card>(); }
    CardEquipSlot& Slot(int i) { return *Object(std::string(c_Screen) + "Slots/Slot" + std::to_string(i)).GetComponent<CardEquipSlot>(); }
    std::string SlotPath(int i) { return std::string(c_Screen) + "Slots/Slot" + std::to_string(i); }
    ResourceManager& Resources() { return TestSupport::Find<ResourceManager>(runtime, "ResourceManager"); }
    UIManager& Interface() { return TestSupport::Find<UIManager>(runtime, "UIManager"); }
    float CardDraws()
    {
        return TestSupport::Find<AchievementManager>(runtime, "AchievementManager").AchievementAttributes[c_CardDraws];
    }
    float StatValue(Type type) { return ModifierManager::PublishedStat(type)->CalculatedValue; }
    int SavedInt(const std::string& key, int missing = -1)
    {
        return runtime.prefs().HasKey(key) ? runtime.prefs().GetInt(key) : missing;
    }
    // The card in each unlocked slot (-1: empty).
    std::vector<int> SlotContents()
    {
        std::vector<int> ids;
        for (const CardData* card : Cards().CardEquipSlotsData)
            ids.push_back(card != nullptr ? card->ID : -1);
        return ids;
    }
    // A saved game with these card levels, equip flags and bought slots.
    void Save(std::initializer_list<std::pair<int, int>> levels, std::initializer_list<int> equipped = {}, int slots = 0)
    {
        for (const auto& [id, level] : levels)
            runtime.prefs().SetInt("CL" + std::to_string(id), level);
        for (int id : equipped)
            runtime.prefs().SetInt("CE" + std::to_string(id), 1);
        runtime.prefs().SetInt("ESP", slots);
    }
    // The texts floating on the interface's layer now.
    std::vector<std::string> Floating()
    {
        std::vector<std::string> shown;
        for (const Engine::Transform* child : Interface().FloatingTextPositionUI->children())
            if (const auto* text = child->gameObject().GetComponent<GUIFloatingText>();
                text != nullptr && child->gameObject().activeSelf())
                shown.push_back(text->m_FloatingText->text());
        return shown;
    }
    // Lets the floating texts of the last action run out.
    void Settle() { Frames(120); }
};

} // namespace CardsTest
