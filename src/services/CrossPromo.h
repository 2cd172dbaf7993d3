#pragma once
// The cross-promotion button's link: OpenLink opens the authored URL with the system's
// browser, through the application's safe opener (http and https only). One per button.
#include "platform/Component.h"

#include <functional>
#include <string>

class CrossPromo : public Engine::Component {
public:
    std::string URL;
    // How a link is opened; the application's opener unless a test gives its own.
    std::function<bool(const std::string&)> m_Opener;

    // Returns whether the opener took the link.
    bool OpenLink();
};
