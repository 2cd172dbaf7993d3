/*
 * Records the hooks that components receive and compares the journal with the exact order expected
 * as objects are created, activated, re-parented, ticked, destroyed and reloaded. A typical test
 * builds its scene in the fixture's callback, runs a frame to get the starts out of the way,
 * clears the journal, makes one change and reads what was added. The journal is declared before
 * the fixture, so it outlives the recorders that write to it. The SceneTree tests check parenting,
 * lookups and world transforms directly, and the last tests count ticks per component instead of
 * reading a journal.
 */
#include "EngineFixture.h"

#include "platform/GameObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

using namespace Engine;
using TestSupport::EngineFixture;
using TestSupport::Recorder;
using Journal = std::vector<std::string>;

namespace {
// Gives -1 for a missing entry, which is less than any real position. An EXPECT_LT on two results
// therefore proves an order only if the left entry is known to be present, as the exact
// comparisons beside it establish.
long IndexOf(const Journal& j, const std::string& entry)
{
    auto it = std::find(j.begin(), j.end(), entry);
    return it == j.end() ? -1 : static_cast<long>(it - j.begin());
}

// Keeps the entries of one hook in journal order. The colon is part of the match, so asking for
// "Update" does not also pick up "FixedUpdate".
Journal Filter(const Journal& j, const std::string& hook)
{
    Journal out;
    for (const auto& e : j)
        if (e.ends_with(":" + hook))
            out.push_back(e);
    return out;
}

// The journal without the physics steps, for tests about the other hooks.
Journal NoSteps(const Journal& j)
{
    Journal out;
    for (const auto& e : j)
        if (!e.ends_with(":FixedUpdate"))
            out.push_back(e);
    return out;
}
} // namespace

TEST(SceneLifecycle, EveryWakeAndEnableComesBeforeAnyStart)
{
    Journal j;
    EngineFixture f([&](Scene& s) {
        for (const char* name : {"A", "B", "C"}) {
            GameObject& o = s.CreateObject(name);
            o.AddComponent<Recorder>(j);
        }
        // A child created inactive wakes only when it is first activated.
        GameObject& hidden = s.CreateObject("Hidden");
        hidden.SetActive(false);
        hidden.AddComponent<Recorder>(j);
    });
    EXPECT_EQ(j, (Journal{"A:Awake", "A:OnEnable", "B:Awake", "B:OnEnable", "C:Awake", "C:OnEnable"}));
    f.Frames(1);
    EXPECT_EQ(Filter(j, "Start"), (Journal{"A:Start", "B:Start", "C:Start"}));
    EXPECT_LT(IndexOf(j, "C:OnEnable"), IndexOf(j, "A:Start"));
    EXPECT_LT(IndexOf(j, "C:Start"), IndexOf(j, "A:Update"));
    EXPECT_EQ(IndexOf(j, "Hidden:Awake"), -1);

    // Find reaches an inactive object too; the result is used without a null check.
    f.scene().Find("Hidden")->SetActive(true);
    f.Frames(1);
    EXPECT_EQ(Filter(j, "Start").back(), "Hidden:Start");
}

TEST(SceneLifecycle, ObjectsCreatedDuringATickStartBeforeTheirFirstTick)
{
    Journal j;
    Recorder* spawner = nullptr;
    EngineFixture f([&](Scene& s) { spawner = &s.CreateObject("Spawner").AddComponent<Recorder>(j); });
    f.Frames(1);
    bool spawned = false;
    // Set only now because the hook needs the finished fixture to create objects in. The spawned
    // flag limits it to one object, as the hook runs again on the spawner's tick in the second
    // frame.
    spawner->onUpdate = [&] {
        if (spawned)
            return;
        spawned = true;
        GameObject& late = f.scene().CreateObject("Late");
        late.AddComponent<Recorder>(j);
    };
    j.clear();
    f.Frames(1);
    // Woken and enabled at once, inside the spawner's tick; not ticked in that frame.
    EXPECT_EQ(NoSteps(j), (Journal{"Spawner:Update", "Late:Awake", "Late:OnEnable"}));
    j.clear();
    f.Frames(1);
    // The waiting start runs ahead of all the ticks of the next frame, even that of the spawner,
    // which is older.
    EXPECT_EQ(NoSteps(j), (Journal{"Late:Start", "Spawner:Update", "Late:Update"}));
}

