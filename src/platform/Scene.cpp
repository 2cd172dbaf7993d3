/*
 * Owns the game objects, runs their components' hooks and keeps the ordered lists that the ticks
 * walk. An attached component goes through WakeAndEnable, at once or when the outermost
 * construction batch ends, then waits in m_PendingStart until RunPendingStarts lets it onto the
 * tick lists. Retick derives list membership from the component's flags, so a flag has to change
 * before Retick is called. Scene indices give creation order and double as slots in m_Objects and
 * m_Components; freed slots stay null until ProcessDestroyed compacts them. Hooks may re-enter the
 * scene, hence the swapped queues, index loops and flags set ahead of calls.
 */
#include "Scene.h"

#include "RoutineScheduler.h"
#include "Runtime.h"

#include <algorithm>

namespace Engine {


Scene::Scene(Runtime& runtime, std::string name) : m_Runtime(&runtime), m_Name(std::move(name)) {}

Scene::~Scene() { TearDown(); }

GameObject& Scene::CreateObject(std::string name, Transform* parent)
{
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = object.get();
    // The index is read before the push, so it equals the slot the object is about to take;
    // ProcessDestroyed and DestroyNow find the object by it.
    raw->m_SceneIndex = m_Objects.size();
    m_Objects.push_back(std::move(object));
    ++m_LiveObjects;
    if (parent != nullptr) {
        raw->m_Transform.m_Parent = parent;
        raw->m_Transform.Touch();
        parent->m_Children.push_back(&raw->m_Transform);
    }
    return *raw;
}

GameObject& Scene::Instantiate(const Template& tmpl, Transform* parent)
{
    BeginConstruction();
    GameObject& root = tmpl(*this, parent);
    EndConstruction();
    return root;
}

GameObject& Scene::Instantiate(const Template& tmpl, Vector3 position, float rotationZ, Transform* parent)
{
    BeginConstruction();
    GameObject& root = tmpl(*this, parent);
    // Placed while the batch is still open, so Awake and OnEnable already see the final position
    // and rotation.
    root.transform().SetPosition(position);
    root.transform().SetRotationZ(rotationZ);
    EndConstruction();
    return root;
}

void Scene::EndConstruction()
{
    // Only the outermost End goes on: at depth 2 the count drops to 1 and the batch stays open. An
    // End without a Begin does nothing.
    if (m_ConstructionDepth == 0 || --m_ConstructionDepth > 0)
        return;
    // Swapped out because an Awake below may instantiate a template, which fills and ends a batch
    // of its own.
    std::vector<Component*> batch;
    batch.swap(m_Batch);
    // All marks are cleared before the first hook runs, so an Awake that activates another object
    // can wake that object's components early; the loop below then finds their flags set and does
    // not repeat the hooks.
    for (Component* c : batch)
        c->m_InBatch = false;
    // Awake then OnEnable, component by component in creation order. A component
    // destroyed by an earlier one's Awake is skipped (it stays in the list until the
    // end of the frame, so the pointer is still good).
    for (Component* c : batch)
        WakeAndEnable(c);
}

void Scene::OnComponentAttached(Component* component)
{
    component->m_SceneIndex = m_Components.size();
    m_Components.push_back(component);
    if (m_ConstructionDepth > 0) {
        component->m_InBatch = true;
        m_Batch.push_back(component);
    } else {
        WakeAndEnable(component);
    }
}

// Can be called repeatedly: m_Awoken and m_EnableCalled are set before their hooks, so neither a
// second call nor a re-entrant one runs a hook twice. While the object is inactive nothing
// happens, and Activate calls again later.
void Scene::WakeAndEnable(Component* c)
{
    if (c->m_Destroyed || c->m_InBatch || !c->m_GameObject->activeInHierarchy())
        return;
    if (!c->m_Awoken) {
        c->m_Awoken = true;
        c->Awake();
    }
    // The hierarchy is tested again because Awake may have deactivated the object.
    if (c->m_Enabled && !c->m_EnableCalled && c->m_GameObject->activeInHierarchy()) {
        c->m_EnableCalled = true;
        // Puts a component that has started before back on its lists; a new one stays off until
        // RunPendingStarts sets m_Started.
        Retick(c);
        c->OnEnable();
    }
    // Read afresh, since OnEnable may have led to the component being disabled again.
    if (c->m_EnableCalled)
        QueueStart(c);
}

void Scene::Retick(Component* c)
{
    const bool live = c->m_Started && c->m_EnableCalled && !c->m_Destroyed && !c->m_GameObject->m_Destroyed &&
                      !m_TearingDown;
    m_Updates.Keep(c, live && c->m_TicksUpdate, c->m_OnUpdateList);
    m_Fixed.Keep(c, live && c->m_TicksFixedUpdate, c->m_OnFixedList);
}

// Finds the place by binary search on the scene index. With listed indices 2, 5 and 9, adding 7
// lands on 9 and inserts before it. The edit count moves only when the list really changes, which
// is what TickAll watches for.
void Scene::TickList::Keep(Component* c, bool on, bool& member)
{
    if (on == member)
        return;
    // Creation order is scene index order, and compaction keeps it.
    const auto at = std::lower_bound(entries.begin(), entries.end(), c->m_SceneIndex,
                                     [](const Component* e, std::size_t index) { return e->m_SceneIndex < index; });
    if (on) {
        entries.insert(at, c);
    } else {
        if (at == entries.end() || *at != c)
            return; // not listed after all (the lists were emptied while it was on them)
        entries.erase(at);
    }
    member = on;
    ++edits;
}

void Scene::QueueStart(Component* c)
{
    if (c->m_Started || c->m_StartQueued)
        return;
    c->m_StartQueued = true;
    m_PendingStart.push_back(c);
}

// Goes depth first: the object's own components, then each child that is active itself. The
// hierarchy is checked before each component, because a hook may switch the object off halfway.
void Scene::Activate(GameObject& object)
{
    // Index loop: an Awake may add components to its own object.
    for (std::size_t i = 0; i < object.m_Components.size(); ++i) {
        if (!object.activeInHierarchy())
            return;
        WakeAndEnable(object.m_Components[i].get());
    }
    for (std::size_t i = 0; i < object.m_Transform.m_Children.size(); ++i) {
        GameObject& child = object.m_Transform.m_Children[i]->gameObject();
        if (child.m_ActiveSelf)
            Activate(child);
    }
}

// Routines are stopped even for components that were not enabled. m_Awoken and m_Started are left
// alone, so a later Activate runs OnEnable again but not Awake, nor Start if it has already run.
void Scene::Deactivate(GameObject& object)
{
    RoutineScheduler& routines = m_Runtime->routines();
    for (std::size_t i = 0; i < object.m_Components.size(); ++i) {
        Component* c = object.m_Components[i].get();
        routines.StopAll(c);
        if (c->m_EnableCalled) {
            c->m_EnableCalled = false;
            Retick(c);
            c->OnDisable();
        }
    }
    for (std::size_t i = 0; i < object.m_Transform.m_Children.size(); ++i) {
        GameObject& child = object.m_Transform.m_Children[i]->gameObject();
        if (child.m_ActiveSelf)
            Deactivate(child);
    }
}

void Scene::RunPendingStarts()
{
    // Swapped so that components queued by a Start wait for the next call instead of growing the
    // vector being walked.
    std::vector<Component*> pending;
    pending.swap(m_PendingStart);
    for (Component* c : pending) {
        // Cleared before the checks; otherwise QueueStart would refuse a component that is skipped
        // here and enabled later.
        c->m_StartQueued = false;
        if (c->m_Destroyed || c->m_Started)
            continue;
        // Disabled since it was queued: it is queued again when enabled.
        if (!c->m_EnableCalled)
            continue;
        c->m_Started = true;
        Retick(c);
        c->Start();
    }
}

// Walks the list while hooks may change it. The position k holds only as long as the edit count
// stands still; after a change it is found again from the scene index of the component just
// called.
template <class Call>
void Scene::TickAll(TickList& list, Call call)
{
    const std::size_t count = m_Components.size();
    const std::vector<Component*>& entries = list.entries;
    std::size_t k = 0;
    while (k < entries.size()) {
        Component* c = entries[k];
        // Copied before the call, as the component may no longer be in the list afterwards.
        const std::size_t done = c->m_SceneIndex;
        if (done >= count)
            break; // created during this pass
        const std::uint64_t edits = list.edits;
        // A false result means the component's tick flag is off, so Retick takes it off the list,
        // which also counts as an edit.
        if (!call(c))
            Retick(c);
        // After an edit the search goes to the first index above done. If 5 leaves the list 3, 5,
        // 8, k becomes 1 and 8 is next; if 4 joins instead, k becomes 3 and 4 waits for the next
        // pass.
        if (list.edits == edits) [[likely]] {
            ++k;
            continue;
        }
        // The call (or the hook's end) added or removed components: go on after this one.
        k = static_cast<std::size_t>(
            std::upper_bound(entries.begin(), entries.end(), done,
                             [](std::size_t index, const Component* e) { return index < e->m_SceneIndex; }) -
            entries.begin());
    }
}

void Scene::FixedUpdate()
{
    RunPendingStarts();
    TickAll(m_Fixed, [](Component* c) {
        c->FixedUpdate();
        return c->m_TicksFixedUpdate;
    });
}

void Scene::Update()
{
    RunPendingStarts();
    TickAll(m_Updates, [](Component* c) {
        c->Update();
        return c->m_TicksUpdate;
    });
}

void Scene::ResumeUpdates()
{
    // Rebuilt in one go, in creation order, rather than by one insertion per component.
    m_Updates.entries.clear();
    // Counted as an edit so that a pass under way looks up its place in the rebuilt list.
    ++m_Updates.edits;
    for (Component* c : m_Components)
        if (c != nullptr) {
            c->m_TicksUpdate = true;
            c->m_OnUpdateList = c->m_Started && c->m_EnableCalled && !c->m_Destroyed && !c->m_GameObject->m_Destroyed &&
                                !m_TearingDown;
            if (c->m_OnUpdateList)
                m_Updates.entries.push_back(c);
        }
}

void Scene::DestroyNow(GameObject& root)
{
    // Collects the object and all its descendants, parents before children. The index loop is
    // needed because the vector grows while it is walked.
    std::vector<GameObject*> subtree{&root};
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (Transform* child : subtree[i]->m_Transform.m_Children)
            subtree.push_back(&child->gameObject());

    RoutineScheduler& routines = m_Runtime->routines();
    // Every OnDisable in the subtree runs before the first OnDestroy, while all of its objects
    // still exist.
    for (GameObject* object : subtree)
        for (auto& c : object->m_Components)
            if (c->m_EnableCalled) {
                c->m_EnableCalled = false;
                Retick(c.get());
                c->OnDisable();
            }
    for (GameObject* object : subtree)
        for (auto& c : object->m_Components) {
            routines.StopAll(c.get());
            if (c->m_Awoken && !c->m_Destroyed)
                c->OnDestroy();
            c->m_Destroyed = true;
            // With m_Destroyed set, Retick can only remove. It must run before the object is
            // freed, because Keep reads the scene index of the entries it searches.
            Retick(c.get());
            m_Components[c->m_SceneIndex] = nullptr;
        }

    auto gone = [&](Component* c) { return c != nullptr && c->m_Destroyed; };
    // The queues hold plain pointers, so they are purged while m_Destroyed can still be read,
    // before the objects are freed below.
    std::erase_if(m_PendingStart, gone);
    std::erase_if(m_Batch, gone);

    if (Transform* parent = root.m_Transform.m_Parent)
        parent->RemoveChild(&root.m_Transform);
    root.m_Transform.m_Parent = nullptr;
    root.m_Transform.Touch();
    for (GameObject* object : subtree) {
        // Empties the slot without shifting the others, so the remaining scene indices stay valid.
        m_Objects[object->m_SceneIndex].reset();
        --m_LiveObjects;
    }
}

void Scene::ProcessDestroyed()
{
    while (!m_DestroyQueue.empty()) {
        std::vector<std::pair<std::size_t, GameObject*>> queue;
        // Objects that OnDisable or OnDestroy hooks queue for destruction land in the emptied
        // queue and are handled by another round of the loop, in the same call.
        queue.swap(m_DestroyQueue);
        for (auto [slot, object] : queue) {
            // Gone already when an ancestor destroyed earlier took it along: its slot is
            // then empty (slots are not reused before compaction).
            if (m_Objects[slot].get() == object)
                DestroyNow(*object);
        }
    }

    // Compact once the holes dominate, so ticks stay a dense walk.
    if (m_Objects.size() > 64 && m_LiveObjects * 2 < m_Objects.size()) {
        // With 100 slots, 49 live objects lead here (98 < 100) and 50 do not; 64 slots or fewer
        // are left as they are.
        std::erase_if(m_Objects, [](const auto& o) { return o == nullptr; });
        for (std::size_t i = 0; i < m_Objects.size(); ++i)
            m_Objects[i]->m_SceneIndex = i;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < m_Components.size(); ++i)
            if (m_Components[i] != nullptr) {
                m_Components[kept] = m_Components[i];
                m_Components[kept]->m_SceneIndex = kept; // in the same order: the tick lists stay sorted
                ++kept;
            }
        m_Components.resize(kept);
    }
}

