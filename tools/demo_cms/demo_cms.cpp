/*
 * Serves a project folder over HTTP on loopback and can spoil chosen answers on purpose. A request
 * comes from a listener thread to Handle, which records it, looks for a matching fault and, unless
 * that brings its own reply, has ReplyTo make the true one from the accounts and the catalogue.
 * The public methods change the same Server state under the same mutex. Put and Remove touch only
 * the folder; ReplyTo compares revisions and rebuilds the catalogue when a request needs it.
 * Stalled answers wait until Heal or Stop wakes them.
 */
#include "demo_cms/demo_cms.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>

#include "demo_cms/accounts.h"
#include "demo_cms/content_routes.h"
#include "demo_cms/http_listener.h"
#include "platform/core/errors.h"

namespace quor {
namespace {

using namespace demo_cms;

struct Fault {
    std::string part;
    std::optional<Reply> reply;  // in place of the true one
    // Runs on a listener thread after Handle has released the mutex. An empty one sends the body
    // unbroken.
    std::function<bool()> atHalfTime;
};

std::string UrlOf(int port) {
    return "http://127.0.0.1:" + std::to_string(port);
}

ProjectConfig ConfigFor(const ContentFolder& folder, const std::string& url) {
    const ProjectSettings project(folder);
    return {url, project.id, project.apiKey, project.recognitionKey, project.recognitionSecret};
}

}  // namespace

class DemoCms::Server {
public:
    Server(const std::string& path, int port) : folder(path), catalogue(std::in_place, folder) {
        // Started in the body, when all members exist, because a request can arrive before emplace
        // returns.
        listener.emplace(port, [this](const Request& request) { return Handle(request); });
        url = UrlOf(listener->Port());
    }

    void AddFault(Fault fault) {
        const std::lock_guard lock(mutex);
        // At the front, because Handle takes the first match.
        faults.insert(faults.begin(), std::move(fault));
    }

    // False when the CMS stops instead.
    bool WaitForHealing(int since) {
        std::unique_lock lock(mutex);
        // Compares counts instead of looking at the faults, so a fault added after Heal does not
        // hold back an answer that Heal released.
        changed.wait(lock, [&] { return stopping || healings > since; });
        return !stopping;
    }

    std::mutex mutex;
    std::condition_variable changed;
    ContentFolder folder;
    std::vector<Fault> faults;
    std::vector<Request> requests;
    std::atomic<int> healings = 0;
    bool stopping = false;
    std::string url;
    std::optional<HttpListener> listener;

private:
    HttpListener::Outcome Handle(const Request& request) {
        // Held while the reply is made, so requests are handled one at a time, but not while the
        // body is sent: a stalled answer would otherwise keep Heal and Stop from the mutex.
        const std::lock_guard lock(mutex);
        requests.push_back(request);
        const auto fault = std::ranges::find_if(faults, [&](const Fault& candidate) {
            return request.target.find(candidate.part) != std::string::npos;
        });
        if (fault == faults.end()) return {ReplyTo(request)};
        return {fault->reply ? *fault->reply : ReplyTo(request), fault->atHalfTime};
    }

    Reply ReplyTo(const Request& request) {
        try {
            // A failed emplace leaves the optional empty, so the next request tries again even if
            // the revision is the same.
            if (!catalogue || catalogue->revision != folder.Revision()) catalogue.emplace(folder);
        } catch (const Error& error) {
            return Reply::Failure(500, error.what());
        }
        // Accounts get the first say whatever the method is; the check for GET applies to what
        // they leave.
        if (auto reply = accounts.Answer(catalogue->project, request)) return *reply;
        if (request.method != "GET") return Reply::Failure(405, "The demo project cannot be changed");
        return AnswerContentRequest(*catalogue, Target(request.target));
    }

    std::optional<Catalogue> catalogue;
    Accounts accounts;
};

DemoCms::DemoCms(const std::string& folder, int port) : server(std::make_unique<Server>(folder, port)) {}

DemoCms::~DemoCms() {
    Stop();
}

const std::string& DemoCms::Url() const {
    return server->url;
}

ProjectConfig DemoCms::Config() const {
    const std::lock_guard lock(server->mutex);
    // Url takes no lock, and must not: the mutex is held here and is not recursive.
    return ConfigFor(server->folder, Url());
}

ProjectConfig DemoCms::ConfigOf(const std::string& folder, int port) {
    return ConfigFor(ContentFolder(folder), UrlOf(port));
}

void DemoCms::Stop() {
    {
        const std::lock_guard lock(server->mutex);
        // Set under the mutex, so that a waiter cannot miss it between its check and its sleep.
        server->stopping = true;
    }
    server->changed.notify_all();
    // Without the mutex, which running handlers need to finish, and after the wake-up, or the
    // listener would wait for a stalled answer. A second Stop finds it empty and does nothing.
    server->listener.reset();
}

void DemoCms::Put(const std::string& path, std::string bytes) {
    const std::lock_guard lock(server->mutex);
    server->folder.Put(path, std::move(bytes));
}

void DemoCms::Remove(const std::string& path) {
    const std::lock_guard lock(server->mutex);
    server->folder.Remove(path);
}

void DemoCms::Fail(std::string part, int status) {
    server->AddFault({std::move(part), Reply::Failure(status, "Failing on purpose")});
}

void DemoCms::Answer(std::string part, std::string body, int status) {
    server->AddFault({std::move(part), Reply::Text(status, std::move(body))});
}

void DemoCms::Redirect(std::string part, std::string url) {
    Reply reply = Reply::Text(302, "");
    reply.location = std::move(url);
    server->AddFault({std::move(part), std::move(reply)});
}

void DemoCms::Cut(std::string part) {
    server->AddFault({.part = std::move(part), .atHalfTime = [] { return false; }});
}

void DemoCms::Stall(std::string part) {
    // The count is taken when the fault is made, so the next Heal releases the answers that it
    // holds.
    const auto wait = [&owner = *server, since = server->healings.load()] {
        return owner.WaitForHealing(since);
    };
    server->AddFault({.part = std::move(part), .atHalfTime = wait});
}

void DemoCms::Heal() {
    const std::lock_guard lock(server->mutex);
    server->faults.clear();
    ++server->healings;
    server->changed.notify_all();
}

std::vector<Request> DemoCms::Requests(std::string_view part) const {
    const std::lock_guard lock(server->mutex);
    std::vector<Request> found;
    for (const Request& request : server->requests)
        if (request.target.find(part) != std::string::npos) found.push_back(request);
    return found;
}

}  // namespace quor
