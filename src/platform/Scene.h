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
    bool Ticks(const Component* component) const;
    // The component may have become able to tick (it started or was enabled).
    void MayTick(const Component* component);

    // One bit per slot of m_Components, 64 to a word.
    struct SlotBits {
        std::vector<std::uint64_t> words;
        bool Test(std::size_t i) const { return (words[i >> 6] >> (i & 63)) & 1u; }
        void Set(std::size_t i) { words[i >> 6] |= std::uint64_t{1} << (i & 63); }
        void Clear(std::size_t i) { words[i >> 6] &= ~(std::uint64_t{1} << (i & 63)); }
        void Assign(std::size_t i, bool on) { on ? Set(i) : Clear(i); }
        // Room for `slots` slots; new ones are clear.
        void Fit(std::size_t slots) { words.resize((slots + 63) / 64, 0u); }
    };
    // The first slot from i on, below count, whose component may run the hook (its bit in
    // `hook` and in m_MayTick), or count.
    std::size_t NextDue(const SlotBits& hook, std::size_t i, std::size_t count) const;
    template <class Call>
    void TickAll(SlotBits& hook, Call call);

    Runtime* m_Runtime;
    std::string m_Name;
    std::vector<std::unique_ptr<GameObject>> m_Objects; // creation order; null = freed
    std::vector<Component*> m_Components;               // creation order; null = freed
    // Per slot of m_Components: whether it may have an Update, a FixedUpdate, and whether
    // it may be able to tick at all (set whenever it starts or is enabled, cleared when a
    // tick finds it cannot). Kept beside the list so that the ticks skip, unread and 64 at
    // a time, the many components without a tick and those of inactive objects (pools,
    // hidden screens).
    SlotBits m_HasUpdate;
    SlotBits m_HasFixed;
    SlotBits m_MayTick;
    std::vector<Component*> m_Batch;
    std::vector<Component*> m_PendingStart;
    std::vector<std::pair<std::size_t, GameObject*>> m_DestroyQueue; // slot, object
    std::size_t m_LiveObjects = 0;
    int m_ConstructionDepth = 0;
    bool m_TearingDown = false;
    UISystem* m_Interface = nullptr;
};

} // namespace Engine
