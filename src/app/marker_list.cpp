/*
 * Asks the CMS for a project's markers and turns each into a target for the recogniser.
 */
#include "app/marker_list.h"

#include "model/requests.h"
#include "net/webservice_util.h"
#include "platform/core/errors.h"
#include "util/base64.h"

namespace quor {

// The project is taken by value, so the coroutine has its own copy while it is suspended.
Task<std::vector<CloudTarget>> DownloadMarkerList(ProjectConfig project) {
    const WebserviceUtil cms(project.host);
    const auto response =
        co_await cms.SendRequest(GetAllMarkersRequest(project.projectId, project.projectAPIKey));
    if (!Succeeded(response)) throw Error("The CMS gave no marker list");

    std::vector<CloudTarget> targets;
    for (const MarkerPtr& marker : response->markers) {
        // The version is a hash of the image field, so a changed field shows as another version.
        // The picture is decoded when loadPicture is called, not here.
        targets.push_back({.uniqueTargetId = marker->target_id,
                           .pictureVersion = std::to_string(std::hash<std::string>()(marker->image)),
                           .loadPicture = [marker] {
                               return Task<std::string>::FromResult(FromBase64(marker->ImageBase64()));
                           }});
    }
    co_return targets;
}

}  // namespace quor
