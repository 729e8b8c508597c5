/*
 * Registers the modules that take vectors apart, build them from numbers, and turn colours into
 * four-component vectors and back. Nothing is stored between pulls: an output's coroutine pulls
 * the inputs it needs and computes its value from them.
 */
#include <array>
#include <optional>

#include "behaviour/base_behaviour.h"
#include "behaviour/functions/components.h"
#include "behaviour/functions/functions.h"
#include "behaviour/module_registry.h"
#include "behaviour/references/color_string.h"
#include "platform/core/culture.h"
#include "platform/core/log.h"

namespace quor::behaviour {
namespace {

// Serves as socket ids and as the component order: index 0 is "x" for inputs and outputs alike,
// and shorter vectors use only the front of the list.
constexpr std::array kAxes{"x", "y", "z", "w"};

template <class Vector>
class NumbersToVector final : public BaseBehaviour {
public:
    NumbersToVector() {
        // A socket is built with its owner and id, so the array holds empty optionals until this
        // loop fills each one. Join dereferences them unchecked and relies on that.
        for (int i = 0; i < Vector::length(); ++i) numbers[i].emplace(this, kAxes[i]);
    }

private:
    Task<Value> Join() {
        Vector vector;
        // Pulled strictly in the order x, y, z, w, each one finished before the next begins.
        for (int i = 0; i < Vector::length(); ++i) vector[i] = co_await *numbers[i];
        co_return vector;
    }

    std::array<std::optional<In<float>>, Vector::length()> numbers;
    Out<Vector> result{this, kSocketOfKind<Vector>, &NumbersToVector::Join};
};

template <class Vector>
class VectorToNumbers final : public BaseBehaviour {
public:
    VectorToNumbers() {
        // The axis is captured by value, because the loop variable is gone when the output is
        // pulled.
        for (int i = 0; i < Vector::length(); ++i)
            numbers[i].emplace(this, kAxes[i], [this, i] { return Pick(i); });
    }

private:
    // Each output pulls the whole vector for its one component.
    Task<Value> Pick(int axis) { co_return (co_await vector)[axis]; }

    In<Vector> vector{this, kSocketOfKind<Vector>};
    std::array<std::optional<Out<float>>, Vector::length()> numbers;
};

class ColorToVector4 final : public BaseBehaviour {
    Task<Value> Convert() {
        const auto [r, g, b, a] = Require(co_await color).GetColor();
        // The invariant culture keeps the logged numbers the same whatever the language of the
        // device.
        const auto text = [](float channel) { return Culture::Invariant().Fixed(channel, 3); };
        LogInfo("RGBA({}, {}, {}, {})", text(r), text(g), text(b), text(a));
        co_return Vector4(r, g, b, a);
    }

    In<ColorString> color{this, "color"};
    Out<Vector4> vector{this, "vector4", &ColorToVector4::Convert};
};

class Vector4ToColor final : public BaseBehaviour {
    Task<Value> Convert() {
        const Vector4 channels = co_await vector;
        // The components become red, green, blue and alpha in that order, with no clamping here.
        // Each conversion creates a new ColorString.
        co_return std::make_shared<ColorString>(Color{channels.x, channels.y, channels.z, channels.w});
    }

    In<Vector4> vector{this, "vector4"};
    Out<ColorString> color{this, "color", &Vector4ToColor::Convert};
};

}  // namespace

void RegisterConversions() {
    RegisterModule<NumbersToVector<Vector2>>("Functions.NumbersToVector2");
    RegisterModule<NumbersToVector<Vector3>>("Functions.NumbersToVector3");
    RegisterModule<NumbersToVector<Vector4>>("Functions.NumbersToVector4");
    RegisterModule<VectorToNumbers<Vector2>>("Functions.Vector2ToNumbers");
    RegisterModule<VectorToNumbers<Vector3>>("Functions.Vector3ToNumbers");
    RegisterModule<VectorToNumbers<Vector4>>("Functions.Vector4ToNumbers");
    RegisterModule<ColorToVector4>("Functions.ColorToVector4");
    RegisterModule<Vector4ToColor>("Functions.Vector4ToColor");
}

}  // namespace quor::behaviour
