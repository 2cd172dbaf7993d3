// Pools: first-in first-out reuse and the bookkeeping of returns, on plain pooled items; and
// the pooled effect in a running scene, returning itself after a second of active time.
#include "FoundationFixture.h"
#include "foundation/IPoolableObject.h"
#include "foundation/ObjectPool.h"
#include "platform/GameObject.h"
#include "platform/ui/ParticleBurst.h"
#include "platform/ui/TextLabel.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

using FoundationTest::SceneRun;

namespace {

// A pooled item without a scene: the template's clones are kept in `made`.
class Item : public IPoolable {
public:
    // Holds a reference to the list, so the owner of the list must outlive the template and each
    // clone.
    explicit Item(std::vector<std::unique_ptr<Item>>& made) : m_Made(made) {}
    IPoolable* CreateObject(ReturnAction returnAction, Engine::Transform* /*parent*/) override
    {
        // The clone gets the same list as its template, so clones of any origin end up with one
        // owner.
        auto clone = std::make_unique<Item>(m_Made);
        clone->onReturn = std::move(returnAction);
        // The list owns the clones through unique_ptr. It may reallocate as it grows, but the
        // items stay where they are, so the raw pointers given to the pool remain valid.
        m_Made.push_back(std::move(clone));
        return m_Made.back().get();
    }
    void ReturnToPool() override
    {
        // Marked inactive before the pool is told, so the item is already at rest when it can be
        // handed out again.
        active = false;
        onReturn(*this);
    }

    // Set only on clones, in CreateObject; the template has no pool to return to.
    ReturnAction onReturn;
    bool active = true;

private:
    std::vector<std::unique_ptr<Item>>& m_Made;
};

// The template is not in the list, so made.size() counts clones alone. The template refers to the
// list beside it, which means an Items must stay in place: after a move it would still refer to
// the old list.
struct Items {
    std::vector<std::unique_ptr<Item>> made;
    Item tmpl{made};
    Item* at(std::size_t i) { return made.at(i).get(); }
};

using Order = std::deque<Item*>;

} // namespace

TEST(ObjectPool, StartObjectsAreListedInCreationOrderAndLeaveFirstInFirstOut)
{
    Items items;
    ObjectPool<Item> pool(items.tmpl, 3, nullptr);
    ASSERT_EQ(items.made.size(), 3u);
    EXPECT_EQ(pool.AvailableObjects(), (Order{items.at(0), items.at(1), items.at(2)}));
    EXPECT_EQ(pool.GetAvailableObject(), items.at(0));
    EXPECT_EQ(pool.GetAvailableObject(), items.at(1));
    // Item 0 returns while item 2 is still waiting, so it queues behind it. A last-in first-out
    // pool would hand out item 0 next.
    items.at(0)->ReturnToPool();
    EXPECT_EQ(pool.GetAvailableObject(), items.at(2));
    EXPECT_EQ(pool.GetAvailableObject(), items.at(0));
    // Still three: a waiting object is reused before a new one is cloned.
    EXPECT_EQ(items.made.size(), 3u);
}

TEST(ObjectPool, AnEmptyPoolClonesOnRequestAndListsTheCloneOnlyWhenItReturns)
{
    Items items;
    ObjectPool<Item> pool(items.tmpl, 0, nullptr);
    EXPECT_TRUE(items.made.empty());
    Item* first = pool.GetAvailableObject();
    ASSERT_EQ(items.made.size(), 1u);
    EXPECT_EQ(first, items.at(0));
    // A clone made on request goes straight to the caller. Listing it as well would let the next
    // request hand out the same object while it is in use.
    EXPECT_TRUE(pool.AvailableObjects().empty());
    first->ReturnToPool();
    EXPECT_EQ(pool.AvailableObjects(), Order{first});
    EXPECT_EQ(pool.GetAvailableObject(), first);
    EXPECT_EQ(items.made.size(), 1u);
}

TEST(ObjectPool, ReturnsAreHandedOutInTheOrderReturnedAndListedOnce)
{
    Items items;
    ObjectPool<Item> pool(items.tmpl, 0, nullptr);
    Item* a = pool.GetAvailableObject();
    Item* b = pool.GetAvailableObject();
    b->ReturnToPool();
    a->ReturnToPool();
    // A second return of the same object is ignored. Were it listed twice, two callers would later
    // share one object.
    a->ReturnToPool();
    EXPECT_EQ(pool.AvailableObjects(), (Order{b, a}));
    EXPECT_EQ(pool.GetAvailableObject(), b);
    EXPECT_EQ(pool.GetAvailableObject(), a);
    Item* fresh = pool.GetAvailableObject(); // the list was empty again
    EXPECT_EQ(items.made.size(), 3u);
    EXPECT_EQ(fresh, items.at(2));
}

TEST(ObjectPool, AnObjectReturningAfterItsPoolIsGoneIsNotTakenBack)
{
    Items items;
    Item* loose = nullptr;
    {
        ObjectPool<Item> pool(items.tmpl, 1, nullptr);
        // The item survives the end of this block because the list in items owns it, not the pool.
        loose = pool.GetAvailableObject();
    }
    loose->ReturnToPool(); // must not touch the freed pool
    // The return ran through as usual on the item's side; only the pool's part is dropped.
    EXPECT_FALSE(loose->active);
}

