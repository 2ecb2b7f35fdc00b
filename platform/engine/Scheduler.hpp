#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/Coroutine.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/WaitInstruction.hpp"

namespace platform {

class Component;
class Scene;

/// Delayed calls and routines of every component, in the order they were armed. Game code reaches it
/// through Component (Invoke, StartCoroutine, ...); the frame runs its phases (Scene::Tick).
class Scheduler {
  public:
    /// Arms a call of the named method after delay game seconds, then every repeat seconds when repeat > 0.
    static void Arm(Component& owner, std::string_view methodName, double delay, double repeat);
    /// Arms a call of the named method after delay real seconds, whatever the time scale.
    static void ArmRealtime(Component& owner, std::string_view methodName, double delay);
    static void Cancel(const Component& owner);
    static void Cancel(const Component& owner, std::string_view methodName);
    static bool Pending(const Component& owner);
    static bool Pending(const Component& owner, std::string_view methodName);

    /// Runs the routine up to its first wait; name is empty for routines not started by name.
    static Coroutine Start(Component& owner, Routine routine, std::string_view name);
    static void Stop(const Component& owner, Coroutine routine);
    static void StopNamed(const Component& owner, std::string_view name);
    static void StopAll(const Component& owner);
    /// Number of unfinished routines of the owner.
    static int RoutineCount(const Component& owner);

    /// Ends everything of a component that is going away.
    static void Forget(const Component& owner);

    /// Called by WaitInstruction when a running routine suspends.
    static void Suspend(std::coroutine_handle<> waiting, const WaitInstruction& wait);

    /// Frame step 5: due calls and routine waits of components in these scenes.
    static void RunDue(const std::vector<Scene*>& scenes);
    /// After each fixed step: routines waiting for it.
    static void RunFixedStep(const std::vector<Scene*>& scenes);
    /// Frame step 7, after rendering: routines waiting for the end of the frame.
    static void RunEndOfFrame(const std::vector<Scene*>& scenes);

    /// Drops finished and cancelled entries; does nothing while a list is being run. The frame calls it
    /// last, so an error thrown out of a list does not leave its dead entries behind.
    static void Compact();
    /// Entries held in the lists, finished ones included until compaction (diagnostics).
    static std::size_t HeldEntries();

  private:
    struct Task;
    struct Entry;
    struct State;
    static State& Get();
    static void RunList(std::vector<Entry>& list, const std::vector<Scene*>& scenes);
    static void Resume(Task& task);
    static void EndTask(std::uint64_t id);
    static void Execute(Entry& entry);
};

}  // namespace platform