TEST(SceneLifecycle, TemplatesWakeOnlyOnceTheirTreeIsBuilt)
{
    Journal j;
    EngineFixture f;
    // Starts at -1 so that a hook that never ran can be told from one that saw no children.
    int seenChildren = -1;
    Template tmpl = [&](Scene& s, Transform* parent) -> GameObject& {
        GameObject& root = s.CreateObject("Clone", parent);
        auto& rec = root.AddComponent<Recorder>(j);
        // The hook is attached after AddComponent, which works only because waking waits for the
        // template to return. If the recorder woke on being added, the hook would be missed and
        // seenChildren would stay -1.
        rec.onAwake = [&] { seenChildren = root.transform().childCount(); };
        s.CreateObject("Part", &root.transform()).AddComponent<Recorder>(j);
        return root;
    };
    GameObject& clone = f.scene().Instantiate(tmpl, Vector3{2, 3, 0}, 90.0f);
    EXPECT_EQ(seenChildren, 1);
    EXPECT_EQ(j, (Journal{"Clone:Awake", "Clone:OnEnable", "Part:Awake", "Part:OnEnable"}));
    EXPECT_FLOAT_EQ(clone.transform().position().x, 2.0f);
    EXPECT_FLOAT_EQ(clone.transform().rotationZ(), 90.0f);
}

TEST(SceneLifecycle, DestructionWaitsForTheEndOfTheFrame)
{
    Journal j;
    GameObject* parent = nullptr;
    EngineFixture f([&](Scene& s) {
        parent = &s.CreateObject("Parent");
        parent->AddComponent<Recorder>(j);
        s.CreateObject("Child", &parent->transform()).AddComponent<Recorder>(j);
        s.CreateObject("Other").AddComponent<Recorder>(j);
    });
    f.Frames(1);
    auto* other = f.scene().Find("Other")->GetComponent<Recorder>();
    // Other was created last, so Parent and Child have already ticked when it destroys them, and
    // their Update entries still appear in this frame.
    other->onUpdate = [&] {
        parent->Destroy();
        // Still there for the rest of the frame, though no longer found by name.
        EXPECT_TRUE(parent->transform().GetChild(0)->gameObject().IsDestroyed());
        EXPECT_EQ(f.scene().Find("Parent"), nullptr);
        other->onUpdate = nullptr;
    };
    j.clear();
    const std::size_t before = f.scene().ObjectCount();
    f.Frames(1);
    EXPECT_EQ(f.scene().ObjectCount(), before - 2);
    EXPECT_EQ(f.scene().Find("Parent"), nullptr);
    // The whole subtree is disabled before the first OnDestroy, and both rounds go from parent to
    // child.
    EXPECT_EQ(NoSteps(j), (Journal{"Parent:Update", "Child:Update", "Other:Update", "Parent:OnDisable", "Child:OnDisable",
                          "Parent:OnDestroy", "Child:OnDestroy"}));
}

TEST(SceneLifecycle, ActivationAppliesAtOnceThroughTheTree)
{
    Journal j;
    GameObject* root = nullptr;
    GameObject* child = nullptr;
    GameObject* off = nullptr;
    EngineFixture f([&](Scene& s) {
        root = &s.CreateObject("Root");
        child = &s.CreateObject("Child", &root->transform());
        off = &s.CreateObject("Off", &root->transform());
        root->AddComponent<Recorder>(j);
        child->AddComponent<Recorder>(j);
        off->AddComponent<Recorder>(j);
        off->SetActive(false);
    });
    f.Frames(1);
    j.clear();
    root->SetActive(false);
    EXPECT_EQ(j, (Journal{"Root:OnDisable", "Child:OnDisable"}));
    // The child's own flag is untouched; it is inactive only through its parent. That is why
    // activating the root alone brings it back below.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    f.Frames(1);
    EXPECT_EQ(j.size(), 2u); // nothing ticks while inactive
    j.clear();
    root->SetActive(true);
    // "Off" stays off: its own flag is still false, so it never woke.
    EXPECT_EQ(j, (Journal{"Root:OnEnable", "Child:OnEnable"}));

    // Re-parenting under an inactive object deactivates too.
    j.clear();
    GameObject& shelf = f.scene().CreateObject("Shelf");
    shelf.SetActive(false);
    child->transform().SetParent(&shelf.transform());
    EXPECT_EQ(j, (Journal{"Child:OnDisable"}));
}

