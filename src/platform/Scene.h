#pragma once
// The scene: every object of the running game, its lifecycle and its ticks. Built by a
// registered builder inside one construction batch, so that every object's Awake and
// OnEnable run (in creation order) before any Start. Objects created later (Instantiate)
// wake and enable when their construction ends and start before their first tick.
// Destroy() requests are carried out at the end of the frame; ticks run in creation order.
#include "GameObject.h"
#include "Vector.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Runtime;
class UISystem;

// A template builds a fresh object tree under the given parent (null: the scene root) and
// returns its root. C++ has no reflection-based cloning, so a template is the code that
// builds the clone.
using Template = std::function<GameObject&(Scene&, Transform* parent)>;

class Scene {
public:
    Scene(Runtime& runtime, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return m_Name; }
    Runtime& runtime() const { return *m_Runtime; }

    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Builds the template under `parent`, keeping the template's local placement.
    GameObject& Instantiate(const Template& tmpl, Transform* parent = nullptr);
    // Builds the template and puts it at a world position and z rotation.
    GameObject& Instantiate(const Template& tmpl, Vector3 position, float rotationZ, Transform* parent = nullptr);

    // Objects created between Begin and End wake and enable together when the outermost
    // batch ends (templates and the scene builder use this).
    void BeginConstruction() { ++m_ConstructionDepth; }
    void EndConstruction();

    // A root object by name, or an object by a path of names ("UI/BottomBar/BallsButton").
    GameObject* Find(std::string_view path) const;
    std::vector<GameObject*> RootObjects() const;
    std::size_t ObjectCount() const { return m_LiveObjects; }

    // The scene's interface service once it has one (UISystem keeps it up to date), so that
    // the many renderers that come and go find it at once.
    UISystem* interfaceSystem() const { return m_Interface; }
    void SetInterfaceSystem(UISystem* system) { m_Interface = system; }

    // Driven by the Runtime.
    void RunPendingStarts();
    void FixedUpdate();
    void Update();
    void ProcessDestroyed();
    // Puts every component back on the frame tick; those without an Update of their own
    // drop off again at their next one (the runtime calls this when frames start being
    // drawn again, for the components that paused while nothing was drawn).
    void ResumeUpdates();
    void BroadcastFocus(bool focused);
    void BroadcastQuit();
    // OnDisable and OnDestroy for everything, then frees every object.
    void TearDown();

private:
    friend class GameObject;
    friend class Transform;
    friend class Component;

    void Register(GameObject* object);
    void OnComponentAttached(Component* component);
    void Activate(GameObject& object);   // the object became active in the hierarchy
    void Deactivate(GameObject& object); // the object stopped being active
    void WakeAndEnable(Component* component);
    void QueueStart(Component* component);
    void DestroyNow(GameObject& object);
    // Puts the component on the tick lists it belongs on now, or takes it off them: on the
    // frame tick while it has started, is enabled in the scene, its object is not destroyed
    // and its Update has not taken it off; on the physics step alike with its FixedUpdate.
    // Called wherever one of these changes.
    void Retick(Component* component);

    // The components one hook calls, in creation order (by scene index), kept as they come
    // and go so that a frame calls them without looking at any other component.
    struct TickList {
        std::vector<Component*> entries;
        // Counts every change, so that a pass under way finds its place again after one.
        std::uint64_t edits = 0;
        // Adds or removes the component; `member` is its own note of whether it is listed.
        void Keep(Component* component, bool on, bool& member);
    };
    // Calls `call` on the list's components in order; it returns whether the component
    // stays on the tick. Components created during the pass wait for the next one; the
    // list is read afresh after every call, since the call may enable or disable the
    // components after it (and those before it wait for the next pass).
    template <class Call>
    void TickAll(TickList& list, Call call);

    Runtime* m_Runtime;
    std::string m_Name;
    std::vector<std::unique_ptr<GameObject>> m_Objects; // creation order; null = freed
    std::vector<Component*> m_Components;               // creation order; null = freed
    TickList m_Updates;
    TickList m_Fixed;
    std::vector<Component*> m_Batch;
    std::vector<Component*> m_PendingStart;
    std::vector<std::pair<std::size_t, GameObject*>> m_DestroyQueue; // slot, object
    std::size_t m_LiveObjects = 0;
    int m_ConstructionDepth = 0;
    bool m_TearingDown = false;
    UISystem* m_Interface = nullptr;
};

} // namespace Engine
