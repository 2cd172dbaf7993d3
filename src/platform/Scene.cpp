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
    root.transform().SetPosition(position);
    root.transform().SetRotationZ(rotationZ);
    EndConstruction();
    return root;
}

void Scene::EndConstruction()
{
    if (m_ConstructionDepth == 0 || --m_ConstructionDepth > 0)
        return;
    std::vector<Component*> batch;
    batch.swap(m_Batch);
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
    const std::size_t slot = component->m_SceneIndex;
    for (SlotBits* bits : {&m_HasUpdate, &m_HasFixed, &m_MayTick}) {
        bits->Fit(slot + 1);
        bits->Set(slot);
    }
    if (m_ConstructionDepth > 0) {
        component->m_InBatch = true;
        m_Batch.push_back(component);
    } else {
        WakeAndEnable(component);
    }
}

void Scene::WakeAndEnable(Component* c)
{
    if (c->m_Destroyed || c->m_InBatch || !c->m_GameObject->activeInHierarchy())
        return;
    if (!c->m_Awoken) {
        c->m_Awoken = true;
        c->Awake();
    }
    if (c->m_Enabled && !c->m_EnableCalled && c->m_GameObject->activeInHierarchy()) {
        c->m_EnableCalled = true;
        MayTick(c);
        c->OnEnable();
    }
    if (c->m_EnableCalled)
        QueueStart(c);
}

void Scene::MayTick(const Component* c)
{
    const std::size_t slot = c->m_SceneIndex;
    if (slot < m_Components.size() && m_Components[slot] == c)
        m_MayTick.Set(slot);
}

void Scene::QueueStart(Component* c)
{
    if (c->m_Started || c->m_StartQueued)
        return;
    c->m_StartQueued = true;
    m_PendingStart.push_back(c);
}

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

void Scene::Deactivate(GameObject& object)
{
    RoutineScheduler& routines = m_Runtime->routines();
    for (std::size_t i = 0; i < object.m_Components.size(); ++i) {
        Component* c = object.m_Components[i].get();
        routines.StopAll(c);
        if (c->m_EnableCalled) {
            c->m_EnableCalled = false;
            c->OnDisable();
        }
    }
    for (std::size_t i = 0; i < object.m_Transform.m_Children.size(); ++i) {
        GameObject& child = object.m_Transform.m_Children[i]->gameObject();
        if (child.m_ActiveSelf)
            Deactivate(child);
    }
}

bool Scene::Ticks(const Component* c) const
{
    return c != nullptr && c->m_Started && c->m_EnableCalled && !c->m_Destroyed && !c->m_GameObject->m_Destroyed;
}

void Scene::RunPendingStarts()
{
    std::vector<Component*> pending;
    pending.swap(m_PendingStart);
    for (Component* c : pending) {
        c->m_StartQueued = false;
        if (c->m_Destroyed || c->m_Started)
            continue;
        // Disabled since it was queued: it is queued again when enabled.
        if (!c->m_EnableCalled)
            continue;
        c->m_Started = true;
        MayTick(c);
        c->Start();
    }
}

std::size_t Scene::NextDue(const SlotBits& hook, std::size_t i, std::size_t count) const
{
    if (i >= count)
        return count;
    std::size_t w = i >> 6;
    std::uint64_t due = hook.words[w] & m_MayTick.words[w] & (~std::uint64_t{0} << (i & 63));
    const std::size_t last = (count - 1) >> 6;
    while (due == 0) {
        if (++w > last)
            return count;
        due = hook.words[w] & m_MayTick.words[w];
    }
    const std::size_t slot = (w << 6) + static_cast<std::size_t>(__builtin_ctzll(due));
    return slot < count ? slot : count;
}

