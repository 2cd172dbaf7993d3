// The scene's tick lists against the plain answer. While components tick, they switch
// others (and themselves) off and on, deactivate and activate parts of the tree, destroy
// objects, create new ones and pause their own frame tick, all drawn from a seeded
// generator. After every call the test works out, by looking at every component, which one
// must tick next: the first later in creation order that existed when the pass began, has
// started, is enabled in the scene, is not destroyed and has not paused. The scene's next
// call must be that one, and a pass must end where the answer says none is left.
#include "EngineFixture.h"

#include "platform/GameObject.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace Engine;
using TestSupport::EngineFixture;

namespace {

enum Pass { e_Frame = 0, e_Step = 1 };

class Ticker;

// The test's own book of every ticker ever made, in creation order.
struct Book {
    struct Entry {
        Ticker* ticker = nullptr;
        int parent = -1;      // entry of the parent object, or -1 at the root
        bool gone = false;    // destroyed: never read again
        bool started = false;
        bool paused = false;  // took itself off the frame tick
    };
    std::vector<Entry> entries;
    std::mt19937 random{20261225u};
    std::size_t passCount[2] = {0, 0}; // entries that existed when the pass began
    int expected[2] = {-1, -1};        // the entry that must tick next, or -1: none
    int calls[2] = {0, 0};
    int mismatches = 0;
    int actions = 0;
    Scene* scene = nullptr;

    int Add(Scene& s, int parent);
    void Act(int self);
    bool Due(int k, Pass pass) const;
    int NextAfter(int k, Pass pass) const
    {
        for (int i = k + 1; i < static_cast<int>(passCount[pass]); ++i)
            if (Due(i, pass))
                return i;
        return -1;
    }
    void Destroy(int k);
    void Called(int k, Pass pass);
};

class Ticker : public Component {
public:
    Ticker(Book& book, int entry, bool leader) : m_Book(book), m_Entry(entry), m_Leader(leader) {}

protected:
    void Start() override { m_Book.entries[static_cast<std::size_t>(m_Entry)].started = true; }
    void Update() override { Tick(e_Frame); }
    void FixedUpdate() override { Tick(e_Step); }

private:
    void Tick(Pass pass)
    {
        if (m_Leader) {
            // A new pass: the last one must have ended where the answer said.
            if (m_Book.expected[pass] != -1)
                ++m_Book.mismatches;
            m_Book.passCount[pass] = m_Book.entries.size();
        } else if (m_Book.expected[pass] != m_Entry) {
            ++m_Book.mismatches;
        }
        m_Book.Called(m_Entry, pass);
        if (!m_Leader && pass == e_Frame && m_Book.random() % 80 == 0) {
            m_Book.entries[static_cast<std::size_t>(m_Entry)].paused = true;
            PauseUpdates();
        }
        if (!m_Leader)
            m_Book.Act(m_Entry);
        m_Book.expected[pass] = m_Book.NextAfter(m_Entry, pass);
    }

    Book& m_Book;
    int m_Entry;
    bool m_Leader;
};

int Book::Add(Scene& s, int parent)
{
    const int k = static_cast<int>(entries.size());
    Transform* under = parent >= 0 ? &entries[static_cast<std::size_t>(parent)].ticker->transform() : nullptr;
    GameObject& object = s.CreateObject("T" + std::to_string(k), under);
    entries.push_back({nullptr, parent, false, false, false});
    entries.back().ticker = &object.AddComponent<Ticker>(*this, k, k == 0);
    return k;
}

bool Book::Due(int k, Pass pass) const
{
    const Entry& e = entries[static_cast<std::size_t>(k)];
    if (e.gone || !e.started || (pass == e_Frame && e.paused))
        return false;
    return e.ticker->isEnabledInScene() && !e.ticker->gameObject().IsDestroyed();
}

void Book::Destroy(int k)
{
    entries[static_cast<std::size_t>(k)].ticker->gameObject().Destroy();
    // The object's whole subtree goes with it.
    for (bool more = true; more;) {
        more = false;
        for (std::size_t i = 1; i < entries.size(); ++i) {
            Entry& e = entries[i];
            if (!e.gone && (static_cast<int>(i) == k || (e.parent >= 0 && entries[static_cast<std::size_t>(e.parent)].gone))) {
                e.gone = true;
                more = true;
            }
        }
    }
}

void Book::Act(int self)
{
    if (random() % 4 != 0)
        return;
    std::vector<int> live;
    for (std::size_t i = 1; i < entries.size(); ++i)
        if (!entries[i].gone)
            live.push_back(static_cast<int>(i));
    const int target = live.empty() ? self : live[random() % live.size()];
    Ticker& t = *entries[static_cast<std::size_t>(target)].ticker;
    ++actions;
    switch (random() % 7) {
    case 0: t.SetEnabled(false); break;
    case 1: t.SetEnabled(true); break;
    case 2: t.gameObject().SetActive(false); break;
    case 3: t.gameObject().SetActive(true); break;
    case 4:
    case 5:
        if (live.size() > 60)
            Destroy(target);
        break;
    default: Add(*scene, random() % 3 == 0 ? target : -1); break;
    }
}

void Book::Called(int, Pass pass) { ++calls[pass]; }

} // namespace

TEST(SceneTickList, TicksMatchThePlainAnswerThroughChangesMidPass)
{
    auto book = std::make_unique<Book>();
    EngineFixture f([&](Scene& s) {
        book->scene = &s;
        book->Add(s, -1); // the leader, first in creation order
        for (int i = 0; i < 120; ++i)
            book->Add(s, i > 10 && i % 5 == 0 ? i - 3 : -1);
    });
    for (int frame = 0; frame < 240; ++frame) {
        f.Frames(1, 1.0 / 45.0);
        // Between frames: now and then every paused component comes back, as when frames
        // start being drawn again.
        if (frame % 25 == 24) {
            f.scene().ResumeUpdates();
            for (auto& e : book->entries)
                e.paused = false;
        }
    }
    EXPECT_EQ(book->mismatches, 0);
    // The changes really happened, on both ticks, and so many objects came and went that
    // the scene closed the gaps in its lists meanwhile (it does once most slots are empty).
    EXPECT_GT(book->actions, 2000);
    EXPECT_GT(book->calls[e_Frame], 4000);
    EXPECT_GT(book->calls[e_Step], 4000);
    EXPECT_GT(book->entries.size(), 3 * f.scene().ObjectCount());
}
