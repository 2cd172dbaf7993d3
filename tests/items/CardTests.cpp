// The cards in the game as it is built, with a collection of its own (CardsGame.h): the
// draw (the new-player table first, then uniform; the exact price; the gems, level and count
// saved with the frame; the news it floats; the button once every card is at its maximum),
// the equip toggle and its refusals, the effect at the level of the equip, the re-equip of
// a saved game (in card order, each effect once), and what the card information popup shows.
#include "items/CardsGame.h"

#include "items/Skill.h"
#include "items/SkillManager.h"
#include "platform/ui/Image.h"

#include <algorithm>
#include <set>

using namespace CardsTest;

namespace {
// The tile of one card. Callers add "/Unlocked" or "/Locked" for a child of the tile, but "Focus"
// without a slash, which names a separate object beside it, such as Collection/Card0Focus.
std::string CollectionPath(int id) { return std::string(c_Screen) + "Collection/Card" + std::to_string(id); }
constexpr const char* c_Purchase = "UI/Screens/ItemsScreen/Content/PurchaseButton";
// Ends in a slash, unlike c_Purchase, so that the name of a part of the popup can follow at once.
constexpr const char* c_Popup = "UI/Popups/CardInfoPopup/";

// Matches a whole text, not a part of one: "Item" would not be found in "Item Equipped".
bool Contains(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}
} // namespace

