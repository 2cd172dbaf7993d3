#pragma once
// The authored values of the floating texts (content/floatingtext.toml): the six text
// colours of GUIFloatingText.e_TextColor, how many texts the pool makes at start, and the
// template's layout: its default font size, the icon's size as a share of the font size,
// and the gap between icon and text (canvas units); and the styles of the game's messages
// (see FloatingTextStyle). Read once at start; the interface builds the template and the
// pool from it and floats every message in its style.
#include "content/FloatingTextStyle.h"
#include "platform/Vector.h"

class ContentReader;

struct FloatingTextData {
    Engine::Color m_WhiteColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color m_RedColor{1.0f, 0.0f, 0.0f, 1.0f};
    Engine::Color m_YellowColor{1.0f, 1.0f, 0.0f, 1.0f};
    Engine::Color m_PurpleColor{0.9f, 0.4f, 1.0f, 1.0f};
    Engine::Color m_LightBlue{0.33f, 0.87f, 1.0f, 1.0f};
    Engine::Color m_Green{0.12f, 0.91f, 0.15f, 1.0f};
    int m_FloatingTextCount = 30;
    float DefaultFontSize = 48.0f;
    float IconScale = 1.1f;
    float IconGap = 8.0f;
    FloatingTextStyle::Table Styles = FloatingTextStyle::Defaults();

    // Colours and styles the file leaves out keep the defaults above.
    static FloatingTextData Read(ContentReader& reader);
};
