/*
 * Keeps the table of list kinds and registers a JSON type for each at the first call of
 * ListKinds(). All kinds share one representation, a vector of Values, and one reader and writer;
 * the element type from the table is what sets their reading apart. ElementsOf leads from a Value
 * to the shared vector that modules work on.
 */
#include "behaviour/lists/list_base.h"

#include <algorithm>

#include "behaviour/module_registry.h"
#include "behaviour/references/references.h"
#include "behaviour/value_json.h"
#include "platform/core/errors.h"
#include "platform/engine/audio_source.h"

namespace quor::behaviour {
namespace {

struct Element {
    std::string_view name;
    Type (*type)();
};

// The row number is the kind's index in ListKinds(). Rows may share an element type, as Animation
// and String do, and still give different list types.
constexpr std::array<Element, kListKindCount> kElements{{
    {"Animation", TypeOf<std::string>},
    {"AssetPack", TypeOf<AssetPackReference>},
    {"Audio", TypeOf<AudioSource>},
    {"Boolean", TypeOf<bool>},
    {"Color", TypeOf<ColorString>},
    {"GameObject", TypeOf<GameObjectReference>},
    {"Material", TypeOf<MaterialReference>},
    {"Number", TypeOf<float>},
    {"String", TypeOf<std::string>},
    {"Texture", TypeOf<TextureReference>},
    {"Vector2", TypeOf<Vector2>},
    {"Vector3", TypeOf<Vector3>},
    {"Vector4", TypeOf<Vector4>},
    {"Video", TypeOf<GameObjectReference>},
}};

// An item that cannot be read is left out and later ones move up: of three items with a bad
// second, the list holds two. Anything but an array gives no list at all, which differs from an
// empty one.
std::shared_ptr<void> ReadList(json::Reader& reader, const json::Node& node, Type elementType) {
    if (node.kind != json::Node::Kind::Array) return nullptr;
    const json::Reader::Level level(reader);
    const auto list = std::make_shared<ListBase>();
    // The end of an item is where the next one starts, so whatever is nested within it is stepped
    // over.
    for (const json::Node* item = node.First(); item != node.End(); item = item->End()) {
        Value element = Value::ZeroOf(elementType);
        UntaggedValue untagged{elementType, element};
        if (json::Read(reader, *item, untagged)) list->push_back(std::move(element));
    }
    return list;
}

void WriteList(json::Writer& writer, const void* list) {
    writer.BeginArray();
    for (Value element : *static_cast<const ListBase*>(list))
        json::Write(writer, UntaggedValue{element.GetType(), element});
    writer.EndArray();
}

// Only tells the kinds apart in the registry.
template <std::size_t I>
struct ListOfKind {};

// The row is a template argument because the read lambda captures nothing and must still know its
// element type.
template <std::size_t I>
ListKind RegisterKind() {
    const Type list = json::Register({
        .name = "Quor.Behaviour.Lists.List" + std::string(kElements[I].name),
        .type = typeid(ListOfKind<I>),
        .read = [](json::Reader& reader,
                   const json::Node& node) { return ReadList(reader, node, kElements[I].type()); },
        .write = WriteList,
    });
    return {kElements[I].name, list, kElements[I].type()};
}

}  // namespace

const std::array<ListKind, kListKindCount>& ListKinds() {
    // Built once, so the list types compare equal between calls.
    static const auto kinds = [] {
        std::array<ListKind, kListKindCount> all;
        ForEachIndex<kListKindCount>([&](auto i) { all[i] = RegisterKind<i>(); });
        return all;
    }();
    return kinds;
}

bool IsList(Type type) {
    return std::ranges::any_of(ListKinds(), [type](const ListKind& kind) { return kind.list == type; });
}

// The list is shared, so it can be changed through a const Value. The cast checks no type, and the
// reference is good only while some Value still holds the list.
ListBase& ElementsOf(const Value& list) {
    if (!list) throw NullReferenceError("There is no list");
    return *static_cast<ListBase*>(list.Shared().get());
}

}  // namespace quor::behaviour
