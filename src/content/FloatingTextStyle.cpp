/*
 * Holds the names and default looks of the message styles and reads one authored style over a
 * fallback. Names() and Defaults() are parallel arrays indexed by e_Style, and colours and icons
 * are stored as positions in the name lists below. The order of entries therefore carries meaning:
 * moving one in a single list silently changes what others refer to.
 */
#include "content/FloatingTextStyle.h"

#include "content/ContentReader.h"

#include <vector>

namespace {
// The order of GUIFloatingText::e_TextColor and e_Icon ("none" is past the last icon).
const std::vector<std::string_view> c_ColorNames = {"white", "red", "yellow", "purple", "light_blue", "green"};
// "none" gives index 4, one past c_Info, and so shows no icon.
const std::vector<std::string_view> c_IconNames = {"coin", "gem", "critical_strike", "info", "none"};

// Positions in the two name lists above, so they must change along with them; purple (3) and
// light_blue (4) have no constant as no default uses them.
constexpr int c_White = 0, c_Red = 1, c_Yellow = 2, c_Green = 5;
constexpr int c_Coin = 0, c_Gem = 1, c_CriticalStrike = 2, c_Info = 3;

// Sets only what differs between the defaults; opacity, sideways movement and the remaining flags
// keep the struct's initial values.
FloatingTextStyle Style(int color, int icon, float fontSize, float duration, float moveY, bool isUI)
{
    FloatingTextStyle style;
    style.Color = color;
    style.Icon = icon;
    style.FontSize = fontSize;
    style.Duration = duration;
    style.MoveY = moveY;
    style.IsUI = isUI;
    return style;
}
} // namespace

const std::array<std::string_view, FloatingTextStyle::c_StyleCount>& FloatingTextStyle::Names()
{
    // The entries follow e_Style. Too many fail to compile, but a missing one leaves an empty name
    // at the end, so a new style needs c_StyleCount, this list and Defaults() changed together.
    static const std::array<std::string_view, c_StyleCount> names = {"coin_gain", "money_block_gain", "critical", "refusal",
                                                                     "level_complete", "gem_refusal",
                                                                     "item_notice", "item_refusal", "no_equip_slot",
                                                                     "item_discovered", "item_level_up",
                                                                     "ad_offer_coins", "ad_offer_gems",
                                                                     "drone_gems", "drone_coins"};
    return names;
}

const FloatingTextStyle::Table& FloatingTextStyle::Defaults()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A missing row would be filled with a plain FloatingTextStyle without any warning.
    static const Table defaults = {
        Style(c_Yellow, c_Coin, 50.0f, 0.5f, 0.0f, false),          // coin_gain
        Style(c_Yellow, c_Coin, 50.0f, 0.5f, 5.0f, false),          // money_block_gain
        Style(c_Yellow, c_CriticalStrike, 40.0f, 0.5f, 0.0f, true), // critical
        Style(c_Red, c_Coin, 40.0f, 0.5f, 0.0f, true),              // refusal
        Style(c_Yellow, c_Coin, 60.0f, 1.5f, 0.0f, true),           // level_complete
        Style(c_Red, c_Gem, 40.0f, 0.5f, 0.0f, true),               // gem_refusal
        Style(c_Green, c_Info, 60.0f, 0.5f, 0.0f, true),            // item_notice
        Style(c_Red, c_Info, 60.0f, 0.5f, 0.0f, true),              // item_refusal
        Style(c_Yellow, c_Info, 60.0f, 0.5f, 0.0f, true),           // no_equip_slot
        Style(c_Green, c_Info, 40.0f, 0.5f, 0.0f, true),            // item_discovered
        Style(c_Yellow, c_Info, 40.0f, 0.5f, 0.0f, true),           // item_level_up
        Style(c_Yellow, c_Coin, 60.0f, 0.75f, 5.0f, true),          // ad_offer_coins
        Style(c_White, c_Gem, 60.0f, 0.75f, 5.0f, true),            // ad_offer_gems
        Style(c_Green, c_Gem, 60.0f, 0.75f, 5.0f, false),           // drone_gems
        Style(c_White, c_Coin, 60.0f, 0.75f, 5.0f, false),          // drone_coins
    };
    return defaults;
}

FloatingTextStyle FloatingTextStyle::Read(ContentReader& reader, const FloatingTextStyle& fallback)
{
    // Every field is assigned below from the file or from the fallback. A new field needs a read
    // here too, or it would take the struct's initial value and ignore the fallback.
    FloatingTextStyle style;
    // The choice comes back as its index: "red" is stored as 1, the same numbering as c_Red.
    style.Color = reader.OptionalChoice("color", c_ColorNames, fallback.Color);
    style.Icon = reader.OptionalChoice("icon", c_IconNames, fallback.Icon);
    style.FontSize = reader.Optional<float>("font_size", fallback.FontSize, Range::AboveUpTo(0, 400));
    style.Duration = reader.Optional<float>("duration", fallback.Duration, Range::Between(0, 60));
    style.Alpha = reader.Optional<float>("alpha", fallback.Alpha, Range::Between(0, 100));
    style.MoveY = reader.Optional<float>("move_y", fallback.MoveY, Range::Between(-100, 100));
    style.MoveX = reader.Optional<float>("move_x", fallback.MoveX, Range::Between(-100, 100));
    style.RandomMoveX = reader.Optional<bool>("random_move_x", fallback.RandomMoveX);
    style.MoveYUpDown = reader.Optional<bool>("move_y_up_down", fallback.MoveYUpDown);
    style.ScaleDown = reader.Optional<bool>("scale_down", fallback.ScaleDown);
    // The flag passes through the list as an index and back: "field" is 0 and gives false,
    // "interface" is 1 and gives true. Swapping the two names would turn the meaning round.
    style.IsUI = reader.OptionalChoice("layer", {"field", "interface"}, fallback.IsUI ? 1 : 0) == 1;
    reader.RejectUnknownKeys();
    return style;
}
