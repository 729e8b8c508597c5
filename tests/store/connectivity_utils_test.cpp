/*
 * Runs the connection check against a popup that presses its own buttons at once and writes down
 * what happened. The story therefore holds the texts, the button labels and the outcome of each
 * button in one string, and a check that needs no question leaves just its answer.
 */
#include "store/connectivity_utils.h"

#include "support/engine_test.h"

namespace quor {
namespace {

using enum NetworkReachability;

// Presses every button that it is given.
struct EagerPopup : ConnectionPopup {
    void Show(const std::string& title, const std::string& content, Action close, const std::string& leftText,
              Action left, const std::string& rightText, Action right) override {
        story += title + "|" + content;
        for (const auto& [label, action] :
             {std::pair(std::string("x"), close), {leftText, left}, {rightText, right}}) {
            // A button without an action is left out of the story, label included.
            if (!action) continue;
            story += "|" + label + ":";
            action();
        }
    }
    std::string Translate(const std::string& id, const std::string& placeholder) override {
        return id + "(" + placeholder + ")";
    }

    std::string story;
};

class ConnectionCheck : public test::EngineTest {
protected:
    std::string Check(NetworkReachability network, std::uint32_t size, std::uint32_t limit = 524288) {
        device.network = network;
        EagerPopup popup;
        // The callbacks refer to the local popup, so they have to run before the check returns.
        ConnectivityUtils::ConnectionCheck(
            popup, limit, size, nullptr, [&] { popup.story += "yes"; }, [&] { popup.story += "no"; });
        return popup.story;
    }
    static std::string Question(const std::string& size) {
        return "DOWNLOAD_VIA_MOBILE_DATA_HEADLINE|DOWNLOAD_VIA_MOBILE_DATA_TEXT(" + size +
               ")|x:no|DOWNLOAD_NOW:yes|LATER_ON_WIFI:no";
    }
};

TEST_F(ConnectionCheck, AsksOnlyForALargeDownloadOverMobileData) {
    EXPECT_EQ(Check(ViaLocalArea, UINT32_MAX), "yes");
    EXPECT_EQ(Check(ViaCarrierData, 524287), "yes");
    // The limit itself already asks, one byte less does not. 524288 / 1048576 gives 0.50 MB.
    EXPECT_EQ(Check(ViaCarrierData, 524288), Question("0.50 MB"));
    EXPECT_EQ(Check(ViaCarrierData, 5000, 0), Question("5000.00 Byte\n\n"));
    // Without a network even an empty download is refused, and closing the message calls neither
    // answer.
    EXPECT_EQ(Check(NotReachable, 0), "NO_INTERNET_CONNECTION_HEADLINE|NO_INTERNET_CONNECTION_TEXT|CLOSE:");
}

}  // namespace
}  // namespace quor
