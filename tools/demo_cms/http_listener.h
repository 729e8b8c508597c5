#pragma once

#include <functional>
#include <memory>
#include <thread>

#include "demo_cms/exchange.h"

namespace httplib {
class Server;
}

namespace quor::demo_cms {

// Speaks HTTP on a loopback port until it is destroyed.
class HttpListener {
public:
    struct Outcome {
        Reply reply;
        // When given, it is called after half of the body; false breaks the connection.
        std::function<bool()> atHalfTime;
    };
    // Called on several threads at once.
    using Handler = std::function<Outcome(const Request&)>;

    // Port 0 picks a free one. Throws Error when the port is taken.
    HttpListener(int port, Handler handler);
    ~HttpListener();

    int Port() const { return port; }

private:
    std::unique_ptr<httplib::Server> server;
    int port;
    std::jthread thread;
};

}  // namespace quor::demo_cms
