/*
 * Binds a loopback port, runs the library's accept loop on a thread of its own and hands GET,
 * POST, PUT and DELETE requests to one handler. The outcome goes to Send, which lets the library
 * fetch the body in pieces, so that a callback can delay or break it in the middle. The
 * constructor returns once the server is running; the destructor waits for its thread.
 */
#include "demo_cms/http_listener.h"

#include <httplib.h>

#include "platform/core/errors.h"

namespace quor::demo_cms {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
// Each open connection takes one.
constexpr std::size_t kThreads = 16;

void Send(HttpListener::Outcome outcome, httplib::Response& response) {
    const Reply& reply = outcome.reply;
    response.status = reply.status;
    if (!reply.location.empty()) response.set_header("Location", reply.location);
    // No provider is set for an empty body, so its atHalfTime is not called.
    if (reply.body->empty()) return;
    // The library calls this after Send has returned, so it keeps its own copy of the outcome; the
    // copies share the body's bytes.
    response.set_content_provider(reply.body->size(), reply.contentType,
                                  [outcome](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                      const std::string& body = *outcome.reply.body;
                                      const std::size_t half = body.size() / 2;
                                      // Ends the first part exactly at the middle, so that a later
                                      // call starts there. Of 10 bytes 5 go out, then the call at
                                      // offset 5 asks atHalfTime about the rest.
                                      if (outcome.atHalfTime && offset < half)
                                          length = std::min(length, half - offset);
                                      if (outcome.atHalfTime && offset == half && !outcome.atHalfTime())
                                          return false;
                                      // A single call writes at most 4 MiB.
                                      return sink.write(body.data() + offset,
                                                        std::min<std::size_t>(length, 4 << 20));
                                  });
}

}  // namespace

HttpListener::HttpListener(int wantedPort, Handler handler)
    : server(std::make_unique<httplib::Server>()), port(wantedPort) {
    const httplib::Server::Handler answer = [handler](const httplib::Request& request,
                                                      httplib::Response& response) {
        Send(handler({request.method, request.target, request.get_header_value("Content-Type"),
                      request.get_header_value("Authorization"), request.body, request.remote_port}),
             response);
    };
    // Matches line breaks as well, which "." would not.
    const std::string anyPath = R"([\s\S]*)";
    server->Get(anyPath, answer).Post(anyPath, answer).Put(anyPath, answer).Delete(anyPath, answer);
    server->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    // An idle connection closes after a second, which keeps the wait in the destructor short.
    server->set_tcp_nodelay(true).set_keep_alive_max_count(1000).set_keep_alive_timeout(1).set_write_timeout(
        60);

    // By default a second server could share the port.
    const auto listening = std::make_shared<int>(-1);
    // Called while binding. It takes the place of the library's own options and notes the socket
    // for the `listen` call below.
    server->set_socket_options([listening](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        *listening = socket;
    });
    if (port == 0) port = server->bind_to_any_port(kLoopback);
    // For port 0 the socket is bound already, and a negative port means that this failed.
    if (port < 0 || (wantedPort != 0 && !server->bind_to_port(kLoopback, port)))
        throw Error("Cannot listen on port " + std::to_string(wantedPort) + ": is it taken?");
    listen(*listening, SOMAXCONN);  // the library lets only five connections queue

    thread = std::jthread([this] { server->listen_after_bind(); });
    while (!server->is_running()) std::this_thread::yield();  // until then it could not be stopped
}

HttpListener::~HttpListener() {
    // Ends the loop in `thread`, which is declared last and therefore joined before the server is
    // freed.
    server->stop();
}

}  // namespace quor::demo_cms
