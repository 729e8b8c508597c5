/*
 * Carries one HTTP request through libcurl, from its options to the response. The constructor sets
 * up the handle; libcurl then calls OnData for each piece of the body, and Receive adds it to the
 * output file or to memory. Finish is called once at the end, after which body and file are given
 * up. What goes wrong in a callback is only noted there, in fileError or by a refused write, and
 * Finish turns it into the outcome.
 */
#include "backends/http/curl_transfer.h"

#include <cerrno>
#include <system_error>

#include <fmt/core.h>

#include "platform/core/errors.h"
#include "platform/core/text.h"

namespace quor {
namespace {

bool IsSuccess(long status) {
    return status >= 200 && status < 300;
}

// libcurl's own way to say "no proxy for these" replaces the user's list, so it is used only here.
bool IsLoopback(std::string_view url) {
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

}  // namespace

std::optional<std::string> FaultOf(const HttpRequest& request) {
    // The length is given because the text holds a zero character, at which a plain literal would
    // end.
    constexpr std::string_view kBreaks("\r\n\0", 3);
    const std::string url = ToLower(request.url);
    if (!url.starts_with("http://") && !url.starts_with("https://"))
        return "The host is neither http nor https";
    if (url.find_first_of(kBreaks) != url.npos) return "The URL holds a control character";
    // A line break would end the header early and turn the rest of its value into a header of its
    // own.
    for (const auto& [name, value] : request.headers)
        if ((name + value).find_first_of(kBreaks) != name.npos) return "A header holds a control character";
    return std::nullopt;
}

CurlTransfer::CurlTransfer(HttpRequest sent, const HttpLimits& limits, Completion<HttpResponse> completion)
    : request(std::move(sent)), bodyLimit(limits.bodyBytes), completion(std::move(completion)) {
    if (!handle) throw Error("Could not start a transfer");
    // curl_easy_setopt takes variable arguments and cannot convert them, so a number must already
    // have the type that the option expects: hence the L suffixes and the casts.
    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(handle.get(), option, value); };

    set(CURLOPT_URL, request.url.c_str());
    // libcurl keeps a pointer to the body and does not copy it. It points into the request member,
    // which lives as long as the handle and must not change its body meanwhile.
    if (request.body) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
        set(CURLOPT_POSTFIELDS, request.body->data());
    }
    // libcurl sends POST with a body and GET without one by itself; only other combinations, such
    // as PUT, need the name set.
    if (request.method != (request.body ? "POST" : "GET")) set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
    // Without it, a server may wait for a body.
    if (request.method == "PUT" && !request.body) request.SetHeader("Content-Length", "0");
    for (const auto& [name, value] : request.headers)
        headers.reset(curl_slist_append(headers.release(), fmt::format("{}: {}", name, value).c_str()));
    set(CURLOPT_HTTPHEADER, headers.get());

    // Certificates are checked, and "Authorization" stays with the first host, by default.
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, 10L);
    if (IsLoopback(request.url)) set(CURLOPT_NOPROXY, "127.0.0.1,localhost");

    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits.connect.count()));
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.stall.count()));
    if (!request.outputFile.empty()) set(CURLOPT_BUFFERSIZE, 512L * 1024);
    set(CURLOPT_WRITEFUNCTION, &OnData);
    set(CURLOPT_WRITEDATA, this);
}

// A return value other than the size makes libcurl stop with CURLE_WRITE_ERROR, which Finish then
// explains.
std::size_t CurlTransfer::OnData(char* data, std::size_t, std::size_t size, void* self) {
    return static_cast<CurlTransfer*>(self)->Receive({data, size}) ? size : CURL_WRITEFUNC_ERROR;
}

bool CurlTransfer::Receive(std::string_view data) {
    if (request.progress) {
        curl_off_t arrived = 0;
        curl_off_t total = 0;
        curl_easy_getinfo(handle.get(), CURLINFO_SIZE_DOWNLOAD_T, &arrived);
        curl_easy_getinfo(handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // The total is -1 when the server names no length, and the progress then stays where it
        // was.
        if (total > 0)
            *request.progress = std::min(1.0f, static_cast<float>(arrived) / static_cast<float>(total));
    }
    // Only the body of a success goes to the file. An error page is kept in memory, under the
    // limit, even when a file was asked for.
    if (!request.outputFile.empty() && IsSuccess(Status())) return WriteToFile(data);
    // Refuses the piece that would pass the limit, without a fileError; with a limit of 10 and 8
    // bytes held, a piece of 3 ends the transfer.
    if (body.size() + data.size() > bodyLimit) return false;
    body += data;
    return true;
}

bool CurlTransfer::WriteToFile(std::string_view data) {
    // Opened with the first piece, and closed on exec through the "e" so that child processes do
    // not inherit it.
    if (!file) file.reset(std::fopen(request.outputFile.c_str(), "wbe"));
    if (file && std::fwrite(data.data(), 1, data.size(), file.get()) == data.size()) return true;
    fileError = errno;
    return false;
}

long CurlTransfer::Status() const {
    long status = 0;
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
    return status;
}

void CurlTransfer::Finish(CURLcode result) {
    HttpResponse response;
    // A refused write has two causes. Without a fileError it was the size limit, and the error
    // text says so instead of blaming a write.
    if (result != CURLE_OK) {
        // The fixed texts only: the detailed ones may quote the URL, and so the API key.
        const bool tooLarge = result == CURLE_WRITE_ERROR && !fileError;
        response.error = curl_easy_strerror(tooLarge ? CURLE_FILESIZE_EXCEEDED : result);
    } else {
        response.body = std::move(body);
        if (!IsSuccess(Status())) response.error = fmt::format("HTTP status {}", Status());
    }

    if (!request.outputFile.empty()) {
        if (!response.Failed()) WriteToFile("");  // an empty answer is a file too
        // Buffered data may reach the disk only now, so a full disk can show up here first. The
        // pointer is released beforehand, as a file must not be closed twice, even after a
        // failure.
        if (file && std::fclose(file.release()) != 0) fileError = errno;
        // Comes after the close, so that its failure counts too and no partial file is left
        // behind.
        if (response.Failed() || fileError || IsAbandoned()) std::remove(request.outputFile.c_str());
    }
    // A local file error reaches the waiting caller as an exception, whereas a network or HTTP
    // failure arrives as a response with its error set.
    if (fileError) {
        const std::string reason = std::generic_category().message(fileError);
        completion.Fail(
            std::make_exception_ptr(Error("Could not write file " + request.outputFile + ": " + reason)));
    } else {
        completion.Complete(std::move(response));
    }
}

}  // namespace quor
