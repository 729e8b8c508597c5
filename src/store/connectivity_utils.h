#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace quor {

// The popup panel, as far as the connection check needs it.
class ConnectionPopup {
public:
    using Action = std::function<void()>;

    virtual ~ConnectionPopup() = default;

    // The texts are localisation ids. A button shows only when it has an action.
    virtual void Show(const std::string& title, const std::string& content, Action closeButtonAction,
                      const std::string& leftButtonText, Action leftButtonAction,
                      const std::string& rightButtonText, Action rightButtonAction) = 0;
    // The translation of `id`, with `placeholder` in place of its {0}.
    virtual std::string Translate(const std::string& id, const std::string& placeholder) = 0;
};

namespace ConnectivityUtils {

bool InternetAvailable();

// A file size as popups show it: in bytes below 10 KB, else in MB.
std::string SizeText(std::uint32_t bytes);

// Decides whether a download of `dataSize` bytes may start, and asks the user when it would take
// at least `maxMobileDataSize` (the client handler's) of mobile data. One of the callbacks runs,
// within this call or from a button of the popup; each may be empty.
void ConnectionCheck(ConnectionPopup& popup, std::uint32_t maxMobileDataSize, std::uint32_t dataSize,
                     std::function<void()> onNoInternet, std::function<void()> onConfirmed,
                     std::function<void()> onDeclined);

}  // namespace ConnectivityUtils

}  // namespace quor
