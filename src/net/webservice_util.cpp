/*
 * Builds HTTP requests from request records, sends them, and falls back on a file from an earlier
 * reply when a GET without a token fails. Send gathers all it needs before its one wait and
 * returns an Answer, which names a cache file only if it is a fresh reply that may be stored.
 * Decode reads the body first and calls Cache only after that worked.
 */
#include "net/webservice_util.h"

#include <filesystem>

#include "net/log_masking.h"
#include "net/transfer.h"
#include "platform/core/files.h"
#include "platform/engine/engine.h"
#include "util/md5_tools.h"

namespace quor {
namespace {

// The whole URL is hashed, host and query included, so requests that differ in one parameter keep
// separate copies.
std::string CacheFileOf(const std::string& url) {
    return Engine::Current().device.persistentDataPath + "/cachedRequests/" + MD5Tools::CalculateMD5Hash(url);
}

}  // namespace

void WebserviceUtil::SetAuthenticationData(std::string authToken, std::string refreshToken) {
    _authToken = std::move(authToken);
    _refreshToken = std::move(refreshToken);
}

HttpRequest WebserviceUtil::CreateRequest(const BaseRequest& request) const {
    HttpRequest http{.url = _host + request.Route(), .method = request.Method()};
    if (http.method == "POST") http.body = request.PostData();
    AddJSONHeader(http);
    for (const auto& [name, value] : request.AdditionalHeaders()) http.SetHeader(name, value);
    return http;
}

void WebserviceUtil::AddJSONHeader(HttpRequest& request) {
    request.SetHeader("Content-Type", "application/json");
}

void WebserviceUtil::AddAuthentification(HttpRequest& request, const std::string& token) {
    request.SetHeader("Authorization", "Bearer " + token);
}

Task<WebserviceUtil::Answer> WebserviceUtil::Send(const BaseRequest& request) const {
    // Neither the client nor the request is used after the wait.
    HttpRequest http = CreateRequest(request);
    if (!_authToken.empty()) AddAuthentification(http, _authToken);
    // An empty name turns off both the reading and the writing of the cache, as for a POST or
    // while a token is set.
    const std::string cacheFile = http.method == "GET" && _authToken.empty() ? CacheFileOf(http.url) : "";
    // `http` is moved into Transfer below, so what the log needs of it is copied out first.
    const std::string url = MaskApiKey(http.url);
    const std::string route = MaskApiKey(request.Route());
    std::vector<std::string> secrets = request.Secrets();
    secrets.insert(secrets.end(), {ApiKeyOf(http.url), _authToken, _refreshToken});

    LogInfo("Request {}", url);
    HttpResponse response = co_await Transfer(std::move(http));
    if (!response.Failed()) co_return Answer{std::move(response), cacheFile};

    // The Answer made here names no cache file, so Cache will not write the old copy back.
    if (auto cached = cacheFile.empty() ? std::nullopt : ReadFile(cacheFile)) {
        LogWarning("Loading request from file cache: <color=white>{}</color>", url);
        co_return Answer{{.body = std::move(*cached)}};
    }
    LogError("<color=red>Request: </color><color=white>{}</color><color=red> failed : </color>\n{}{}", route,
             MaskSecrets(response.body, secrets), response.error);
    co_return Answer{std::move(response)};
}

void WebserviceUtil::Answer::Cache() const {
    if (cacheFile.empty()) return;
    // The answer is good even when the disk is full.
    LogErrorsOf([&] {
        std::filesystem::create_directories(std::filesystem::path(cacheFile).parent_path());
        WriteFileAtomically(cacheFile, response.body);
    });
}

}  // namespace quor
