#pragma once
// Keeps every running routine with its owner and what it waits for, and resumes them in
// the frame's phases. Owned by the Runtime. A routine stopped while it runs finishes its
// current step and is destroyed when it next waits.
#include "Routine.h"
#include "Time.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

class Component;

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait. Returns an empty handle when it
    // finished without waiting.
    RoutineHandle Start(Component* owner, Routine routine, std::string name, const TimeState& time);
    void Stop(RoutineHandle handle);
    void StopAll(const Component* owner);
    void StopNamed(const Component* owner, const std::string& name);
    // Stops every named routine of the owner (the invoked methods), not the unnamed ones.
    void StopNamedExceptEmpty(const Component* owner);
    bool IsRunning(const Component* owner, const std::string& name) const;
    bool IsRunning(RoutineHandle handle) const;

    void ResumePhysicsStep(const TimeState& time);
    void ResumeFrame(const TimeState& time);
    void ResumeEndOfFrame(const TimeState& time);
    // Drops finished entries; called once per frame when no routine runs.
    void Compact();
    // Destroys every routine (scene teardown).
    void Clear();

    std::size_t Count() const { return m_Live; }

private:
    struct Entry {
        Routine::Handle handle;
        Component* owner = nullptr;
        std::uint64_t id = 0;
        std::string name;
        WaitKind kind = WaitKind::NextFrame;
        double resumeAt = 0.0;
        std::uint64_t serial = 0; // phase serial at suspension
        long long frame = 0;      // frame number at suspension
        bool running = false;
        bool cancelled = false;
        bool dead = false;
    };

    void Resume(std::size_t index, const TimeState& time);
    void Kill(Entry& entry);
    template <class Ready>
    void ResumeWhere(const TimeState& time, Ready ready);

    std::vector<Entry> m_Entries;
    std::unordered_map<const Component*, int> m_LivePerOwner;
    std::uint64_t m_NextId = 1;
    std::uint64_t m_Serial = 0;
    std::size_t m_Live = 0;
    int m_Depth = 0; // nesting of resumes; Compact waits for zero
};

} // namespace Engine
