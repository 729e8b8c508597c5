#include <algorithm>

#include "behaviour/base_behaviour.h"
#include "behaviour/functions/functions.h"
#include "behaviour/module_registry.h"

namespace quor::behaviour {
namespace {

template <class T>
class Lerp final : public BaseBehaviour {
    Task<Value> Interpolate() {
        const T from = co_await start;
        const T to = co_await end;
        const float fraction = co_await time;
        co_return from + (to - from) * std::clamp(fraction, 0.f, 1.f);
    }

    In<T> start{this, "start"};
    In<T> end{this, "end"};
    In<float> time{this, "time"};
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