// Splits off the root's name and leaves the rest to Transform::Find: "UI/BottomBar" looks for
// "BottomBar" under a root named "UI". If that fails, later roots of the same name are tried.
// Inactive objects are found too.
GameObject* Scene::Find(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& object : m_Objects) {
        if (object == nullptr || object->m_Transform.m_Parent != nullptr || object->m_Destroyed)
            continue;
        if (object->name() != rootName)
            continue;
        if (slash == std::string_view::npos)
            return object.get();
        if (Transform* found = object->m_Transform.Find(path.substr(slash + 1)))
            return &found->gameObject();
    }
    return nullptr;
}

std::vector<GameObject*> Scene::RootObjects() const
{
    std::vector<GameObject*> roots;
    for (const auto& object : m_Objects)
        if (object != nullptr && object->m_Transform.m_Parent == nullptr)
            roots.push_back(object.get());
    return roots;
}

void Scene::BroadcastFocus(bool focused)
{
    // The count is fixed up front, so components attached by a hook are not told. A disabled
    // component on an active object is.
    const std::size_t count = m_Components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = m_Components[i];
        if (c != nullptr && c->m_Awoken && !c->m_Destroyed && c->m_GameObject->activeInHierarchy())
            c->OnApplicationFocus(focused);
    }
}

