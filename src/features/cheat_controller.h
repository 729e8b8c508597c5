#pragma once

#include "platform/engine/component.h"

namespace quor {

class HelloARCore;
class QuorClientHandler;

// The hidden unlock: a run of `count1` taps on one object and of `count2` on another, in either
// order, marks every entry of the project as scanned.
class CheatController final : public Component {
public:
    void Init(HelloARCore& helloARCore);

    Handle<GameObject> button1, button2;  // they get a Button when they have none
    int count1 = 0, count2 = 0;           // 0 or less is never reached

private:
    struct Run {
        int taps = 0;
        bool armed = false;  // stays so until the unlock
    };

    void Button1Clicked() { Tapped(first, count1, second); }
    void Button2Clicked() { Tapped(second, count2, first); }
    void Tapped(Run& run, int count, Run& other);
    void OpenSesame();

    Handle<QuorClientHandler> quorClientHandler;
    Run first, second;
};

}  // namespace quor
