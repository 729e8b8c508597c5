/*
 * Registers linear interpolation for numbers and vectors, pulling start, end and time in that
 * order whenever the result is asked for.
 */
#include <algorithm>

#include "behaviour/base_behaviour.h"
#include "behaviour/functions/functions.h"
#include "behaviour/module_registry.h"

namespace quor::behaviour {
namespace {

template <class T>
class Lerp final : public BaseBehaviour {
    Task<Value> Interpolate() {
        const T from = co_await inputA;
        const T to = co_await inputB;
        co_return OnLerp(from, to, co_await inputTime);
    }

    // Time is held within 0 and 1, so the result never runs past the ends: from 10 to 20, time
    // 0.25 gives 12.5 and time 1.5 gives 20.
    static T OnLerp(T from, T to, float time) { return from + (to - from) * std::clamp(time, 0.f, 1.f); }

    In<T> inputA{this, "start"};
    In<T> inputB{this, "end"};
    In<float> inputTime{this, "time"};
    Out<T> result{this, "result", &Lerp::Interpolate};
};

}  // namespace

void RegisterInterpolations() {
    RegisterModule<Lerp<float>>("Functions.LerpNumber");
    RegisterModule<Lerp<Vector2>>("Functions.LerpVector2");
    RegisterModule<Lerp<Vector3>>("Functions.LerpVector3");
    RegisterModule<Lerp<Vector4>>("Functions.LerpVector4");
}

}  // namespace quor::behaviour
