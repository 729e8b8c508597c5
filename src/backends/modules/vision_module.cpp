/*
 * Gives the app a record that makes OpenCV vision back ends, through the vision module's exported
 * entry.
 */
#include "backends/modules/module_entries.h"
#include "backends/vision/opencv_vision.h"

namespace quor::modules {
namespace {

const Vision kVision{
    .makeVision = []() -> std::unique_ptr<quor::Vision> { return std::make_unique<OpenCvVision>(); },
};

}  // namespace
}  // namespace quor::modules

QUOR_MODULE_ENTRY(quor::modules::kVision)
