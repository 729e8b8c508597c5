#include "net/transfer.h"

#include "platform/engine/engine.h"

namespace quor {
namespace {

// Callers count on a transfer never ending within the call that starts it.
Task<HttpResponse> Unreachable() {
    co_await NextFrame();
    co_return HttpResponse{.error = "The network is not reachable"};
}

}  // namespace

Task<HttpResponse> Transfer(HttpRequest request) {
    const Device& device = Engine::Current().device;
    if (device.network == NetworkReachability::NotReachable) return Unreachable();
    return device.Get<HttpClient>().Send(std::move(request));
}

}  // namespace quor
