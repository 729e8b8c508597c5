/*
 * Decides from the network state whether a download goes ahead, is refused or is left to the user.
 * ConnectionCheck tests for no network first, then for mobile data at or above the limit; whatever
 * is left is confirmed at once without a popup.
 */
#include "store/connectivity_utils.h"

#include "platform/core/log.h"
#include "platform/engine/engine.h"

namespace quor::ConnectivityUtils {

std::string SizeText(std::uint32_t bytes) {
    const Culture& culture = Engine::Current().culture();
    // 10239 is still written in bytes, while 10240 is divided by 1048576 and comes out as 0.01 MB.
    if (bytes < 10240) return culture.Fixed(bytes, 2) + " Byte\n\n";
    return culture.Fixed(static_cast<float>(bytes) / 1048576, 2) + " MB";
}

bool InternetAvailable() {
    return Engine::Current().device.network != NetworkReachability::NotReachable;
}

void ConnectionCheck(ConnectionPopup& popup, std::uint32_t maxMobileDataSize, std::uint32_t dataSize,
                     std::function<void()> onNoInternet, std::function<void()> onConfirmed,
                     std::function<void()> onDeclined) {
    if (!InternetAvailable()) {
        // A button without an action is not shown, so an empty callback is replaced by one that
        // does nothing and CLOSE stays visible.
        const std::function<void()> close = onNoInternet ? onNoInternet : [] {};
        popup.Show("NO_INTERNET_CONNECTION_HEADLINE", "NO_INTERNET_CONNECTION_TEXT", onNoInternet, "CLOSE",
                   close, "", nullptr);
        return;
    }
    if (Engine::Current().device.network == NetworkReachability::ViaCarrierData) {
        LogInfo("DataSize: {} - max: {}", dataSize, maxMobileDataSize);
        // The limit itself already asks, so a limit of 0 asks for every download over mobile data.
        if (dataSize >= maxMobileDataSize) {
            popup.Show("DOWNLOAD_VIA_MOBILE_DATA_HEADLINE",
                       popup.Translate("DOWNLOAD_VIA_MOBILE_DATA_TEXT", SizeText(dataSize)), onDeclined,
                       "DOWNLOAD_NOW", onConfirmed, "LATER_ON_WIFI", onDeclined);
            return;
        }
    }
    if (onConfirmed) onConfirmed();
}

}  // namespace quor::ConnectivityUtils
