/*
 * Shows one page of a set by switching objects on and off. The arrows bound in Awake go through
 * ShowPage, which sets the pages, the dots and the arrows together from m_Current, so they cannot
 * disagree.
 */
#include "interface/TierPager.h"

#include "foundation/Wiring.h"
#include "interface/UiKit.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <algorithm>
#include <cstddef>

void TierPager::Awake()
{
    PreviousButton->onClick.AddListener([this] { ShowPrevious(); });
    NextButton->onClick.AddListener([this] { ShowNext(); });
    ShowPage(0);
}

void TierPager::ShowPage(int index)
{
    if (Pages.empty())
        return;
    // With ten pages a step to index 10 stays at 9. The empty case has to leave earlier, as the
    // upper bound would be -1, below the lower one.
    m_Current = std::clamp(index, 0, static_cast<int>(Pages.size()) - 1);
    for (std::size_t i = 0; i < Pages.size(); ++i)
        Pages[i]->SetActive(static_cast<int>(i) == m_Current);
    for (std::size_t i = 0; i < Dots.size(); ++i)
        Dots[i]->SetColor(static_cast<int>(i) == m_Current ? UiKit::Palette::Selected : UiKit::Palette::Unselected);
    PreviousButton->SetInteractable(m_Current > 0);
    NextButton->SetInteractable(m_Current + 1 < static_cast<int>(Pages.size()));
}

void TierPager::CheckWiring(Wiring& wiring) const
{
    wiring.Require("TierPager", "PreviousButton", PreviousButton);
    wiring.Require("TierPager", "NextButton", NextButton);
    // Pages is a list, not a pointer, so an empty one is passed as null and a filled one as this
    // object.
    wiring.Require("TierPager", "Pages", Pages.empty() ? nullptr : this);
}
