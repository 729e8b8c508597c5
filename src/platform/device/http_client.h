#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/task.h"

namespace quor {

struct HttpRequest {
    // In place of any header of that name.
    void SetHeader(std::string name, std::string value);

    std::string url;  // http or https
    std::string method = "GET";
    // "Authorization" does not follow a redirect to another host.
    std::vector<std::pair<std::string, std::string>> headers;
    std::optional<std::string> body;

    // When given, the answer's body goes into this file and not into memory. The file is there
    // only after a success.
    std::string outputFile;
    // When given, it is kept at the share of the answer that has arrived, from 0 to 1.
    std::shared_ptr<std::atomic<float>> progress;
};

struct HttpResponse {
    bool Failed() const { return !error.empty(); }

    std::string body;  // also that of an error status; empty when the transfer broke off
    // Why there is no complete answer with a success status. It never holds any part of the request.
    std::string error;
};

// Main thread only; the transfers themselves run beside it.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    // Always ends: a connection that cannot be made or that stalls is a failed response. The task
    // throws Error only when the output file cannot be written. Cancelling it stops the transfer.
    virtual Task<HttpResponse> Send(HttpRequest request) = 0;
};

}  // namespace quor