// The table {2, 0} must decide the first two draws under each of the five seeds, and the seed must
// decide the third.
TEST(CardDraws, TheNewPlayerTableFixesTheFirstDrawsWhateverTheSeedThenDrawsAreUniform)
{
    const GameContent content = MakeContent({2, 0});
    std::set<int> thirdDraws;
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        // A runtime of its own for each seed, in place of the fixture's, so that the gems, levels
        // and draw count saved by one run do not reach the next.
        Engine::Runtime run{TestSupport::HeadlessOptions(seed)};
        // Three draws at 50 gems each.
        run.prefs().SetFloat("MP", 150.0f);
        GameScene::Register(content);
        TestSupport::SeedFinishedTutorial(run, content);
        ASSERT_TRUE(run.LoadScene(GameScene::Name));
        run.Frame(1.0 / 60.0);
        CardManager& cards = TestSupport::Find<CardManager>(run, "CardManager");
        cards.PurchaseCard();
        EXPECT_EQ(cards.CardLevel, (std::vector<int>{0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        cards.PurchaseCard();
        EXPECT_EQ(cards.CardLevel, (std::vector<int>{1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        cards.PurchaseCard();
        run.Frame(1.0 / 60.0);
        // The count goes on past the two entries of the table: it counts draws, not table entries
        // used.
        EXPECT_EQ(run.prefs().GetInt("NPCP"), 3);
        // Finds the card of the third draw from the levels alone. The table left cards 0 and 2 at
        // level 1, so a third draw of one of them shows as level 2, while any other card goes from
        // 0 to 1. A third draw of card 5, for example, gives level 1 there and adds 5 to the set.
        for (int id = 0; id < c_CardCount; ++id)
            if (cards.CardLevel[static_cast<std::size_t>(id)] == (id == 0 || id == 2 ? 2 : 1))
                thirdDraws.insert(id);
    }
    // A fixed third card would leave one entry in the set after five seeds; three different ones
    // need a draw that varies with the seed.
    EXPECT_GE(thirdDraws.size(), 3u) << "the third draw follows the seed, not the table";
}

TEST_F(CardsGame, ADrawWithExactlyItsPriceSpendsEveryGemAndSavesGemsLevelAndCountWithTheFrame)
{
    // Card 1 twice, so that both paid draws fall on the same card and its level goes 0, 1, 2.
    content = MakeContent({1, 1});
    runtime.prefs().SetFloat("MP", 50.0f);
    Start();
    Press(c_Purchase);
    Frames(1); // the store takes the frame's writes together
    EXPECT_EQ(Resources().GemValue, 0.0f);
    EXPECT_EQ(runtime.prefs().GetFloat("MP"), 0.0f);
    EXPECT_EQ(SavedInt("CL1"), 1);
    EXPECT_EQ(SavedInt("NPCP"), 1);
    EXPECT_EQ(CardDraws(), 1.0f);
    EXPECT_TRUE(Contains(Floating(), "New Item Discovered!"));
    EXPECT_EQ(Text(CollectionPath(1) + "/Unlocked/Level"), "LVL 1");
    EXPECT_TRUE(Shown(CollectionPath(1) + "/Unlocked"));
    EXPECT_FALSE(Shown(CollectionPath(1) + "/Locked"));
    EXPECT_TRUE(Shown(std::string(c_Popup) + "EquipButton")) << "the drawn card's panel opens";
    EXPECT_EQ(Text(std::string(c_Popup) + "Level"), "Level 1");

    // Short by one gem: nothing changes; then the same card again rises a level.
    Settle();
    // The first draw left 0 gems, so this makes 49 against a price of 50.
    Resources().AddGems(49, false);
    // Press asserts that the button is interactable, so this also shows that a shortage of gems
    // does not turn the button off: the draw itself refuses.
    Press(c_Purchase);
    Frames(1);
    EXPECT_TRUE(Contains(Floating(), "Not enough Gems"));
    EXPECT_EQ(Resources().GemValue, 49.0f);
    EXPECT_EQ(SavedInt("CL1"), 1);
    EXPECT_EQ(SavedInt("NPCP"), 1);
    Settle();
    // 49 + 1 is the exact price again, and the draw must leave 0.
    Resources().AddGems(1, false);
    Press(c_Purchase);
    Frames(1);
    EXPECT_EQ(SavedInt("CL1"), 2);
    EXPECT_EQ(SavedInt("NPCP"), 2);
    EXPECT_EQ(runtime.prefs().GetFloat("MP"), 0.0f);
    EXPECT_TRUE(Contains(Floating(), "Item Level Increased!"));
    EXPECT_EQ(CardDraws(), 2.0f);
}

TEST_F(CardsGame, TheDrawThatTakesTheLastCardToItsMaximumTurnsThePurchaseButtonOff)
{
    // Each case writes all twelve levels and the gems again before its start, because both cases
    // share the fixture's runtime and its store.
    struct Case {
        const char* name;
        int lastLevel; // of card 5, every other card at 5
        bool interactable;
    };
    const Case cases[] = {{"one level left", 4, true}, {"nothing left", 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int id = 0; id < c_CardCount; ++id)
            runtime.prefs().SetInt("CL" + std::to_string(id), id == 5 ? c.lastLevel : 5);
        // Enough for two draws. After the one that is paid, 50 gems are left, so the refusal of
        // the next cannot come from a lack of gems.
        runtime.prefs().SetFloat("MP", 100.0f);
        Start();
        EXPECT_EQ(ButtonAt(c_Purchase).interactable(), c.interactable);
        if (!c.interactable)
            continue;
        Press(c_Purchase); // however the seed falls, only card 5 can still rise
        EXPECT_EQ(Cards().CardLevel[5], 5);
        EXPECT_FALSE(ButtonAt(c_Purchase).interactable());
        // Called on the manager directly, since Press would fail its own check on a button that is
        // turned off.
        Cards().PurchaseCard(); // as a press that came before the refresh would: nothing spent
        EXPECT_EQ(Resources().GemValue, 50.0f);
    }
}

// Each case leaves only one reason to refuse. Five slots bought make six in all, so the five skill
// cards leave one slot free and the limit alone stops card 0. Cards 0 and 1 are passive, so only
// the two full slots stop card 2. Card 6 has every slot free but is at level 0.
TEST_F(CardsGame, AnEquipIsRefusedForALockedCardAtTheSkillLimitAndWithoutAFreeSlot)
{
    struct Case {
        const char* name;
        int slotsBought;
        std::vector<int> equipped; // saved as equipped before the start
        int card;                  // then equipped from its panel
        const char* floated;       // null: no message
        int lockAnims;
        int skillAnims;
    };
    const Case cases[] = {
        {"five skill cards, then a passive one", 5, {7, 8, 9, 10, 11}, 0, "Maximum active skills equipped", 0, 1},
        {"two slots full", 1, {0, 1}, 2, "No equip slots available", 0, 0},
        {"a locked card", 5, {}, 6, nullptr, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the equip flags of the case before would still be saved, and the next start
        // would equip those cards too.
        runtime.prefs().DeleteAll();
        for (int id = 0; id < c_CardCount; ++id)
            runtime.prefs().SetInt("CL" + std::to_string(id), id == 6 ? 0 : 1);
        for (int id : c.equipped)
            runtime.prefs().SetInt("CE" + std::to_string(id), 1);
        runtime.prefs().SetInt("ESP", c.slotsBought);
        Start();
        // Taken after the start, when the saved cards are already back in their slots.
        const std::vector<int> before = SlotContents();
        // Lets any text floated up to here run out, so that the check for no message at all sees
        // only what the refused equip does.
        Settle();
        // Goes straight to the card instead of through its panel, which does not open for a locked
        // card.
        CardView(c.card).EquipCard(false);
        EXPECT_FALSE(CardView(c.card).IsEquipped);
        EXPECT_EQ(SlotContents(), before);
        // -1 is what SavedInt gives for a missing key: a refusal writes no equip flag, whereas
        // taking a card out saves a 0.
        EXPECT_EQ(SavedInt("CE" + std::to_string(c.card)), -1);
        EXPECT_EQ(CardView(c.card).LockAnimPlays, c.lockAnims);
        EXPECT_EQ(CardView(c.card).SkillCountAnimPlays, c.skillAnims);
        if (c.floated != nullptr)
            EXPECT_TRUE(Contains(Floating(), c.floated));
        else
            EXPECT_TRUE(Floating().empty());
    }
}

TEST_F(CardsGame, ACardEquippedIntoTheFirstEmptySlotAfterSlotZeroWasEmptied)
{
    // One slot bought makes two in all, so cards 0 and 1 fill them and card 2 has to wait for one
    // to empty.
    Save({{0, 1}, {1, 1}, {2, 1}}, {}, 1);
    Start();
    CardView(0).EquipCard(false);
    CardView(1).EquipCard(false);
    EXPECT_EQ(SlotContents(), (std::vector<int>{0, 1}));
    EXPECT_TRUE(Contains(Floating(), "Item Equipped"));
    Settle();
    Press(SlotPath(0) + "/Equipped/UnequipButton");
    // The emptied slot stays as a gap: card 1 keeps slot 1 and does not move down.
    EXPECT_EQ(SlotContents(), (std::vector<int>{-1, 1}));
    EXPECT_TRUE(Contains(Floating(), "Item Uneqipped"));
    EXPECT_EQ(SavedInt("CE0"), 0);
    EXPECT_FALSE(Shown(CollectionPath(0) + "Focus"));
    EXPECT_TRUE(Shown(SlotPath(0) + "/Empty"));
    CardView(2).EquipCard(false);
    EXPECT_EQ(SlotContents(), (std::vector<int>{2, 1}));
    EXPECT_TRUE(Shown(CollectionPath(2) + "Focus"));
    EXPECT_TRUE(Shown(SlotPath(0) + "/Equipped"));
}

// Card 0 multiplies ball damage by 1.1 at level 1 and by 1.2 at level 2, so the stat shows which
// level the applied effect was taken from.
TEST_F(CardsGame, AnEquippedCardKeepsTheEffectOfItsLevelAtTheEquipUntilItIsEquippedAgain)
{
    content = MakeContent({0});
    Save({{0, 1}});
    runtime.prefs().SetFloat("MP", 50.0f);
    Start();
    const float base = StatValue(Type::DamageAll);
    CardView(0).EquipCard(false);
    EXPECT_FLOAT_EQ(StatValue(Type::DamageAll), base * 1.1f);
    Press(c_Purchase); // the table's draw: card 0 to level 2
    EXPECT_EQ(Cards().CardLevel[0], 2);
    EXPECT_EQ(Text(CollectionPath(0) + "/Unlocked/Level"), "LVL 2");
    EXPECT_FLOAT_EQ(StatValue(Type::DamageAll), base * 1.1f) << "the level drawn acts from the next equip";
    // EquipCard toggles, so this call takes the card out. The stat must return to the base
    // exactly, which means the effect removed is the one applied at level 1, although the card is
    // at level 2 by now.
    CardView(0).EquipCard(false);
    EXPECT_FLOAT_EQ(StatValue(Type::DamageAll), base);
    CardView(0).EquipCard(false);
    EXPECT_FLOAT_EQ(StatValue(Type::DamageAll), base * 1.2f);
}

TEST_F(CardsGame, ASavedGameComesBackWithItsCardsInCardOrderEachEffectAppliedOnce)
{
    Save({{4, 2}, {7, 1}}, {}, 1);
    Start();
    const float base = StatValue(Type::DamageAll);
    // Equipped in the order 7, 4, against the card order, so that the order after the reload can
    // tell the two apart.
    CardView(7).EquipCard(false);
    CardView(4).EquipCard(false);
    EXPECT_EQ(SlotContents(), (std::vector<int>{7, 4}));
    const float equipped = StatValue(Type::DamageAll);
    // Card 7 at level 1 gives 7%. Card 4 at level 2 gives 2 * 4% = 8%. The two multiply, to about
    // 1.156 times the base.
    EXPECT_FLOAT_EQ(equipped, base * 1.07f * 1.08f);
    // A frame for the store to take the equip flags before the scene is loaded again.
    Frames(1);

    Reload();
    EXPECT_EQ(SlotContents(), (std::vector<int>{4, 7})) << "back in card order";
    EXPECT_TRUE(CardView(4).IsEquipped);
    EXPECT_TRUE(CardView(7).IsEquipped);
    EXPECT_FLOAT_EQ(StatValue(Type::DamageAll), equipped);
    const Stat& damage = *ModifierManager::PublishedStat(Type::DamageAll);
    // Compares addresses, so it counts this card's own effect object and not another effect of
    // equal value.
    EXPECT_EQ(std::count(damage.StatEffects.begin(), damage.StatEffects.end(), &CardView(4).AppliedEffect()), 1);
    // Of the two equipped cards only card 7 counts here; card 4 is passive.
    EXPECT_EQ(Text(std::string(c_Screen) + "SkillCount"), "1 / 5");
    EXPECT_TRUE(Shown(SlotPath(1) + "/Equipped/SkillMarker")) << "card 7 carries a skill";
    EXPECT_FALSE(Shown(SlotPath(0) + "/Equipped/SkillMarker"));
    EXPECT_TRUE(Floating().empty()) << "the loader's re-equips float nothing";
}

// The expected texts follow from the content. Card 7 at level 2 gives 2 * 7% = 14%, and its skill
// 0 reads the second entry of each list: 60%, 11 s, 55 s. Card 8 at level 3 gives 24%, and its
// skill 1 has the format that shows only the cooldown, the third entry, 50 s. The rarity is the id
// modulo 4: cards 0 and 8 give 0, card 7 gives 3.
TEST_F(CardsGame, TheCardPanelShowsTheCardAtItsLevelAndItsButtonTogglesTheCardShownLast)
{
    struct Case {
        int card;
        int level;
        const char* passive;
        const char* skill; // null: the skill section is hidden
        const char* rarity;
    };
    const Case cases[] = {
        {0, 1, "Ball damage<color=green> +10% </color>", nullptr, "Uncommon"},
        {7, 2, "Ball damage<color=green> +14% </color>",
         "Ball speed<color=green> +60%</color>for 11s\n <color=green>Cooldown: </color>55s", "Legendary"},
        {8, 3, "Ball damage<color=green> +24% </color>", "Ball speed\n Cooldown: <color=green>50s</color>", "Uncommon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        runtime.prefs().DeleteAll();
        Save({{c.card, c.level}});
        Start();
        Press(CollectionPath(c.card));
        Frames(10);
        EXPECT_EQ(Text(std::string(c_Popup) + "Title"), "Card " + std::to_string(c.card));
        EXPECT_EQ(Text(std::string(c_Popup) + "Level"), "Level " + std::to_string(c.level));
        EXPECT_EQ(Text(std::string(c_Popup) + "PassiveEffect/Description"), c.passive);
        EXPECT_EQ(Shown(std::string(c_Popup) + "ActiveSkill"), c.skill != nullptr);
        if (c.skill != nullptr) {
            EXPECT_EQ(Text(std::string(c_Popup) + "ActiveSkill/Description"), c.skill);
            // Skill ids start at 0 with card 7 and the cost is 10 plus the id: 10 for card 7, 11
            // for card 8.
            EXPECT_EQ(Text(std::string(c_Popup) + "ActiveSkill/ManaCost"),
                      "Mana Cost: " + std::to_string(10 + c.card - c_FirstSkillCard));
        }
        for (const char* rarity : {"Uncommon", "Rare", "Epic", "Legendary"})
            EXPECT_EQ(Shown(std::string(c_Popup) + "Rarity/" + rarity), std::string(rarity) == c.rarity) << rarity;
        EXPECT_EQ(Text(std::string(c_Popup) + "EquipButton/Text"), "Equip");

        Press(std::string(c_Popup) + "EquipButton");
        Frames(20);
        EXPECT_TRUE(CardView(c.card).IsEquipped);
        EXPECT_FALSE(Shown(std::string(c_Popup) + "EquipButton")) << "the press closes the popups";
        // Opens the panel a second time in the same scene. If each opening added another listener
        // to the button, the next press would toggle twice and leave the card equipped.
        Press(CollectionPath(c.card));
        Frames(10);
        EXPECT_EQ(Text(std::string(c_Popup) + "EquipButton/Text"), "Unequip");
        Press(std::string(c_Popup) + "EquipButton");
        Frames(20);
        EXPECT_FALSE(CardView(c.card).IsEquipped) << "one press, one toggle";
        EXPECT_FALSE(Shown(std::string(c_Popup) + "EquipButton"));
    }
}

TEST_F(CardsGame, ALockedCardOpensNoPanelAndRarityOutOfRangeFallsBackOrHides)
{
    // Nothing is saved beforehand, so every card is still at level 0 and locked.
    Start();
    Press(CollectionPath(3));
    Frames(10);
    EXPECT_FALSE(Shown(std::string(c_Popup) + "EquipButton"));
    EXPECT_EQ(CardView(3).LockAnimPlays, 0) << "only an equip plays the lock";

    UIManager& ui = Interface();
    // Compares the texture and one corner of its area, which tells apart frames that are cut from
    // one shared texture.
    auto same = [](const Engine::Sprite& a, const Engine::Sprite& b) { return a.texture == b.texture && a.u0 == b.u0 && a.v0 == b.v0; };
    ASSERT_EQ(ui.RarityFrame.size(), 4u);
    for (int rarity = 0; rarity < 4; ++rarity)
        EXPECT_TRUE(same(ui.SetCardRarityFrame(rarity), ui.RarityFrame[static_cast<std::size_t>(rarity)])) << rarity;
    // One below the range, one just above it and one far above: all fall back to the first frame.
    for (int rarity : {-1, 4, 99})
        EXPECT_TRUE(same(ui.SetCardRarityFrame(rarity), ui.RarityFrame[0])) << rarity;
    // Calls the popup directly, past the lock of card 3, whose rarity is 3. This makes one label
    // active first, so that the hiding below has something to hide.
    ui.ShowCardInfoPopup(Cards().CardData->at(3), 1, false);
    // Reads the label's own flag instead of Shown, which would also be false whenever an object
    // above the label is inactive.
    EXPECT_TRUE(Object(std::string(c_Popup) + "Rarity/Legendary").activeSelf());
    ui.DetermineRarityLabel(7);
    for (const char* rarity : {"Uncommon", "Rare", "Epic", "Legendary"})
        EXPECT_FALSE(Object(std::string(c_Popup) + "Rarity/" + rarity).activeSelf()) << rarity;
}

TEST_F(CardsGame, ASkillCardScalesItsSkillButtonInAndGivesItTheLevelOfTheEquipWhenTheScalingEnds)
{
    Save({{7, 2}});
    Start();
    // The skill bar's button of skill 0 (card 7's), or a bare one where the bar has none yet.
    SkillManager& bar = *Cards().m_SkillManager;
    // The resize never shrinks the list, so buttons already in the bar stay. The bare button
    // starts at scale 0, the state from which an equip scales it in.
    if (bar.Skills.empty() || bar.Skills[0] == nullptr) {
        bar.Skills.resize(std::max<std::size_t>(bar.Skills.size(), 1), nullptr);
        Engine::GameObject& button = runtime.scene().CreateObject("Skill0");
        bar.Skills[0] = &button.AddComponent<Skill>();
        button.transform().SetLocalScale(0.0f);
    }
    Skill& skill = *bar.Skills[0];
    const int levelBefore = skill.Level;
    auto scale = [&skill] { return skill.transform().localScale().x; };

    CardView(7).EquipCard(false);
    // The two waits bracket the scaling: still under way after 15 frames, finished after 35, a
    // little under 0.6 s.
    Frames(15); // a quarter of a second
    EXPECT_GT(scale(), 0.0f);
    EXPECT_LT(scale(), 1.0f);
    EXPECT_EQ(skill.Level, levelBefore) << "the level comes when the scaling ends";
    Frames(20);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_EQ(skill.Level, 2);

    // The second call takes the card out, and the button scales back down to 0.
    CardView(7).EquipCard(false);
    Frames(35);
    EXPECT_FLOAT_EQ(scale(), 0.0f);
    EXPECT_EQ(skill.Level, 2) << "the skill keeps its level while its card is out";
}