TEST(SceneLifecycle, TicksFollowCreationOrderAndPhysicsStepsTheAccumulator)
{
    Journal j;
    EngineFixture f([&](Scene& s) {
        for (const char* name : {"First", "Second"})
            s.CreateObject(name).AddComponent<Recorder>(j);
    });
    // Exactly one physics step long, so the starts are done and no time is left in the accumulator
    // to disturb the counts that follow.
    f.Frames(1, 0.02);
    j.clear();
    // 0.05 s: two physics steps of 0.02 s, with 0.01 s carried to the next frame.
    f.Frames(1, 0.05);
    // A step goes through all the components before the next step begins, and both steps come
    // before the frame's updates.
    EXPECT_EQ(j, (Journal{"First:FixedUpdate", "Second:FixedUpdate", "First:FixedUpdate", "Second:FixedUpdate",
                          "First:Update", "Second:Update"}));
    j.clear();
    f.Frames(1, 0.01);
    EXPECT_EQ(Filter(j, "FixedUpdate").size(), 2u); // the carried 0.01 s completes one step
    // Five times faster game time: five steps in a 0.02 s frame.
    Time::SetTimeScale(5.0f);
    j.clear();
    f.Frames(1, 0.02);
    // 0.02 s x 5 is 0.1 s of game time, or five steps, each recorded by two components.
    EXPECT_EQ(Filter(j, "FixedUpdate").size(), 10u);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.02f);
}

TEST(SceneLifecycle, FocusQuitAndReloadReachTheGame)
{
    Journal j;
    static int builds = 0;
    // A static keeps its value if the test is run again in the same process, so it is reset here.
    builds = 0;
    EngineFixture f([&](Scene& s) {
        ++builds;
        s.CreateObject("Manager").AddComponent<Recorder>(j);
    });
    f.Frames(1);
    j.clear();
    f.runtime.SetFocus(false);
    f.runtime.SetFocus(true);
    EXPECT_EQ(j, (Journal{"Manager:Blur", "Manager:Focus"}));
    j.clear();
    f.runtime.RequestSceneLoad("Test");
    f.Frames(1);
    EXPECT_EQ(builds, 2);
    // The load waits until the current frame has ticked. The old objects are then taken down and
    // the build callback runs again, all within that frame; the new Manager wakes but has no Start
    // entry yet.
    EXPECT_EQ(NoSteps(j), (Journal{"Manager:Update", "Manager:OnDisable", "Manager:OnDestroy", "Manager:Awake",
                          "Manager:OnEnable"}));
    j.clear();
    f.runtime.Quit();
    EXPECT_EQ(j, (Journal{"Manager:Quit"}));
}

