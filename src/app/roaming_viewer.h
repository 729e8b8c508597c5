#pragma once

#include "platform/engine/forward.h"

namespace quor {

class Roamview;
class RoamviewCamController;
class Turntable;

struct RoamingViewer {
    Roamview& roamview;
    RoamviewCamController& camera;  // switched off
    Turntable& turntable;           // switched off until its Init
};

RoamingViewer BuildRoamingViewer(Scene& scene);

}  // namespace quor
