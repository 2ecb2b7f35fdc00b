/*
 * Runs the delayed method calls and coroutines of components from three lists of entries: due,
 * fixed step and end of frame. Arm and ArmRealtime append calls; Start runs a routine up to its
 * first wait, where Suspend turns that wait into an entry. RunList walks a list in arming order
 * and hands ready entries to Execute, which calls the method or resumes the routine, and the
 * routine's next wait appends a new entry. Cancelled and finished entries are only marked dead and
 * are erased later, since a list may be in the middle of a walk.
 */
#include "platform/engine/Scheduler.hpp"

#include <algorithm>
#include <exception>
#include <limits>
#include <stdexcept>

#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"

namespace platform {
namespace {

// A due time reached up to this early counts as reached, so sums of float frame times do not miss it.
constexpr double kDueSlack = 1e-6;

}  // namespace

// One started routine, held in the map until it finishes or is stopped.
struct Scheduler::Task {
    std::uint64_t id = 0;
    const Component* owner = nullptr;
    std::string name;
    Routine root;
    // The handle to resume next. Suspend replaces it with whichever coroutine awaited, which need
    // not be the root.
    std::coroutine_handle<> leaf;
    bool running = false;
    // Set when the routine is stopped while its own code is running; Resume destroys it once
    // control comes back.
    bool stopped = false;
};

struct Scheduler::Entry {
    std::uint64_t seq = 0;
    // Set for delayed calls only; the owner of a waiting routine is found through its task.
    Component* owner = nullptr;
    // Marks an entry for erasing. Erasing at once would shift the indexes of a RunList in
    // progress.
    bool dead = false;
    // A delayed call when taskId is 0, else the wait of that routine.
    std::uint64_t taskId = 0;
    std::string method;
    double repeat = 0.0;
    // A delayed call due in real time rather than game time.
    bool realTime = false;
    WaitInstruction::Kind kind = WaitInstruction::Kind::GameSeconds;
    double due = 0.0;
    // The frame in which a routine began to wait; most waits need a later frame to end.
    int armedFrame = 0;
    std::function<bool()> predicate;
};

struct Scheduler::State {
    std::uint64_t nextSeq = 1;
    // Raised before use, so the first id is 1 and 0 stays free to mean a delayed call.
    std::uint64_t lastTaskId = 0;
    std::vector<Entry> due;
    std::vector<Entry> fixed;
    std::vector<Entry> endOfFrame;
    std::unordered_map<std::uint64_t, std::unique_ptr<Task>> tasks;
    // The routine being resumed, which tells Suspend whose wait it is recording.
    Task* current = nullptr;
    int running = 0;  // RunList depth: lists are only compacted outside it
};

// Never destroyed: components freed during static destruction at exit still find it.
Scheduler::State& Scheduler::Get() {
    static State* state = new State();
    return *state;
}

void Scheduler::Arm(Component& owner, std::string_view methodName, double delay, double repeat) {
    State& s = Get();
    Entry entry;
    entry.seq = s.nextSeq++;
    entry.owner = &owner;
    entry.method = std::string(methodName);
    entry.repeat = repeat;
    // A negative delay counts as zero: armed at time 2.0 with delay -1, the call is due at 2.0.
    entry.due = Time::preciseTime() + std::max(0.0, delay);
    s.due.push_back(std::move(entry));
}

// Like Arm but on the real clock, so time scale does not affect it. The repeat stays 0, so the
// call happens once.
void Scheduler::ArmRealtime(Component& owner, std::string_view methodName, double delay) {
    State& s = Get();
    Entry entry;
    entry.seq = s.nextSeq++;
    entry.owner = &owner;
    entry.method = std::string(methodName);
    entry.realTime = true;
    entry.due = Time::preciseRealtime() + std::max(0.0, delay);
    s.due.push_back(std::move(entry));
}

// Drops the owner's delayed calls and leaves its routines alone.
void Scheduler::Cancel(const Component& owner) {
    for (Entry& entry : Get().due) {
        if (entry.owner == &owner && entry.taskId == 0) {
            entry.dead = true;
        }
    }
}

void Scheduler::Cancel(const Component& owner, std::string_view methodName) {
    for (Entry& entry : Get().due) {
        if (entry.owner == &owner && entry.taskId == 0 && entry.method == methodName) {
            entry.dead = true;
        }
    }
}

bool Scheduler::Pending(const Component& owner) {
    return std::any_of(Get().due.begin(), Get().due.end(), [&](const Entry& entry) {
        // A one-shot call is already marked dead while it runs, so it does not count as pending
        // from inside itself; a repeating one does, through its re-armed entry.
        return !entry.dead && entry.owner == &owner && entry.taskId == 0;
    });
}

bool Scheduler::Pending(const Component& owner, std::string_view methodName) {
    return std::any_of(Get().due.begin(), Get().due.end(), [&](const Entry& entry) {
        return !entry.dead && entry.owner == &owner && entry.taskId == 0 && entry.method == methodName;
    });
}

Coroutine Scheduler::Start(Component& owner, Routine routine, std::string_view name) {
    // An empty or finished routine gets no task, and the caller receives an empty handle.
    if (!routine || routine.done()) {
        return {};
    }
    State& s = Get();
    auto task = std::make_unique<Task>();
    task->id = ++s.lastTaskId;
    task->owner = &owner;
    task->name = std::string(name);
    // Read before the move below, which empties routine.
    task->leaf = routine.handle();
    task->root = std::move(routine);
    Task& ref = *task;
    s.tasks.emplace(ref.id, std::move(task));
    // Made before Resume, because a routine that finishes without waiting has its task destroyed
    // there and ref would dangle. An exception from that first run leaves Start instead of a
    // handle.
    const Coroutine handle(ref.id);
    Resume(ref);
    return handle;
}

void Scheduler::EndTask(std::uint64_t id) {
    State& s = Get();
    const auto it = s.tasks.find(id);
    if (it == s.tasks.end()) {
        return;
    }
    if (it->second->running) {
        // Its frame is on the stack: it is destroyed as soon as it suspends.
        it->second->stopped = true;
        return;
    }
    // Out of the map first: destroying the frame runs destructors that may start or stop routines.
    std::unique_ptr<Task> doomed = std::move(it->second);
    s.tasks.erase(it);
    doomed.reset();
}

void Scheduler::Stop(const Component& owner, Coroutine routine) {
    State& s = Get();
    const auto it = s.tasks.find(routine.id());
    // A handle to another component's routine, or to one that has ended, does nothing.
    if (it != s.tasks.end() && it->second->owner == &owner) {
        EndTask(routine.id());
    }
}

void Scheduler::StopNamed(const Component& owner, std::string_view name) {
    // Ids are collected first because EndTask erases from the map, and destructors it triggers may
    // change the map further.
    std::vector<std::uint64_t> ids;
    for (const auto& [id, task] : Get().tasks) {
        if (task->owner == &owner && task->name == name) {
            ids.push_back(id);
        }
    }
    for (std::uint64_t id : ids) {
        EndTask(id);
    }
}

void Scheduler::StopAll(const Component& owner) {
    std::vector<std::uint64_t> ids;
    for (const auto& [id, task] : Get().tasks) {
        if (task->owner == &owner) {
            ids.push_back(id);
        }
    }
    // The map has no order; sorting by id stops the routines in the order they were started.
    std::sort(ids.begin(), ids.end());
    for (std::uint64_t id : ids) {
        EndTask(id);
    }
}

int Scheduler::RoutineCount(const Component& owner) {
    int count = 0;
    for (const auto& [id, task] : Get().tasks) {
        count += task->owner == &owner && !task->stopped ? 1 : 0;
    }
    return count;
}

// Entries and tasks hold plain pointers to the owner, which RunList follows, so this must happen
// before the component is freed. Waits left in the lists are harmless: RunList finds their task
// gone and marks them dead.
void Scheduler::Forget(const Component& owner) {
    Cancel(owner);
    StopAll(owner);
}

void Scheduler::Suspend(std::coroutine_handle<> waiting, const WaitInstruction& wait) {
    State& s = Get();
    Task* task = s.current;
    if (task == nullptr) {
        throw std::logic_error("a WaitInstruction was awaited outside a routine started with StartCoroutine");
    }
    task->leaf = waiting;
    Entry entry;
    entry.seq = s.nextSeq++;
    entry.taskId = task->id;
    entry.kind = wait.kind();
    entry.armedFrame = Time::frameCount();
    entry.predicate = wait.predicate();
    // Only timed waits get a due time; the kinds that wait for a frame or a predicate leave it at
    // 0 and are judged by other tests in RunList.
    switch (wait.kind()) {
        case WaitInstruction::Kind::GameSeconds:
            entry.due = Time::preciseTime() + std::max(0.0f, wait.seconds());
            break;
        case WaitInstruction::Kind::RealSeconds:
            entry.due = Time::preciseRealtime() + std::max(0.0f, wait.seconds());
            break;
        default:
            break;
    }
    switch (wait.kind()) {
        case WaitInstruction::Kind::EndOfFrame:
            s.endOfFrame.push_back(std::move(entry));
            break;
        case WaitInstruction::Kind::FixedUpdate:
            s.fixed.push_back(std::move(entry));
            break;
        // Next-frame and predicate waits share the due list with timed waits and delayed calls, so
        // they all run in one arming order.
        default:
            s.due.push_back(std::move(entry));
            break;
    }
}

void Scheduler::Resume(Task& task) {
    State& s = Get();
    // A routine may start another one, which resumes inside it. Restoring the outer task
    // afterwards lets the outer routine's next wait be recorded under its own id.
    Task* const previous = s.current;
    s.current = &task;
    task.running = true;
    try {
        task.leaf.resume();
    } catch (...) {
        // Only the scheduler's own bookkeeping can throw out of resume; routine bodies store theirs.
        task.running = false;
        s.current = previous;
        throw;
    }
    // Cleared before EndTask, which would otherwise only mark the task stopped instead of
    // destroying it.
    task.running = false;
    s.current = previous;
    if (task.root.done()) {
        // Copied out first, because the promise holding the exception is destroyed with the task.
        const std::exception_ptr failure = task.root.handle().promise().exception;
        EndTask(task.id);
        if (failure) {
            std::rethrow_exception(failure);
        }
    } else if (task.stopped) {
        EndTask(task.id);
    }
}

void Scheduler::Execute(Entry& entry) {
    State& s = Get();
    if (entry.taskId == 0) {
        if (entry.repeat > 0.0) {
            // Re-armed before the call so that the call can cancel itself.
            Entry again;
            again.seq = s.nextSeq++;
            again.owner = entry.owner;
            again.method = entry.method;
            again.repeat = entry.repeat;
            // Counted from the old due time, not from now, so late frames cause no drift: due at
            // 1.0 with repeat 0.5 and run at 1.1, it is next due at 1.5. After a long frame,
            // missed repeats catch up one per RunDue pass.
            again.due = entry.due + entry.repeat;
            s.due.push_back(std::move(again));
        }
        entry.owner->CallMethod(entry.method);
        return;
    }
    // Looked up again by id, since a predicate evaluated in RunList may have stopped this very
    // routine.
    const auto it = s.tasks.find(entry.taskId);
    if (it != s.tasks.end() && !it->second->stopped) {
        Resume(*it->second);
    }
}

void Scheduler::RunList(std::vector<Entry>& list, const std::vector<Scene*>& scenes) {
    State& s = Get();
    // With nextSeq at 10, entries 1 to 9 may run in this pass; a zero-delay call armed by one of
    // them gets 10 and waits for the next pass.
    const std::uint64_t limit = s.nextSeq;
    // The clocks are read once, so every entry in the pass is judged against the same moment.
    const double now = Time::preciseTime();
    const double realNow = Time::preciseRealtime();
    const int frame = Time::frameCount();
    ++s.running;
    struct Depth {
        int& value;
        ~Depth() { --value; }
    } depth{s.running};
    // Entries are in arming order; everything armed from here on has seq >= limit and waits.
    for (std::size_t i = 0; i < list.size() && list[i].seq < limit; ++i) {
        Entry& entry = list[i];
        if (entry.dead) {
            continue;
        }
        Task* task = nullptr;
        if (entry.taskId != 0) {
            const auto it = s.tasks.find(entry.taskId);
            if (it == s.tasks.end() || it->second->stopped) {
                entry.dead = true;
                continue;
            }
            task = it->second.get();
        }
        const Component* owner = task != nullptr ? task->owner : entry.owner;
        // An owner in a scene that is not being run keeps its entry, which is looked at again in
        // later passes.
        if (std::find(scenes.begin(), scenes.end(), owner->gameObject()->scene()) == scenes.end()) {
            continue;
        }
        bool ready = false;
        if (task == nullptr) {
            // With the slack, a call due at 1.0 runs at 0.9999995 instead of a frame later.
            ready = (entry.realTime ? realNow : now) + kDueSlack >= entry.due;
        } else {
            switch (entry.kind) {
                case WaitInstruction::Kind::EndOfFrame:
                case WaitInstruction::Kind::FixedUpdate:
                    // No frame test here: the seq limit alone keeps a routine that waits again out
                    // of the current pass.
                    ready = true;
                    break;
                case WaitInstruction::Kind::NextFrame:
                    ready = frame > entry.armedFrame;
                    break;
                case WaitInstruction::Kind::GameSeconds:
                    // The frame test makes even a wait of zero seconds last until the next frame.
                    ready = frame > entry.armedFrame && now + kDueSlack >= entry.due;
                    break;
                case WaitInstruction::Kind::RealSeconds:
                    ready = frame > entry.armedFrame && realNow + kDueSlack >= entry.due;
                    break;
                case WaitInstruction::Kind::Until:
                case WaitInstruction::Kind::While:
                    if (frame > entry.armedFrame) {
                        // Held outside the list while it runs: a predicate may arm more entries.
                        std::function<bool()> predicate = std::move(entry.predicate);
                        const bool holds = predicate();
                        // Indexed afresh, because the predicate may have grown the list and left
                        // the entry reference dangling.
                        list[i].predicate = std::move(predicate);
                        ready = list[i].kind == WaitInstruction::Kind::Until ? holds : !holds;
                    }
                    break;
            }
        }
        if (!ready) {
            continue;
        }
        // The list may grow (and move) during the call: work on a copy.
        Entry taken = std::move(list[i]);
        // Marked before the call, so an entry whose call throws is not run a second time.
        list[i].dead = true;
        Execute(taken);
    }
    // Only the outermost pass erases; a nested one would shift entries under the loop that is
    // still walking.
    if (s.running == 1) {
        std::erase_if(list, [](const Entry& entry) { return entry.dead; });
    }
}

// Clears what RunList leaves behind, such as entries of a pass cut short by an exception or calls
// cancelled between passes.
void Scheduler::Compact() {
    State& s = Get();
    if (s.running > 0) {
        return;
    }
    for (std::vector<Entry>* list : {&s.due, &s.fixed, &s.endOfFrame}) {
        std::erase_if(*list, [](const Entry& entry) { return entry.dead; });
    }
}

std::size_t Scheduler::HeldEntries() {
    const State& s = Get();
    // Dead entries not yet erased are counted too.
    return s.due.size() + s.fixed.size() + s.endOfFrame.size();
}

void Scheduler::RunDue(const std::vector<Scene*>& scenes) {
    RunList(Get().due, scenes);
}

void Scheduler::RunFixedStep(const std::vector<Scene*>& scenes) {
    // Runs once per fixed step, so a routine that waits for the fixed step again can continue in
    // the next step of the same frame.
    RunList(Get().fixed, scenes);
}

void Scheduler::RunEndOfFrame(const std::vector<Scene*>& scenes) {
    RunList(Get().endOfFrame, scenes);
}

}  // namespace platform