template <class Call>
void Scene::TickAll(SlotBits& hook, Call call)
{
    // Components created during this pass wait for the next one. After every call the bits
    // are read afresh, since the call may enable or disable the components after it.
    const std::size_t count = m_Components.size();
    for (std::size_t i = NextDue(hook, 0, count); i < count; i = NextDue(hook, i + 1, count)) {
        Component* c = m_Components[i];
        if (!Ticks(c))
            m_MayTick.Clear(i);
        else if (!call(c))
            hook.Clear(i);
    }
}

void Scene::FixedUpdate()
{
    RunPendingStarts();
    TickAll(m_HasFixed, [](Component* c) {
        c->FixedUpdate();
        return c->m_TicksFixedUpdate;
    });
}

void Scene::Update()
{
    RunPendingStarts();
    TickAll(m_HasUpdate, [](Component* c) {
        c->Update();
        return c->m_TicksUpdate;
    });
}

void Scene::ResumeUpdates()
{
    for (std::size_t i = 0; i < m_Components.size(); ++i)
        if (Component* c = m_Components[i]) {
            c->m_TicksUpdate = true;
            m_HasUpdate.Set(i);
        }
}

void Scene::DestroyNow(GameObject& root)
{
    std::vector<GameObject*> subtree{&root};
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (Transform* child : subtree[i]->m_Transform.m_Children)
            subtree.push_back(&child->gameObject());

    RoutineScheduler& routines = m_Runtime->routines();
    for (GameObject* object : subtree)
        for (auto& c : object->m_Components)
            if (c->m_EnableCalled) {
                c->m_EnableCalled = false;
                c->OnDisable();
            }
    for (GameObject* object : subtree)
        for (auto& c : object->m_Components) {
            routines.StopAll(c.get());
            if (c->m_Awoken && !c->m_Destroyed)
                c->OnDestroy();
            c->m_Destroyed = true;
            m_Components[c->m_SceneIndex] = nullptr;
            for (SlotBits* bits : {&m_HasUpdate, &m_HasFixed, &m_MayTick})
                bits->Clear(c->m_SceneIndex);
        }

    auto gone = [&](Component* c) { return c != nullptr && c->m_Destroyed; };
    std::erase_if(m_PendingStart, gone);
    std::erase_if(m_Batch, gone);

    if (Transform* parent = root.m_Transform.m_Parent)
        parent->RemoveChild(&root.m_Transform);
    root.m_Transform.m_Parent = nullptr;
    root.m_Transform.Touch();
    for (GameObject* object : subtree) {
        m_Objects[object->m_SceneIndex].reset();
        --m_LiveObjects;
    }
}

void Scene::ProcessDestroyed()
{
    while (!m_DestroyQueue.empty()) {
        std::vector<std::pair<std::size_t, GameObject*>> queue;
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
        std::erase_if(m_Objects, [](const auto& o) { return o == nullptr; });
        for (std::size_t i = 0; i < m_Objects.size(); ++i)
            m_Objects[i]->m_SceneIndex = i;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < m_Components.size(); ++i)
            if (m_Components[i] != nullptr) {
                m_Components[kept] = m_Components[i];
                for (SlotBits* bits : {&m_HasUpdate, &m_HasFixed, &m_MayTick})
                    bits->Assign(kept, bits->Test(i));
                m_Components[kept]->m_SceneIndex = kept;
                ++kept;
            }
        m_Components.resize(kept);
        for (SlotBits* bits : {&m_HasUpdate, &m_HasFixed, &m_MayTick}) {
            bits->Fit(kept);
            if (kept % 64 != 0) // the slots past the end stay clear
                bits->words.back() &= (std::uint64_t{1} << (kept % 64)) - 1;
        }
    }
}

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
    m_TearingDown = true;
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
    m_Runtime->routines().Clear();
    m_PendingStart.clear();
    m_Batch.clear();
    m_DestroyQueue.clear();
    m_Components.clear();
    for (SlotBits* bits : {&m_HasUpdate, &m_HasFixed, &m_MayTick})
        bits->words.clear();
    // Free children before parents do not matter: links are plain pointers, owned here.
    m_Objects.clear();
    m_LiveObjects = 0;
}

} // namespace Engine
