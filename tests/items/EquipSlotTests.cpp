// The equip slots in the game as it is built (six slot objects, a step of 100): the looks
// and prices of the row as slots are bought through the purchase popup, the gems and "ESP"
// saved with the frame, the refusals for too few gems and once every slot is bought, and a
// slot emptied by its unequip button.
#include "items/CardsGame.h"

using namespace CardsTest;

namespace {
constexpr const char* c_Buy = "UI/Popups/EquipSlotPopup/BuyButton";
constexpr const char* c_Price = "UI/Popups/EquipSlotPopup/Price/Cost";
} // namespace

// The loop index does three jobs: it is the slot being bought, the expected "ESP" count and, less
// one, the row of the table. This works because slot 0 is free and never counted as a purchase.
TEST_F(CardsGame, BoughtSlotsUnlockInOrderAtFiftyThenOneHundredFiftyAndTheNextShowsItsPrice)
{
    // Exactly the sum of the two prices: 200 - 50 leaves 150, and 150 - 150 leaves 0, so the
    // second buy also proves that a price equal to the balance is accepted.
    runtime.prefs().SetFloat("MP", 200.0f);
    Start();
    EXPECT_TRUE(Shown(SlotPath(0) + "/Empty")) << "slot 0 is free";
    EXPECT_TRUE(Shown(SlotPath(1) + "/Locked/UnlockButton"));
    EXPECT_EQ(Text(SlotPath(1) + "/Locked/UnlockButton/Price/Cost"), "50");
    EXPECT_FALSE(Shown(SlotPath(2))) << "only the next locked slot shows";

    struct Step {
        float price;
        float gemsAfter;
        const char* nextPrice;
    };
    // The last column is the price on the slot after the one bought, so it runs one step ahead of
    // the first.
    const Step steps[] = {{50, 150, "150"}, {150, 0, "250"}};
    for (int bought = 1; bought <= 2; ++bought) {
        SCOPED_TRACE(bought);
        const Step& step = steps[bought - 1];
        Press(SlotPath(bought) + "/Locked/UnlockButton");
        Frames(10);
        EXPECT_EQ(Text(c_Price), Interface().formatter().General(step.price));
        Press(c_Buy);
        Frames(1); // the store takes the frame's writes together
        EXPECT_EQ(Resources().GemValue, step.gemsAfter);
        EXPECT_EQ(runtime.prefs().GetFloat("MP"), step.gemsAfter);
        EXPECT_EQ(SavedInt("ESP"), bought);
        Frames(20);
        EXPECT_TRUE(Shown(SlotPath(bought) + "/Empty"));
        EXPECT_FALSE(Shown(SlotPath(bought) + "/Locked"));
        EXPECT_TRUE(Shown(SlotPath(bought + 1) + "/Locked"));
        EXPECT_EQ(Text(SlotPath(bought + 1) + "/Locked/UnlockButton/Price/Cost"), step.nextPrice);
        EXPECT_FALSE(Shown("UI/Popups/EquipSlotPopup")) << "the buy closes the popups";
    }
    // The free slot plus the two bought.
    EXPECT_EQ(Cards().CardEquipSlotsData.size(), 3u);
}

TEST_F(CardsGame, ASlotPurchaseIsRefusedWithTooFewGemsAndOnceEverySlotIsBought)
{
    struct Case {
        const char* name;
        float gems;
        int bought;
    };
    // 49 is one gem short of the first price; a million gems rules out the price as the reason for
    // the second refusal.
    const Case cases[] = {{"49 gems for 50", 49.0f, 0}, {"every slot bought", 1e6f, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one runtime, so the first one's saved values must go before the second
        // is seeded.
        runtime.prefs().DeleteAll();
        runtime.prefs().SetFloat("MP", c.gems);
        runtime.prefs().SetInt("ESP", c.bought);
        Start();
        // With 5 bought the index sought is 6, which no slot has, so none may show as locked.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(Shown(SlotPath(i) + "/Locked"), i == c.bought + 1) << i;
        Settle();
        // Calls the slot directly, without the popup. With 0 bought this is slot 1; with 5 bought
        // it falls back to slot 5, already owned.
        Slot(c.bought + 1 < 6 ? c.bought + 1 : 5).UnlockEquipSlot();
        Frames(1);
        EXPECT_EQ(Resources().GemValue, c.gems);
        EXPECT_EQ(SavedInt("ESP"), c.bought);
        EXPECT_EQ(Cards().EquipSlotsPurchased, c.bought);
        EXPECT_EQ(Floating(), (std::vector<std::string>{"Not enough Gems"}));
    }
}

TEST_F(CardsGame, TheUnequipButtonEmptiesItsSlotAndLeavesTheOthers)
{
    // Cards as {id, level}, then the equipped ids in slot order, then the slots bought: 2 bought
    // give three slots, the last empty.
    Save({{0, 1}, {8, 2}, {3, 1}}, {0, 8}, 2);
    Start();
    EXPECT_EQ(SlotContents(), (std::vector<int>{0, 8, -1}));
    EXPECT_TRUE(Shown(SlotPath(1) + "/Equipped/SkillMarker"));
    // Two cards are equipped but only card 8 counts as a skill, so removing it below brings the
    // count to 0.
    EXPECT_EQ(Text(std::string(c_Screen) + "SkillCount"), "1 / 5");

    Press(SlotPath(1) + "/Equipped/CardButton");
    Frames(10);
    EXPECT_EQ(Text("UI/Popups/CardInfoPopup/Level"), "Level 2") << "the slot's card at its level";
    EXPECT_EQ(Text("UI/Popups/CardInfoPopup/EquipButton/Text"), "Unequip");
    Interface().HideAllPopups();
    Frames(10);

    Press(SlotPath(1) + "/Equipped/UnequipButton");
    // Checked with no frame in between: the slot empties during the press, and card 0 stays where
    // it was.
    EXPECT_EQ(SlotContents(), (std::vector<int>{0, -1, -1}));
    EXPECT_TRUE(Shown(SlotPath(1) + "/Empty"));
    EXPECT_TRUE(Shown(SlotPath(0) + "/Equipped"));
    EXPECT_EQ(Text(std::string(c_Screen) + "SkillCount"), "0 / 5");
    EXPECT_FALSE(CardView(8).IsEquipped);
    // The card takes the first empty slot, the gap in the middle, not the one at the end.
    CardView(3).EquipCard(false);
    EXPECT_EQ(SlotContents(), (std::vector<int>{0, 3, -1}));
}
