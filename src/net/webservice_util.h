#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <utility>

#include "model/base_request.h"
#include "model/responses.h"
#include "platform/core/task.h"
#include "platform/device/http_client.h"
#include "util/json/json_serializer.h"

namespace quor {

// The client of one CMS host. Main thread only. A request under way needs neither the client nor
// its record any more.
class WebserviceUtil {
public:
    explicit WebserviceUtil(std::string host) : _host(std::move(host)) {}

    const std::string& Host() const { return _host; }

    // From now on every request carries the token, and none is cached.
    void SetAuthenticationData(std::string authToken, std::string refreshToken);
    void ClearAuthenticationData() { SetAuthenticationData({}, {}); }

    //     const auto response = co_await client.SendRequest(GetLegalRequest(projectId, apiKey));
    //     if (Succeeded(response)) ...
    // A failure is logged, never thrown. It yields the last answer to the same GET if there is
    // one, else the server's error envelope, else nothing.
    template <class T>
    Task<std::optional<T>> SendRequest(const GenericRequest<T>& request) const {
        return Decode<T>(Send(request));
    }

    HttpRequest CreateRequest(const BaseRequest& request) const;
    static void AddJSONHeader(HttpRequest& request);
    static void AddAuthentification(HttpRequest& request, const std::string& token);

private:
    struct Answer {
        // Makes the body the offline copy, if it is a fresh answer to a request that is cached.
        void Cache() const;

        HttpResponse response;
        std::string cacheFile;
    };

    Task<Answer> Send(const BaseRequest& request) const;

    template <class T>
    static Task<std::optional<T>> Decode(Task<Answer> sending) {
        const Answer answer = co_await sending;
        const HttpResponse& http = answer.response;
        std::optional<T> decoded;
        if (!http.Failed() || !http.body.empty()) decoded = FromJson<std::optional<T>>(http.body);
        if (!http.Failed()) {
            // Garbage, such as a hotspot's login page, must not take the place of a good copy.
            if (decoded) answer.Cache();
        } else if (decoded) {
            decoded->success = false;
        } else if constexpr (std::same_as<T, BaseResponse>) {
            decoded = BaseResponse::GenericErrorResponse(http.error);
        }
        co_return decoded;
    }

    std::string _host;
    std::string _authToken;
    std::string _refreshToken;
};

template <class T>
bool Succeeded(const std::optional<T>& response) {
    return response && response->success;
}

}  // namespace quor
