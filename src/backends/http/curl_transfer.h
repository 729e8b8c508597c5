#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include <curl/curl.h>

#include "backends/http/curl_http_client.h"
#include "platform/core/completion.h"

namespace quor {

// Why the request must not be sent, if so.
std::optional<std::string> FaultOf(const HttpRequest& request);

// One request as a libcurl handle. It is made on the main thread and then belongs to the client's.
class CurlTransfer {
public:
    CurlTransfer(HttpRequest request, const HttpLimits& limits, Completion<HttpResponse> completion);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* Handle() const { return handle.get(); }
    bool IsAbandoned() const { return completion.IsAbandoned(); }
    // Hands the outcome to whoever waits for it.
    void Finish(CURLcode result);

private:
    static std::size_t OnData(char* data, std::size_t, std::size_t size, void* self);
    bool Receive(std::string_view data);
    bool WriteToFile(std::string_view data);
    long Status() const;

    HttpRequest request;
    std::size_t bodyLimit;
    Completion<HttpResponse> completion;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<std::FILE, decltype(&std::fclose)> file{nullptr, std::fclose};
    int fileError = 0;
    std::string body;
};

}  // namespace quor
