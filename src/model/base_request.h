#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace quor {

// One operation of the CMS, to be sent by WebserviceUtil. Only a POST carries a body.
class BaseRequest {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    virtual ~BaseRequest() = default;

    // Path and query, to be appended to the host.
    const std::string& Route() const { return route; }
    const std::string& Method() const { return method; }
    const Headers& AdditionalHeaders() const { return additionalHeaders; }
    // The members as JSON, tagged with the request's name. It is logged without its passwords.
    virtual std::string PostData() const;
    // The values of the body that no log may show.
    std::vector<std::string> Secrets() const;

protected:
    using Value = std::variant<std::string, int>;

    BaseRequest(std::string method, std::string route, std::string name)
        : method(std::move(method)), route(std::move(route)), name(std::move(name)) {}

    // Adds a member to the body.
    void Add(std::string key, Value value) { members.emplace_back(std::move(key), std::move(value)); }

    Headers additionalHeaders;

private:
    std::string Body(bool maskSecrets) const;

    std::string method;
    std::string route;
    std::string name;
    std::vector<std::pair<std::string, Value>> members;
};

// A request that the CMS answers with a T.
template <class T>
class GenericRequest : public BaseRequest {
public:
    using Response = T;

protected:
    GenericRequest(std::string method, std::string route, std::string name = {})
        : BaseRequest(std::move(method), std::move(route), std::move(name)) {}
};

}  // namespace quor
