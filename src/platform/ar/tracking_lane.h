#pragma once

#include <optional>

#include "platform/ar/job_queue.h"
#include "platform/core/log.h"
#include "platform/device/camera_source.h"

namespace quor {

// Runs one tracker over the camera's frames on a thread of its own, and keeps what it last saw.
// Frames that arrive while the tracker is busy are passed over.
template <class Sighting>
class TrackingLane {
public:
    // A few frames without a sighting do not count as a loss.
    static constexpr double kGraceSeconds = 0.4;

    // `makeJob` gives the work for `frame`, which returns an optional Sighting and owns all it uses.
    template <class MakeJob>
    void Step(const CameraFrame& frame, bool lockstep, const MakeJob& makeJob) {
        Collect(false);
        if (job.valid() || !frame || (given && frame.time == given.time)) return;
        given = frame;
        job = worker.Submit(makeJob());
        Collect(lockstep);
    }

    // Forgets the sighting, and the job under way.
    void Reset() {
        job = {};
        given = seenIn = {};
        current.reset();
    }

    const std::optional<Sighting>& Current() const { return current; }
    // The frame that the sighting was made in; empty when a later frame gave none.
    const CameraFrame& SeenIn() const { return seenIn; }

private:
    void Collect(bool wait) {
        if (!IsReady(job, wait)) return;
        std::optional<Sighting> seen;
        LogErrorsOf([&] { seen = job.get(); });
        seenIn = seen ? given : CameraFrame{};
        if (seen) lastSeen = given.time;
        if (seen || given.time - lastSeen > kGraceSeconds) current = std::move(seen);
    }

    JobQueue worker{1};
    std::future<std::optional<Sighting>> job;
    CameraFrame given;
    CameraFrame seenIn;
    std::optional<Sighting> current;
    double lastSeen = 0;
};

}  // namespace quor
