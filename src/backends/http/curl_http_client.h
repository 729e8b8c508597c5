#pragma once

#include <chrono>
#include <cstddef>
#include <memory>

#include "platform/device/http_client.h"

namespace quor {

struct HttpLimits {
    std::chrono::seconds connect{30};
    std::chrono::seconds stall{60};     // without a byte from the server
    std::size_t bodyBytes = 512 << 20;  // of an answer that is held in memory
};

// HTTP through libcurl, on one thread of its own, which keeps connections open for reuse.
class CurlHttpClient final : public HttpClient {
public:
    explicit CurlHttpClient(HttpLimits limits = {});
    // Ends the transfers under way as failed.
    ~CurlHttpClient() override;

    Task<HttpResponse> Send(HttpRequest request) override;

private:
    class Runner;

    HttpLimits limits;
    std::unique_ptr<Runner> runner;
};

}  // namespace quor
