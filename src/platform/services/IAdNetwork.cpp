/*
 * Maps the ad network's error kinds and completion states to fixed upper-case names. The returned
 * views point to string literals, so they stay valid for the whole run.
 */
#include "IAdNetwork.h"

namespace Engine {

std::string_view NameOf(AdInitializationError error)
{
    // With no default label, a compiler that checks switches over enums can point out an
    // enumerator left without a name. Unknown breaks out to the final return, which also serves a
    // value outside the enum.
    switch (error) {
    case AdInitializationError::InternalError:
        return "INTERNAL_ERROR";
    case AdInitializationError::InvalidArgument:
        return "INVALID_ARGUMENT";
    case AdInitializationError::Unknown:
        break;
    }
    return "UNKNOWN";
}

std::string_view NameOf(AdLoadError error)
{
    switch (error) {
    case AdLoadError::Initializing:
        return "INITIALIZING";
    case AdLoadError::NotInitialized:
        return "NOT_INITIALIZED";
    case AdLoadError::NoFill:
        return "NO_FILL";
    case AdLoadError::Timeout:
        return "TIMEOUT";
    case AdLoadError::InvalidArgument:
        return "INVALID_ARGUMENT";
    case AdLoadError::Unknown:
        break;
    }
    return "UNKNOWN";
}

std::string_view NameOf(AdShowError error)
{
    switch (error) {
    case AdShowError::NotInitialized:
        return "NOT_INITIALIZED";
    case AdShowError::NotReady:
        return "NOT_READY";
    case AdShowError::AlreadyShowing:
        return "ALREADY_SHOWING";
    case AdShowError::VideoPlayerError:
        return "VIDEO_PLAYER_ERROR";
    case AdShowError::InternalError:
        return "INTERNAL_ERROR";
    case AdShowError::Unknown:
        break;
    }
    return "UNKNOWN";
}

// Unknown comes last in this enum, not first as in the error enums, so a value-initialized state
// is named SKIPPED.
std::string_view NameOf(AdShowCompletionState state)
{
    switch (state) {
    case AdShowCompletionState::Skipped:
        return "SKIPPED";
    case AdShowCompletionState::Completed:
        return "COMPLETED";
    case AdShowCompletionState::Unknown:
        break;
    }
    return "UNKNOWN";
}

} // namespace Engine
