#include "platform/widgets/layout_queue.h"

#include "platform/engine/engine.h"
#include "platform/engine/scene.h"

namespace quor {
namespace {

// A height that decides a width takes a second round; rules that never agree must not hang the frame.
constexpr int kMostRounds = 4;

}  // namespace

LayoutQueue::LayoutQueue() : handler(Engine::Current().afterUpdate.Add([this] { Run(); })) {}

LayoutQueue::~LayoutQueue() {
    Engine::Current().afterUpdate.Remove(handler);
}

void LayoutQueue::Add(RectTransform& top) {
    if (!std::exchange(top.queued, true)) tops.emplace_back(top);
}

void LayoutQueue::Run() {
    for (int round = 0; round < kMostRounds && !tops.empty(); ++round) {
        for (const auto& top : std::exchange(tops, {})) {
            if (!top) continue;
            top->queued = false;
            if (top->ParentRect()) continue;
            top->Arrange(kHorizontal);
            top->Arrange(kVertical);
        }
    }
}

void UpdateLayout(Scene& scene) {
    scene.Shared<LayoutQueue>().Run();
}

}  // namespace quor
