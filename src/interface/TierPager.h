#pragma once
// A row of pages shown one at a time, flipped by a previous and a next button, with a dot
// per page under them marking the page on show. The upgrade screen's coin modules use it
// for their ten tiers: one tier of four slots fits a phone screen, ten do not. Flipping is
// instant (nothing moves, so reduced motion changes nothing); the arrows grey out at the
// first and last page.
//
// Lifecycle: the scene builder gives it its pages, arrows and dots and binds nothing
// itself; at wake the pager binds the arrows and shows the first page.
#include "foundation/IWired.h"
#include "platform/Component.h"

#include <vector>

namespace Engine {
class Button;
class GameObject;
class Image;
} // namespace Engine

class TierPager : public Engine::Component, public IWired {
public:
    void CheckWiring(Wiring& wiring) const override;

    std::vector<Engine::GameObject*> Pages;
    std::vector<Engine::Image*> Dots; // one a page, in order
    Engine::Button* PreviousButton = nullptr;
    Engine::Button* NextButton = nullptr;

    int CurrentPage() const { return m_Current; }
    // Shows page `index` (clamped to the pages) and hides the others.
    void ShowPage(int index);
    void ShowNext() { ShowPage(m_Current + 1); }
    void ShowPrevious() { ShowPage(m_Current - 1); }

protected:
    void Awake() override;

private:
    int m_Current = 0;
};
