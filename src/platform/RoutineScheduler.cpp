/*
 * Runs coroutines step by step through the phases of a frame. Start stores an entry and runs it to
 * its first wait; Resume performs one step, then copies the wait the coroutine left in its promise
 * into the entry, and the three resume passes pick entries by that wait. Stopping destroys a
 * suspended coroutine at once but only marks a running one. Dead entries stay in the vector, which
 * keeps indices valid during a pass, until Compact or Clear removes them.
 */
#include "RoutineScheduler.h"

#include <algorithm>

namespace Engine {

namespace {
// Waits of a whole number of frames accumulate tiny float errors; a routine due within
// this margin resumes now rather than one frame late.
constexpr double TimeEpsilon = 1e-7;
} // namespace

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine, std::string name, const TimeState& time)
{
    // Release empties the Routine, so its destructor no longer frees the frame; from here the
    // entry owns it.
    Routine::Handle handle = routine.Release();
    if (!handle)
        return {};
    Entry entry;
    entry.handle = handle;
    entry.owner = owner;
    entry.id = m_NextId++;
    entry.name = std::move(name);
    const std::uint64_t id = entry.id;
    m_Entries.push_back(std::move(entry));
    ++m_Live;
    // Both counts go up before the first step, because a routine that finishes in that step is
    // already counted down by Kill.
    ++m_LivePerOwner[owner];
    Resume(m_Entries.size() - 1, time);
    return IsRunning(RoutineHandle{id}) ? RoutineHandle{id} : RoutineHandle{};
}

void RoutineScheduler::Resume(std::size_t index, const TimeState& time)
{
    Routine::Handle handle = m_Entries[index].handle;
    m_Entries[index].running = true;
    ++m_Depth;
    handle.resume();
    --m_Depth;
    // The routine may have started others, so the vector may have moved.
    Entry& entry = m_Entries[index];
    // Must be cleared before Kill, which would otherwise only mark the entry cancelled again and
    // leave its frame undestroyed.
    entry.running = false;
    if (handle.done() || entry.cancelled) {
        Kill(entry);
        return;
    }
    const WaitRequest wait = handle.promise().wait;
    // Resetting the request to its default means a later suspension that records no wait of its
    // own counts as a next-frame wait, not as a repeat of the old one.
    handle.promise().wait = {};
    entry.kind = wait.kind;
    entry.serial = m_Serial;
    entry.frame = time.frameCount;
    if (wait.kind == WaitKind::ScaledSeconds)
        entry.resumeAt = time.time + wait.seconds;
    else if (wait.kind == WaitKind::RealSeconds)
        entry.resumeAt = time.unscaledTime + wait.seconds;
}

void RoutineScheduler::Kill(Entry& entry)
{
    if (entry.dead)
        return;
    if (entry.running) {
        entry.cancelled = true; // destroyed when it next waits
        return;
    }
    entry.handle.destroy();
    entry.handle = {};
    entry.dead = true;
    --m_Live;
    // An owner's count is erased at zero, so the stop methods can tell from one lookup that there
    // is nothing to scan for.
    auto it = m_LivePerOwner.find(entry.owner);
    if (it != m_LivePerOwner.end() && --it->second <= 0)
        m_LivePerOwner.erase(it);
}

void RoutineScheduler::Stop(RoutineHandle handle)
{
    if (!handle)
        return;
    for (Entry& entry : m_Entries)
        if (entry.id == handle.id && !entry.dead) {
            Kill(entry);
            return;
        }
}

void RoutineScheduler::StopAll(const Component* owner)
{
    if (m_LivePerOwner.find(owner) == m_LivePerOwner.end())
        return;
    for (Entry& entry : m_Entries)
        if (entry.owner == owner && !entry.dead)
            Kill(entry);
}

void RoutineScheduler::StopNamed(const Component* owner, const std::string& name)
{
    if (m_LivePerOwner.find(owner) == m_LivePerOwner.end())
        return;
    for (Entry& entry : m_Entries)
        if (entry.owner == owner && !entry.dead && entry.name == name)
            Kill(entry);
}

void RoutineScheduler::StopNamedExceptEmpty(const Component* owner)
{
    if (m_LivePerOwner.find(owner) == m_LivePerOwner.end())
        return;
    for (Entry& entry : m_Entries)
        if (entry.owner == owner && !entry.dead && !entry.name.empty())
            Kill(entry);
}

bool RoutineScheduler::IsRunning(const Component* owner, const std::string& name) const
{
    if (m_LivePerOwner.find(owner) == m_LivePerOwner.end())
        return false;
    return std::any_of(m_Entries.begin(), m_Entries.end(), [&](const Entry& e) {
        // A cancelled routine counts as stopped even while it is still finishing its current step.
        return e.owner == owner && !e.dead && !e.cancelled && e.name == name;
    });
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const
{
    return std::any_of(m_Entries.begin(), m_Entries.end(), [&](const Entry& e) {
        // Ids start at 1, so an empty handle with id 0 matches no entry.
        return e.id == handle.id && !e.dead && !e.cancelled;
    });
}

template <class Ready>
void RoutineScheduler::ResumeWhere(const TimeState& time, Ready ready)
{
    // Routines that start or wait again during this pass belong to the next one.
    const std::uint64_t pass = ++m_Serial;
    // Taken before the loop, so entries appended by routines started during the pass are not
    // visited.
    const std::size_t count = m_Entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Fetched anew for each index and not used after Resume, which may reallocate the vector.
        const Entry& entry = m_Entries[i];
        if (entry.dead || entry.cancelled || entry.running || entry.serial >= pass)
            continue;
        if (ready(entry))
            Resume(i, time);
    }
}

void RoutineScheduler::ResumePhysicsStep(const TimeState& time)
{
    ResumeWhere(time, [](const Entry& e) { return e.kind == WaitKind::PhysicsStep; });
}

void RoutineScheduler::ResumeFrame(const TimeState& time)
{
    ResumeWhere(time, [&time](const Entry& e) {
        // Time and next-frame waits never end in the frame they began, even a wait of 0 s.
        if (e.frame >= time.frameCount)
            return false;
        switch (e.kind) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::ScaledSeconds:
            // With resumeAt at 10.5, a clock of 10.49999999 passes because the margin lifts it
            // over, while 10.4999 does not.
            return time.time + TimeEpsilon >= e.resumeAt;
        case WaitKind::RealSeconds:
            return time.unscaledTime + TimeEpsilon >= e.resumeAt;
        default:
            return false;
        }
    });
}

void RoutineScheduler::ResumeEndOfFrame(const TimeState& time)
{
    // There is no frame check here, so a routine that begins this wait during Update or
    // ResumeFrame resumes in the same frame.
    ResumeWhere(time, [](const Entry& e) { return e.kind == WaitKind::EndOfFrame; });
}

void RoutineScheduler::Compact()
{
    // A resume in progress finds its entry again by index, and erasing would shift the entries
    // under it.
    if (m_Depth > 0)
        return;
    std::erase_if(m_Entries, [](const Entry& e) { return e.dead; });
}

void RoutineScheduler::Clear()
{
    for (Entry& entry : m_Entries)
        if (!entry.dead && entry.handle) {
            entry.handle.destroy();
            entry.handle = {};
            entry.dead = true;
        }
    // m_NextId is not reset, so handles given out before the clear cannot match routines started
    // afterwards.
    m_Entries.clear();
    m_LivePerOwner.clear();
    m_Live = 0;
}

} // namespace Engine
