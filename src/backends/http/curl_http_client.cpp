/*
 * Runs HTTP transfers on one background thread that drives a libcurl multi handle. Send checks the
 * request, wraps it in a CurlTransfer and leaves it in the arrivals, the one list that the callers
 * and the thread share under the mutex. The thread moves arrivals into the running map, lets
 * libcurl work and finishes what is done or abandoned. On shutdown it finishes the rest as
 * aborted, so that those who wait get an answer.
 */
#include "backends/http/curl_http_client.h"

#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "backends/http/curl_transfer.h"
#include "platform/core/errors.h"

namespace quor {

// The thread, and the transfers that it runs.
class CurlHttpClient::Runner {
public:
    Runner() {
        if (!multi) throw Error("Could not start libcurl");
        // A list may ask for all its thumbnails at once; the rest wait their turn.
        curl_multi_setopt(multi.get(), CURLMOPT_MAX_HOST_CONNECTIONS, 6L);
        thread = std::jthread([this](std::stop_token stop) { Run(stop); });
    }

    // Only asks for the end and cuts the wait short; the join comes with the destruction of the
    // thread member.
    ~Runner() {
        thread.request_stop();
        curl_multi_wakeup(multi.get());
    }

    // Any thread.
    void Add(std::unique_ptr<CurlTransfer> transfer) {
        const std::lock_guard lock(mutex);
        arrivals.push_back(std::move(transfer));
        curl_multi_wakeup(multi.get());
    }

private:
    void Run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            StartArrivals();
            int count = 0;
            curl_multi_perform(multi.get(), &count);
            while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count))
                if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
            StopAbandoned();
            // An abandoned transfer sends no signal, so while any run, the loop looks again at
            // least every 100 ms. When idle it can sleep long, as Add and the destructor wake it;
            // a wakeup that comes before the poll makes that poll return at once.
            curl_multi_poll(multi.get(), nullptr, 0, running.empty() ? 60'000 : 100, nullptr);
        }
        // Picks up what was added since the last round, which would otherwise never complete.
        StartArrivals();
        while (!running.empty()) Finish(running.begin()->first, CURLE_ABORTED_BY_CALLBACK);
    }

    void StartArrivals() {
        const std::lock_guard lock(mutex);
        for (auto& transfer : std::exchange(arrivals, {})) {
            CURL* const handle = transfer->Handle();
            running[handle] = std::move(transfer);
            if (curl_multi_add_handle(multi.get(), handle) != CURLM_OK) Finish(handle, CURLE_FAILED_INIT);
        }
    }

    void StopAbandoned() {
        for (auto next = running.begin(); next != running.end();) {
            // Finish takes the entry out of the map, so the iterator has to move on first.
            const auto current = next++;
            if (current->second->IsAbandoned()) Finish(current->first, CURLE_ABORTED_BY_CALLBACK);
        }
    }

    void Finish(CURL* handle, CURLcode result) {
        // The handle must leave the multi handle before it is cleaned up. That happens at the end
        // of the next statement, when the extracted entry dies with its transfer.
        curl_multi_remove_handle(multi.get(), handle);
        running.extract(handle).mapped()->Finish(result);
    }

    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::map<CURL*, std::unique_ptr<CurlTransfer>> running;
    std::mutex mutex;
    std::vector<std::unique_ptr<CurlTransfer>> arrivals;
    // Declared last and so destroyed first: the thread is joined while the members that it uses
    // still exist.
    std::jthread thread;
};

CurlHttpClient::CurlHttpClient(HttpLimits limits) : limits(limits) {
    // Runs once in the process; a failure is remembered and thrown again for each later client.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK) throw Error(curl_easy_strerror(started));
    runner = std::make_unique<Runner>();
}

CurlHttpClient::~CurlHttpClient() = default;

Task<HttpResponse> CurlHttpClient::Send(HttpRequest request) {
    const Completion<HttpResponse> completion;
    if (const auto fault = FaultOf(request)) {
        completion.Complete(HttpResponse{.error = *fault});
    } else {
        runner->Add(std::make_unique<CurlTransfer>(std::move(request), limits, completion));
    }
    return completion.Wait();
}

}  // namespace quor