void Scene::BroadcastQuit()
{
    const std::size_t count = m_Components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = m_Components[i];
        if (c != nullptr && c->m_Awoken && !c->m_Destroyed && c->m_GameObject->activeInHierarchy())
            c->OnApplicationQuit();
    }
}

void Scene::TearDown()
{
    if (m_TearingDown)
        return;
    // Set first: from here on Retick puts nothing on a list, and the destructor's call after an
    // explicit TearDown returns at once.
    m_TearingDown = true;
    // Nothing ticks any more.
    for (TickList* list : {&m_Updates, &m_Fixed}) {
        for (Component* c : list->entries)
            c->m_OnUpdateList = c->m_OnFixedList = false;
        list->entries.clear();
        ++list->edits;
    }
    // The size is read on every turn, so components attached by these hooks are reached as well.
    // All OnDisable calls precede the first OnDestroy.
    for (std::size_t i = 0; i < m_Components.size(); ++i) {
        Component* c = m_Components[i];
        if (c != nullptr && c->m_EnableCalled) {
            c->m_EnableCalled = false;
            c->OnDisable();
        }
    }
    for (std::size_t i = 0; i < m_Components.size(); ++i) {
        Component* c = m_Components[i];
        if (c != nullptr && c->m_Awoken && !c->m_Destroyed) {
            c->m_Destroyed = true;
            c->OnDestroy();
        }
    }
    // Comes after the hooks, so routines they started are dropped too, before the components are
    // freed.
    m_Runtime->routines().Clear();
    m_PendingStart.clear();
    m_Batch.clear();
    m_DestroyQueue.clear();
    m_Components.clear();
    // Free children before parents do not matter: links are plain pointers, owned here.
    m_Objects.clear();
    m_LiveObjects = 0;
}

} // namespace Engine
