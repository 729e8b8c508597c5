#pragma once

#include "backends/gl/gl_context.h"

namespace quor {

// A context that needs no display. It is made at first use, so a run that never draws pays nothing.
class OffscreenContext final : public GlContext {
public:
    OffscreenContext() = default;
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext() override;

    void MakeCurrent() override;
    bool HasWindow() const override { return false; }

private:
    void* context = nullptr;
};

}  // namespace quor
