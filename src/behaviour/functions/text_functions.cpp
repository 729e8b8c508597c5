/*
 * Registers the modules that turn a value into text and join two texts. ToString handles colours
 * and object references itself and leaves the rest to OwnText, which calls itself for the elements
 * of lists. Work is counted against the run's limits, and the length of lists and joined texts is
 * capped, so that a graph cannot grow a text without bound.
 */
#include <optional>
#include <string>

#include "behaviour/functions/binary_function.h"
#include "behaviour/functions/functions.h"
#include "behaviour/lists/list_base.h"
#include "behaviour/module_registry.h"
#include "behaviour/references/references.h"
#include "behaviour/run_limits.h"
#include "behaviour/value_text.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/video_player.h"

namespace quor::behaviour {
namespace {

// A loop that doubles a text would use up all memory within a frame.
constexpr std::size_t kLongestText = 1 << 20;

// A length of exactly 1048576 still passes; one more throws.
void RequireRoom(std::size_t length) {
    if (length > kLongestText) throw OutOfRangeError("The text is too long");
}

// Shows the object that holds the component, together with the component's own type. A null
// component is passed on as a null object.
template <class T>
std::string ComponentText(const Value& value) {
    const Handle<T> component = value.As<T>();
    return ObjectText(component ? &component->gameObject() : nullptr, value.GetType());
}

// A value without a text of its own shows the name of its class.
std::string OwnText(const Value& value) {
    if (!value) throw NullReferenceError("There is no value to turn into a text");
    // Floats follow the engine's current culture, unlike the integers below.
    if (value.Is<float>()) return Engine::Current().culture().General(value.As<float>());
    if (value.Is<bool>()) return value.As<bool>() ? "True" : "False";
    if (value.Is<std::string>()) return *value.As<std::string>();
    if (value.Is<std::int32_t>()) return std::to_string(*value.As<std::int32_t>());
    if (value.Is<std::int64_t>()) return std::to_string(*value.As<std::int64_t>());
    if (value.Is<Vector2>()) return VectorText(value.As<Vector2>());
    if (value.Is<Vector3>()) return VectorText(value.As<Vector3>());
    if (value.Is<Vector4>()) return VectorText(value.As<Vector4>());
    if (value.Is<GameObject>()) return ObjectText(value.As<GameObject>().Get(), value.GetType());
    if (value.Is<AudioSource>()) return ComponentText<AudioSource>(value);
    if (value.Is<VideoPlayer>()) return ComponentText<VideoPlayer>(value);
    if (!IsList(value.GetType())) return value.GetType()->name;

    std::string text = "[";
    // Empty only for the first element, since the exchange below returns the old separator and
    // leaves a comma. Elements a and b build "[a", then "[a, b"; an empty list ends as "[]".
    const char* separator = "";
    for (const Value& element : ElementsOf(value)) {
        // Each element counts as a pull, nested lists included, as they come through here again.
        RunLimits::CountPull();
        text += std::exchange(separator, ", ") + OwnText(element);
        // Checked after each element, so an overlong list stops early instead of being built to
        // its end.
        RequireRoom(text.size());
    }
    return text + "]";
}

class ToString final : public BaseBehaviour {
    Task<Value> Convert() {
        const Value value = co_await any;
        // These two kinds are known only here. As elements of a list they reach OwnText directly
        // and show the name of their class.
        if (value.Is<ColorString>()) co_return value.As<ColorString>()->RGBAString();
        if (value.Is<GameObjectReference>())
            co_return ObjectText(&value.As<GameObjectReference>()->GetGameObject(), TypeOf<GameObject>());
        std::string result = OwnText(value);
        RunLimits::CountBulk(result.size());
        co_return result;
    }

    In<Value> any{this, "any"};
    Out<std::string> text{this, "string", &ToString::Convert};
};

struct StringConcatenate final : BinaryFunction<StringConcatenate, std::string, std::string> {
    StringConcatenate() : BinaryFunction("valueA", "valueB", "result") {}

    static std::string Apply(std::optional<std::string> a, std::optional<std::string> b) {
        // A missing text counts as empty, so a missing first input and "b" give "b".
        std::string text = std::move(a).value_or("") + std::move(b).value_or("");
        RunLimits::CountBulk(text.size());
        RequireRoom(text.size());
        return text;
    }
};

}  // namespace

void RegisterTextFunctions() {
    RegisterModule<ToString>("Functions.ToString");
    RegisterModule<StringConcatenate>("Functions.StringConcatenate");
}

}  // namespace quor::behaviour
