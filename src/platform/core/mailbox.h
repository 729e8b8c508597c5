#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace quor {

// Carries calls from any thread to the main thread, where they run once a frame, in order.
class Mailbox {
public:
    // Any thread. After Close the call is dropped.
    void Post(std::function<void()> call);

    // Main thread.
    void Deliver();
    void WaitForMail(double seconds);
    void Close();

    // How many answers from other threads the main thread is waiting for.
    int expected = 0;

private:
    std::vector<std::function<void()>> TakeAll();

    std::mutex mutex;
    std::condition_variable posted;
    std::vector<std::function<void()>> calls;
    bool closed = false;
};

}  // namespace quor
