/*
 * Fetches the display settings from the running engine's services.
 */
#include "interface/DisplaySettings.h"

#include "platform/Runtime.h"

DisplaySettings& DisplaySettings::Current()
{
    return Engine::Runtime::Require("the display settings").services().Get<DisplaySettings>();
}
