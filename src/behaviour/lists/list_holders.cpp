#include "behaviour/base_behaviour.h"
#include "behaviour/lists/list_module.h"
#include "behaviour/lists/lists.h"

namespace quor::behaviour {
namespace {

// Hands out its one list, never a copy. That starts empty, whatever the graph gives as "list".
class ListContainer : public BaseBehaviour {
protected:
    explicit ListContainer(const ListKind& kind)
        : list(kind.list, std::make_shared<ListBase>()),
          listOutput(
              this, "list", [this] { return list; }, kind.list),
          countOutput(this, "count", [this] { return float(ElementsOf(list).size()); }) {}

private:
    Value list;
    Out<Value> listOutput;
    Out<float> countOutput;
};

// An index out of bounds gives the zero value of the kind.
class GetValueAt : public BaseBehaviour {
protected:
    explicit GetValueAt(const ListKind& kind)
        : list(this, "list", kind.list),
          index(this, "index"),
          value(this, "value", &GetValueAt::Read, kind.element) {}

private:
    Task<Value> Read() {
        const Value source = co_await list;
        const int at = ToInteger(co_await index);
        if (at >= 0 && at < std::ssize(ElementsOf(source))) co_return ElementsOf(source)[at];
        co_return Value::ZeroOf(value.definition.type);
    }

    In<Value> list;
    In<float> index;
    Out<Value> value;
};

}  // namespace

void RegisterLists() {
    RegisterForEachListKind<ListContainer>("ListContainer");
    RegisterForEachListKind<GetValueAt>("GetValueAt");
}

}  // namespace quor::behaviour
