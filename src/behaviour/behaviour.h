#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "behaviour/forward.h"
#include "behaviour/graph_memory.h"
#include "behaviour/id.h"
#include "model/behaviour_records.h"

namespace quor::behaviour {

class InTrigger;
class InValue;
class OutValue;

// Makes a module of that class for the type registry; module_registry.h has it.
template <class Module>
std::unique_ptr<json::Polymorphic> MakeModule();

// A module of a graph. Those within an asset pack are only patterns; what runs are copies, owned by a
// BehaviourRepository. Main thread only.
class IBehaviour : public ModuleRecord {
public:
    IBehaviour() = default;
    IBehaviour(const IBehaviour&) = delete;
    IBehaviour& operator=(const IBehaviour&) = delete;

    // A copy lies in the memory of its graph; see GraphMemory.
    static void* operator new(std::size_t bytes) { return GraphMemory::Allocate(bytes); }
    static void operator delete(void* memory) noexcept { GraphMemory::Free(memory); }

    // Each step runs for all modules of a graph before the next: check the sockets and resolve the value
    // edges; register the trigger edges and hook the event sources; start. Errors reach the caller.
    virtual void Initialize(BehaviourRepository& repository) = 0;
    virtual void Connect(BehaviourRepository&) {}
    virtual void Start() {}
    virtual void CleanUp() = 0;
    // An id that the module does not have is ignored.
    virtual void RegisterCallback(InTrigger&, std::string_view /*outTriggerID*/) {}

    // These throw Error when there is no such socket.
    InValue& GetInputValue(std::string_view id);
    OutValue& GetOutputValue(std::string_view id);
    InValue& GetInputReference(std::string_view id);
    OutValue& GetOutputReference(std::string_view id);

    const Id& UniqueID() const { return uniqueID; }
    // As in the "$type" of a graph.
    const std::string& ClassName() const;

    // The module as reading its JSON anew would give it. Only for one that was never initialised.
    std::unique_ptr<IBehaviour> Clone() const;

    // The whole graph. A member coroutine thus keeps every module in memory while it waits, and a
    // module can own a handler: `event.Add(*this, [this] { CallTrigger(); })`.
    const std::weak_ptr<const void>& weak_from_this() const { return graph; }

protected:
    virtual InValue* FindInput(std::string_view id) = 0;
    virtual OutValue* FindOutput(std::string_view id) = 0;
    // `original` is of the same class.
    virtual void CopyFrom(const IBehaviour& original) = 0;

    Id uniqueID;

private:
    friend BehaviourRepository;
    template <class Module>
    friend std::unique_ptr<json::Polymorphic> MakeModule();

    // The steps after Initialize that the module takes part in. One whose class overrides neither Connect
    // nor Start is passed over in those, which spares a large graph a visit to most of its modules. Those
    // that the type registry makes know theirs; any other takes part in both.
    enum Steps : unsigned char { kConnects = 1, kStarts = 2 };
    unsigned char steps = kConnects | kStarts;
    std::weak_ptr<const void> graph;
};

// The first element whose member `key` is `id`, or null.
template <class List, class Key>
auto* FindById(List& list, Key key, std::string_view id) {
    for (auto& element : list) {
        if (element.*key == id) return &element;
    }
    return decltype(list.data())();
}

}  // namespace quor::behaviour