TEST(SceneTree, ParentsSiblingsAndLookups)
{
    struct Marker : Component {};
    EngineFixture f;
    Scene& s = f.scene();
    GameObject& ui = s.CreateObject("UI");
    GameObject& bar = s.CreateObject("BottomBar", &ui.transform());
    GameObject& a = s.CreateObject("A", &bar.transform());
    GameObject& b = s.CreateObject("B", &bar.transform());
    GameObject& c = s.CreateObject("C", &bar.transform());
    auto& marker = b.AddComponent<Marker>();

    EXPECT_EQ(s.Find("UI/BottomBar/B"), &b);
    EXPECT_EQ(s.Find("UI/Nope"), nullptr);
    // The order becomes C, A, B, which puts A at index 1.
    c.transform().SetAsFirstSibling();
    EXPECT_EQ(bar.transform().GetChild(0), &c.transform());
    EXPECT_EQ(a.transform().GetSiblingIndex(), 1);
    EXPECT_EQ(ui.GetComponentInChildren<Marker>(), &marker);
    // The search upwards begins with the object itself, so B finds its own marker, while A finds
    // none on itself, BottomBar or UI.
    EXPECT_EQ(b.GetComponentInParent<Marker>(), &marker);
    EXPECT_EQ(a.GetComponentInParent<Marker>(), nullptr);
    b.SetActive(false);
    // Inactive objects are left out of the search unless the argument true asks for them.
    EXPECT_EQ(ui.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(ui.GetComponentInChildren<Marker>(true), &marker);

    // An object cannot become its own descendant.
    ui.transform().SetParent(&a.transform());
    // The request is ignored and UI stays a root; accepting it would close a loop from UI through
    // BottomBar and A back to UI.
    EXPECT_EQ(ui.transform().parent(), nullptr);
    a.transform().SetParent(nullptr);
    // B and C remain; B counts although it is inactive.
    EXPECT_EQ(bar.transform().childCount(), 2);
    bar.transform().DetachChildren();
    EXPECT_EQ(bar.transform().childCount(), 0);
}

TEST(SceneTree, WorldTransformsComposeThroughParents)
{
    EngineFixture f;
    GameObject& parent = f.scene().CreateObject("Parent");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetRotationZ(90.0f);
    parent.transform().SetLocalScale(2.0f);
    GameObject& child = f.scene().CreateObject("Child", &parent.transform());
    child.transform().SetLocalPosition({1, 0, 0});

    // Scale, then rotation, then translation: (1, 0) doubles to (2, 0), turns by 90 degrees to (0,
    // 2) and moves to (10, 2). The up vector (0, 1) turns to (-1, 0) in the same way.
    const Vector3 p = child.transform().position();
    EXPECT_NEAR(p.x, 10.0f, 1e-5f);
    EXPECT_NEAR(p.y, 2.0f, 1e-5f);
    EXPECT_NEAR(child.transform().up().x, -1.0f, 1e-6f);
    EXPECT_NEAR(child.transform().up().y, 0.0f, 1e-6f);
    EXPECT_EQ(child.transform().forward(), (Vector3{0, 0, 1}));

    child.transform().ResetWorldRotation();
    EXPECT_NEAR(child.transform().rotationZ(), 0.0f, 1e-6f);
    // The parent still adds its 90 degrees, so a world angle of 0 needs a local one of -90.
    EXPECT_NEAR(child.transform().localRotationZ(), -90.0f, 1e-6f);

    child.transform().SetPosition({0, 0, 0});
    EXPECT_NEAR(child.transform().position().x, 0.0f, 1e-5f);
    // Detaching keeps the place on screen.
    child.transform().SetParent(nullptr);
    // Without a parent, local and world values are the same, so the parent's scale of 2 has to
    // move into the child's own scale.
    EXPECT_NEAR(child.transform().localPosition().x, 0.0f, 1e-5f);
    EXPECT_NEAR(child.transform().localScale().x, 2.0f, 1e-6f);
}

TEST(SceneLifecycle, ComponentsWithoutATickAreSkippedAndTheOthersKeepTicking)
{
    struct OnlyFixed : Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    struct OnlyUpdate : Component {
        int frames = 0;
        void Update() override { ++frames; }
    };
    EngineFixture f;
    auto& fixed = f.scene().CreateObject("Fixed").AddComponent<OnlyFixed>();
    auto& update = f.scene().CreateObject("Update").AddComponent<OnlyUpdate>();
    // A frame of 0.02 s holds exactly one physics step, which makes the step count and the frame
    // count directly comparable.
    f.Frames(10, 0.02);
    EXPECT_EQ(fixed.steps, 10);
    EXPECT_EQ(update.frames, 10);
    update.SetEnabled(false);
    f.Frames(5, 0.02);
    update.SetEnabled(true);
    f.Frames(5, 0.02);
    // The pause of five frames touches only the disabled component: 10 + 5 + 5 steps against 10 +
    // 5 frames.
    EXPECT_EQ(fixed.steps, 20);
    EXPECT_EQ(update.frames, 15);
}

TEST(SceneLifecycle, InactiveObjectsAreSkippedAndAChangeMidFrameCountsAtOnce)
{
    struct Counter : Component {
        int frames = 0;
        std::function<void()> onUpdate;
        void Update() override
        {
            ++frames;
            if (onUpdate)
                onUpdate();
        }
    };
    EngineFixture f;
    // Enough components between the two ends that the tick reads its mask a word at a time.
    auto& first = f.scene().CreateObject("First").AddComponent<Counter>();
    std::vector<Counter*> middle;
    for (int i = 0; i < 40; ++i)
        middle.push_back(&f.scene().CreateObject("Middle").AddComponent<Counter>());
    GameObject& lastObject = f.scene().CreateObject("Last");
    auto& last = lastObject.AddComponent<Counter>();
    f.Frames(1);
    EXPECT_EQ(first.frames, 1);
    EXPECT_EQ(last.frames, 1);

    // Switches off 0, 3, 6 and so on up to 39, so active and inactive components alternate
    // unevenly along the list.
    for (int i = 0; i < 40; i += 3)
        middle[static_cast<std::size_t>(i)]->gameObject().SetActive(false);
    f.Frames(3);
    // Index 0 keeps the 1 from the first frame, while index 1 adds three frames to reach 4.
    EXPECT_EQ(middle[0]->frames, 1);
    EXPECT_EQ(middle[1]->frames, 4);
    EXPECT_EQ(last.frames, 4);

    // The first one switches the last off and a middle one back on, within one frame: the
    // last one misses that frame and the middle one ticks in it.
    first.onUpdate = [&] {
        lastObject.SetActive(false);
        middle[3]->gameObject().SetActive(true);
    };
    f.Frames(1);
    EXPECT_EQ(last.frames, 4);
    EXPECT_EQ(middle[3]->frames, 2);
    first.onUpdate = [&] { lastObject.SetActive(true); };
    f.Frames(1);
    // First ticks before Last, so switching it back on here is early enough for Last to tick in
    // this same frame, from 4 to 5.
    EXPECT_EQ(last.frames, 5);
    middle[0]->gameObject().SetActive(true);
    f.Frames(2);
    // Activated between frames, it adds both of them to its single early tick.
    EXPECT_EQ(middle[0]->frames, 3);
}

TEST(SceneLifecycle, TicksStayRightWhenTheSceneCompactsItsLists)
{
    struct Counter : Component {
        int frames = 0;
        void Update() override { ++frames; }
    };
    EngineFixture f;
    std::vector<Counter*> counters;
    for (int i = 0; i < 200; ++i)
        counters.push_back(&f.scene().CreateObject("Counter").AddComponent<Counter>());
    f.Frames(1);
    // Destroying most of them makes the scene close the gaps in its lists at the end of
    // the frame; the ones left keep ticking once a frame, and so do ones added afterwards.
    std::vector<Counter*> kept;
    // Keeps indices 1, 5, 9 and so on, 50 of the 200. From here on only kept is read, because
    // counters also points at the destroyed ones.
    for (int i = 0; i < 200; ++i) {
        if (i % 4 == 1)
            kept.push_back(counters[static_cast<std::size_t>(i)]);
        else
            counters[static_cast<std::size_t>(i)]->gameObject().Destroy();
    }
    f.Frames(1);
    std::vector<Counter*> added;
    for (int i = 0; i < 70; ++i)
        added.push_back(&f.scene().CreateObject("Added").AddComponent<Counter>());
    kept[7]->SetEnabled(false);
    f.Frames(3);
    // A kept counter ticked in the first frame, in the frame of the destruction and in the last
    // three, 5 in all. Number 7 was disabled before those three and stays at 2, and the added ones
    // have just the three.
    for (std::size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(kept[i]->frames, i == 7 ? 2 : 5) << i;
    for (Counter* c : added)
        EXPECT_EQ(c->frames, 3);
}
