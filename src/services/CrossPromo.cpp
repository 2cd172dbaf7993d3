/*
 * Opens URL through m_Opener if set, otherwise through the application.
 */
#include "services/CrossPromo.h"

#include "platform/Application.h"

bool CrossPromo::OpenLink() { return m_Opener ? m_Opener(URL) : Engine::Application::OpenURL(URL); }
