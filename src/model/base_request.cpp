/*
 * Turns a request's collected members into one JSON object, in the order they were added. PostData
 * runs Body twice, masked for the log and plain for the caller; IsSecret decides for both the mask
 * and Secrets.
 */
#include "model/base_request.h"

#include "platform/core/log.h"
#include "util/json/writer.h"

namespace quor {
namespace {

bool IsSecret(const std::string& key) {
    return key == "password" || key == "invitetoken";
}

}  // namespace

std::string BaseRequest::PostData() const {
    LogInfo("PostData: {}", Body(true));
    return Body(false);
}

std::vector<std::string> BaseRequest::Secrets() const {
    std::vector<std::string> secrets;
    // A key that IsSecret names must hold text, as std::get throws std::bad_variant_access on a
    // number.
    for (const auto& [key, value] : members)
        if (IsSecret(key)) secrets.push_back(std::get<std::string>(value));
    return secrets;
}

std::string BaseRequest::Body(bool maskSecrets) const {
    json::Writer writer;
    writer.BeginObject();
    for (const auto& [key, value] : members) {
        writer.Key(key);
        if (const auto* text = std::get_if<std::string>(&value)) {
            writer.Text(maskSecrets && IsSecret(key) ? "***" : *text);
        } else {
            writer.Integer(std::get<int>(value));
        }
    }
    writer.Key("$type");
    writer.Text(name);
    writer.EndObject();
    return writer.Take();
}

}  // namespace quor
