/*
 * Polls the ad manager on every tick and copies its answer to the button.
 */
#include "monetization/VideoButton.h"

#include "monetization/IVideoAdManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"

void VideoButton::Refresh()
{
    if (m_VideoAdManager == nullptr || m_Button == nullptr)
        return;
    const bool available = m_VideoAdManager->IsVideoAvailable();
    m_Button->SetInteractable(available);
    // The note shows the opposite of `available`, so equal values mean it is out of date.
    if (m_Note != nullptr && m_Note->activeSelf() == available)
        m_Note->SetActive(!available);
}
