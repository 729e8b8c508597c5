#pragma once

#include <cstdlib>

namespace quor::test {

// The software renderer draws each pass as a scene of commands, and keeps every picture that a
// scene used until that scene is used again. With drawing threads, a pass takes the first scene
// that the threads are done with, so which scenes serve a frame, and how long a deleted texture's
// pixels outlive it, depends on the threads' timing: a loaded machine kept Aurora's 10 MB for
// frames, or until the context went. Drawn on the calling thread, every pass finishes before the
// next begins, which then always takes the first scene and lets go of what the last one used.
// So what a test counts of the process's memory is the app's own, on every run. The display is
// opened once a process, which reads this setting only then; hence a program calls this as it
// starts, before anything draws.
inline void DrawOnTheCallingThread() {
    setenv("LP_NUM_THREADS", "0", 1);
}

}  // namespace quor::test
