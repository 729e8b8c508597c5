#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/project_config.h"
#include "demo_cms/exchange.h"

namespace quor {

// A CMS for development: serves a project folder (docs/demo-cms.md) on loopback, from threads of
// its own, for as long as it lives. Any thread may call it. Ending it takes up to a second while
// a client still holds a connection, so let it outlive the client.
class DemoCms {
public:
    static constexpr int kDefaultPort = 8473;

    // No folder gives a project without content, port 0 a free port. Throws Error when the folder
    // is faulty or the port taken.
    explicit DemoCms(const std::string& folder = {}, int port = 0);
    ~DemoCms();

    // "http://127.0.0.1:PORT"
    const std::string& Url() const;
    // What the app needs to reach the project; `Config().Save(path)` makes a "demoConfig.cry".
    ProjectConfig Config() const;
    static ProjectConfig ConfigOf(const std::string& folder, int port);
    // From now on connections are refused.
    void Stop();

    // Change the project, in memory only: `Put("entries/fox.json", ...)`, `Put("files/fox.glb", ...)`.
    // While it is faulty, every request is answered with status 500 and the reason.
    void Put(const std::string& path, std::string bytes);
    void Remove(const std::string& path);

    // Faults, until Heal, for every request whose path and query contain `part`; the latest wins.
    void Fail(std::string part, int status = 500);
    void Answer(std::string part, std::string body, int status = 200);
    void Redirect(std::string part, std::string url);
    // Both send half of the body. Cut then closes the connection; Stall sends the rest after Heal.
    void Cut(std::string part);
    void Stall(std::string part);
    void Heal();

    // The requests so far whose path and query contain `part`.
    std::vector<demo_cms::Request> Requests(std::string_view part = {}) const;

private:
    class Server;

    std::unique_ptr<Server> server;
};

}  // namespace quor
