#pragma once
// How one kind of floating message looks and moves: its colour, icon, size, how long it
// stays, how far it travels and on which layer it floats. These are the arguments of
// UIManager::SpawnFloatingText after the text and the position; each message of the game
// names its style instead of passing them one by one. Authored by name in
// content/floatingtext.toml; a style the file leaves out, or a key a style leaves out,
// keeps the value given by Default().
#include <array>
#include <string_view>

class ContentReader;

struct FloatingTextStyle {
    // The messages the game floats. Names() gives their names in floatingtext.toml.
    enum class e_Style : int {
        CoinGain = 0,      // the coins a broken basic block pays
        MoneyBlockGain = 1, // the coins a broken money block pays
        Critical = 2,      // the damage of a critical strike
        Refusal = 3,       // "Not enough Coins", "Max Level Reached"
        LevelComplete = 4, // the bonus of a completed level
        GemRefusal = 5,    // "Not enough Gems", "Max Level Reached" of a purchase with gems
        ItemNotice = 6,    // "Item Equipped", "Item Uneqipped"
        ItemRefusal = 7,   // "Maximum active skills equipped"
        NoEquipSlot = 8,   // "No equip slots available"
        ItemDiscovered = 9, // "New Item Discovered!" of a card drawn for the first time
        ItemLevelUp = 10,  // "Item Level Increased!" of a card drawn again
        AdOfferCoins = 11, // the coins a watched ad offer pays
        AdOfferGems = 12,  // the gems a watched ad offer pays
        DroneGems = 13,    // the gems of a drone shot down, where it was
        DroneCoins = 14,   // the coins of a drone shot down, where it was
    };
    static constexpr int c_StyleCount = 15;
    using Table = std::array<FloatingTextStyle, c_StyleCount>;

    // Indices of GUIFloatingText::e_TextColor and e_Icon; an icon past Info shows none.
    int Color = 0;
    int Icon = 0;
    float FontSize = 40.0f;
    float Duration = 0.5f; // seconds until the fade-out starts
    float Alpha = 0.75f;   // the opacity of the fade-in
    float MoveY = 0.0f;    // world units
    float MoveX = 0.0f;    // world units
    bool RandomMoveX = true;
    bool MoveYUpDown = true;
    bool ScaleDown = false;
    bool IsUI = true; // the interface layer, centred; false: the play field's, left-aligned

    static const std::array<std::string_view, c_StyleCount>& Names();
    // The look each message had before it was authored; the shipped file repeats it.
    static const Table& Defaults();
    // One [styles.NAME] table; the keys it leaves out keep `fallback`'s values.
    static FloatingTextStyle Read(ContentReader& reader, const FloatingTextStyle& fallback);
};
