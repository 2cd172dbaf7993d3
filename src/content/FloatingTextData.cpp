/*
 * Reads the pool and layout values, which must be present, then lays the authored colours and
 * styles over the defaults that a new FloatingTextData already holds.
 */
#include "FloatingTextData.h"

#include "content/ContentReader.h"

FloatingTextData FloatingTextData::Read(ContentReader& reader)
{
    FloatingTextData text;
    text.m_FloatingTextCount = reader.Required<int>("pool_size", Range::Between(1, 1000));
    text.DefaultFontSize = reader.Required<float>("font_size", Range::AboveUpTo(0, 400));
    text.IconScale = reader.Required<float>("icon_scale", Range::AboveUpTo(0, 4));
    text.IconGap = reader.Required<float>("icon_gap", Range::Between(0, 400));

    ContentReader colors = reader.Table("colors");
    text.m_WhiteColor = colors.OptionalColor("white", text.m_WhiteColor);
    text.m_RedColor = colors.OptionalColor("red", text.m_RedColor);
    text.m_YellowColor = colors.OptionalColor("yellow", text.m_YellowColor);
    text.m_PurpleColor = colors.OptionalColor("purple", text.m_PurpleColor);
    text.m_LightBlue = colors.OptionalColor("light_blue", text.m_LightBlue);
    text.m_Green = colors.OptionalColor("green", text.m_Green);
    colors.RejectUnknownKeys();

    ContentReader styles = reader.Table("styles");
    const auto& names = FloatingTextStyle::Names();
    // One index serves both arrays, so Names() and Defaults() must list the styles in the same
    // order.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (styles.Has(names[i])) {
            ContentReader style = styles.Table(names[i]);
            // The entry still holds its default here and serves as the fallback, so a style that
            // sets only its colour keeps the default size and movement.
            text.Styles[i] = FloatingTextStyle::Read(style, text.Styles[i]);
        }
    // Catches a misspelt style name, which the loop above doesn't ask for.
    styles.RejectUnknownKeys();
    return text;
}
