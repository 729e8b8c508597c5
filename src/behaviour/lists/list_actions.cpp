/*
 * Defines the actions that change a list in place, and registers them for each list kind. A pulled
 * Value shares its list, so a change made through it is seen by all who hold that list. The action
 * classes take their socket types from the ListKind given to their constructor.
 */
#include <utility>

#include "behaviour/lists/list_module.h"
#include "behaviour/lists/lists.h"
#include "behaviour/run_limits.h"
#include "behaviour/workflow_behaviour.h"

// Each pulls all its inputs before it looks at the list. An index out of bounds changes nothing and is
// no error.
namespace quor::behaviour {
namespace {

class Add : public Action {
protected:
    explicit Add(const ListKind& kind) : value(this, "value", kind.element), list(this, "list", kind.list) {}

private:
    Task<> Perform() override {
        // Keeps a share of the list while the element is pulled. The elements themselves are
        // looked up only afterwards, so no reference into the list is held across a wait.
        const Value target = co_await list;
        Value element = co_await value;
        ElementsOf(target).push_back(std::move(element));
    }

    In<Value> value, list;
};

class Clear : public Action {
protected:
    explicit Clear(const ListKind& kind) : list(this, "list", kind.list) {}

private:
    Task<> Perform() override { ElementsOf(co_await list).clear(); }

    In<Value> list;
};

void Insert(ListBase& list, int at, Value element) {
    // The end is a valid place: in a list of 3, index 3 appends and index 4 does nothing.
    if (at > std::ssize(list)) return;
    // Counts the elements that must shift: inserting at 2 in a list of 10 counts 8.
    RunLimits::CountBulk(list.size() - at);
    list.insert(list.begin() + at, std::move(element));
}

void Replace(ListBase& list, int at, Value element) {
    if (at < std::ssize(list)) list[at] = std::move(element);
}

template <void (*Put)(ListBase&, int, Value)>
class PutValueAt : public Action {
protected:
    explicit PutValueAt(const ListKind& kind)
        : list(this, "list", kind.list), value(this, "value", kind.element), index(this, "index") {}

private:
    Task<> Perform() override {
        const Value target = co_await list;
        const int at = ToInteger(co_await index);
        Value element = co_await value;
        // Insert and Replace rely on this check, as neither tests for a negative index.
        if (at >= 0) Put(ElementsOf(target), at, std::move(element));
    }

    In<Value> list, value;
    In<float> index;
};

class RemoveValuesAt : public Action {
protected:
    explicit RemoveValuesAt(const ListKind& kind)
        : list(this, "list", kind.list), count(this, "count"), index(this, "index") {}

private:
    Task<> Perform() override {
        const Value target = co_await list;
        const int at = ToInteger(co_await index);
        const int length = ToInteger(co_await count);
        // Also ends here for an empty list, and before the count is checked, so a bad count
        // matters only with a valid index.
        if (at < 0 || at >= std::ssize(ElementsOf(target))) co_return;
        ListBase& elements = ElementsOf(target);
        // Compares with what remains after the index, since at + length could overflow. In a list
        // of 5 with index 3, counts 0 to 2 pass and 3 throws.
        if (length < 0 || length > std::ssize(elements) - at)
            throw OutOfRangeError("The values to remove do not lie within the list");
        RunLimits::CountBulk(elements.size() - at);
        elements.erase(elements.begin() + at, elements.begin() + at + length);
    }

    In<Value> list;
    In<float> count, index;
};

}  // namespace

void RegisterListActions() {
    RegisterForEachListKind<Add>("Add");
    RegisterForEachListKind<Clear>("Clear");
    RegisterForEachListKind<PutValueAt<Insert>>("InsertValueAt");
    RegisterForEachListKind<PutValueAt<Replace>>("SetValueAt");
    RegisterForEachListKind<RemoveValuesAt>("RemoveValuesAt");
}

}  // namespace quor::behaviour