namespace {

// An explosion effect, or a floating number: the blueprint a pool of effects clones.
Engine::Template EffectBlueprint(IPoolableObject::ObjectType type)
{
    // The type is captured by value because the blueprint runs later, after this function has
    // returned.
    return [type](Engine::Scene& scene, Engine::Transform* parent) -> Engine::GameObject& {
        Engine::GameObject& root = scene.CreateObject("Effect", parent);
        root.AddComponent<IPoolableObject>().objectType = type;
        // The look is the first child of the root; the test of the lookup finds it there with
        // GetChild(0).
        Engine::GameObject& look = scene.CreateObject("Look", &root.transform());
        if (type == IPoolableObject::ObjectType::ParticleSystem)
            look.AddComponent<Engine::ParticleBurst>().SetPlayOnEnable(false);
        else
            look.AddComponent<Engine::TextLabel>();
        return root;
    };
}

// The members are initialised in the order they are declared: the template needs the parent, and
// the pool needs both. The pool is optional so that it can be built last, in the constructor's
// body. Parent and template belong to the scene, so an EffectPool must not be used after its
// SceneRun has reloaded.
struct EffectPool {
    explicit EffectPool(SceneRun& run, int start, IPoolableObject::ObjectType type = IPoolableObject::ObjectType::ParticleSystem)
        : parent(run.scene().CreateObject("Effects")),
          tmpl(IPoolableObject::CreateTemplate(run.scene(), EffectBlueprint(type), &parent.transform()))
    {
        pool.emplace(*tmpl, start, &parent.transform());
    }
    Engine::GameObject& parent;
    IPoolableObject* tmpl;
    std::optional<ObjectPool<IPoolableObject>> pool;
};

} // namespace

TEST(IPoolableObject, ClonesStayInactiveUnderThePoolsParentUntilTaken)
{
    SceneRun run;
    EffectPool effects(run, 2);
    ASSERT_NE(effects.tmpl, nullptr);
    EXPECT_FALSE(effects.tmpl->gameObject().activeSelf());
    const auto& free = effects.pool->AvailableObjects();
    ASSERT_EQ(free.size(), 2u);
    for (IPoolableObject* clone : free) {
        // The template itself is never offered for use, only its clones.
        EXPECT_NE(clone, effects.tmpl);
        EXPECT_FALSE(clone->gameObject().activeSelf());
        EXPECT_EQ(clone->transform().parent(), &effects.parent.transform());
    }
    run.Frames(3);
    EXPECT_EQ(effects.pool->AvailableObjects().size(), 2u); // inactive objects do not count time
}

TEST(IPoolableObject, FindsItsLookByTypeAtFirstActivation)
{
    for (auto type : {IPoolableObject::ObjectType::ParticleSystem, IPoolableObject::ObjectType::FloatingText}) {
        SceneRun run;
        EffectPool effects(run, 1, type);
        IPoolableObject* effect = effects.pool->GetAvailableObject();
        // Taking an effect from the pool does not activate it, and the look is searched for only
        // on activation, so both accessors are still null.
        EXPECT_EQ(effect->particleSystem(), nullptr);
        EXPECT_EQ(effect->text(), nullptr);
        effect->gameObject().SetActive(true);
        Engine::GameObject& look = effect->transform().GetChild(0)->gameObject();
        const bool particles = type == IPoolableObject::ObjectType::ParticleSystem;
        // Exactly one accessor is filled, according to the type; the other stays null and callers
        // have to expect that.
        EXPECT_EQ(effect->particleSystem(), particles ? look.GetComponent<Engine::ParticleBurst>() : nullptr);
        EXPECT_EQ(effect->text(), particles ? nullptr : look.GetComponent<Engine::TextLabel>());
    }
}

TEST(IPoolableObject, ReturnsItselfOnTheFirstFrameAfterMoreThanASecondActive)
{
    // The limit is strict. Steps of 0.25 and 0.125 are exact in binary, so their sums reach 1.0
    // without rounding and the return comes one frame later, on the 5th and 9th. With 0.3 the
    // third frame stands at 0.9 and the fourth at 1.2.
    struct Case {
        double dt;
        int framesActive; // the frame on which it returns
    };
    // 4 x 0.25 and 8 x 0.125 are exactly one second: not yet more than one.
    for (const Case c : {Case{0.25, 5}, Case{0.125, 9}, Case{0.3, 4}}) {
        SCOPED_TRACE(c.dt);
        SceneRun run;
        EffectPool effects(run, 1);
        IPoolableObject* effect = effects.pool->GetAvailableObject();
        // If the time of the first use carried over, the second would end on its very first frame.
        for (int use = 0; use < 2; ++use) { // the timer starts again at every use
            effect->gameObject().SetActive(true);
            // Runs up to the last frame on which the effect must still be active; the single frame
            // after it has to bring the return.
            run.Frames(c.framesActive - 1, c.dt);
            EXPECT_TRUE(effect->gameObject().activeSelf());
            EXPECT_TRUE(effects.pool->AvailableObjects().empty());
            run.Frames(1, c.dt);
            EXPECT_FALSE(effect->gameObject().activeSelf());
            ASSERT_EQ(effects.pool->AvailableObjects(), std::deque<IPoolableObject*>{effect});
            // Takes the effect out again, which both proves its reuse and leaves the list empty
            // for the next round.
            ASSERT_EQ(effects.pool->GetAvailableObject(), effect);
        }
    }
}
