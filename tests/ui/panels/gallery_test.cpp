/*
 * Fills a screen with kit controls, lays popups and then the busy panel over it, and takes a
 * screenshot at each stage on three screen sizes. The fixture builds the screen before the test
 * body runs, and the body adds the panels to the same canvas. Each stage passes through one check,
 * which lets time run, takes the shot, measures the given buttons and looks for logged errors.
 */
#include <gmock/gmock.h>

#include "platform/widgets/queries.h"
#include "support/screen/touch_test.h"
#include "ui/language/localization_service.h"
#include "ui/panels/busy_panel.h"
#include "ui/panels/kit.h"
#include "ui/panels/popup_panel.h"

namespace quor::test {
namespace {

using namespace kit;
using namespace theme;

// The kit and the panels in German, which has the longer words, on each kind of screen.
class Gallery : public TouchTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    Gallery() {
        std::tie(device.screen.width, device.screen.height) = GetParam();
        LocalizationService::Instance().ChangeLanguage(Languages::DE);
        const Node screen = Screen(canvas, "Gallery");
        const Node bar = AppBar(screen);
        IconButton(bar, "arrow_back");
        AppBarTitle(bar, "NO_INTERNET_CONNECTION_HEADLINE");
        IconButton(bar, "menu");

        const Node page = ScrollList(screen).content;
        LinkCard(page, "view_in_ar", "MISC_GROUP", "MISC_GROUP_DESCRIPTION");
        const Node form = Card(page);
        Label(form, "Plain, <b>bold</b>, <i>italic</i>, <u>underlined</u>, <color=orange>orange</color>");
        TextField(form, "ERROR_REGISTER_EMAIL", "mail");
        InputField& password = PasswordField(form, "").Get<InputField>();
        password.SetText("secret");
        password.Focus();
        SwitchRow(form, "LATER_ON_WIFI").Get<Toggle>().SetOn(true);
        FilledButton(form, "DOWNLOAD_NOW", "download");
        const Node buttons = Row(page, kSpaceS);
        TonalButton(buttons, "CANCEL");
        TextButton(buttons, "CLOSE");
        ActionButton(buttons, "check");
        Banner(page, "error_outline", "LOCATION_GPS_ERROR", kError);
        ListRow(page, "delete", "DELETE_ENTRY_HEADLINE");
        Divider(page);
    }

    // Every control in sight is whole, large enough for a finger, and takes a tap.
    void Check(const std::string& name, std::initializer_list<Handle<Button>> controls) {
        // Half a second outlasts a panel's fade, so the shot shows the end state.
        RunFor(0.5);
        Shot(fmt::format("{}-{}", name, GetParam().first));
        // Screen pixels per canvas unit. Dividing by it makes sizes comparable with kTouchTarget
        // on each screen: at a scale of 2, a button 96 pixels wide counts as 48.
        const float scale = device.screen.Size().x / RectTransform::Of(canvas).Size().x;
        for (const Handle<Button>& control : controls) {
            const Vector2 size = ScreenRectOf(control->gameObject()).value_or(Rect()).size / scale;
            EXPECT_GT(std::min(size.x, size.y), kTouchTarget - 0.1f) << name;
            EXPECT_TRUE(TapPointOf(control->gameObject())) << name;
        }
        EXPECT_THAT(log.Errors(), testing::IsEmpty());
    }

    // A member initialiser runs before the constructor's body, so the canvas already exists when
    // the body sets the screen size and fills it.
    Node canvas = ScreenCanvas(scene().CreateObject("canvas"));
};

TEST_P(Gallery, ControlsStayWithinReach) {
    Check("kit", {canvas.Get<Button>()});

    PopupPanel& popup = PopupPanel::Build(canvas);
    const auto nothing = [] {};
    // After title and text come the close action, then label and action of the left button, then
    // those of the right one.
    popup.Show("DOWNLOAD_VIA_MOBILE_DATA_HEADLINE", "CLEAR_DATA_TEXT", nothing, "DOWNLOAD_NOW", nothing,
               "LATER_ON_WIFI", nothing);
    Check("popup", {popup.closeButton, popup.leftButton, popup.rightButton, popup.blocker});

    // 200 times 28 characters make 5600, and the buttons still have to be reachable below such a
    // text.
    std::string essay;
    for (int i = 0; i < 200; ++i) essay += "A description that goes on. ";
    popup.Show("NO_INTERNET_CONNECTION_HEADLINE", essay, nothing, "CLOSE", nothing, "", {});
    Check("long-popup", {popup.closeButton, popup.leftButton});
    // Hidden without a fade, so that at the end the busy panel alone keeps taps from the canvas's
    // button.
    popup.Hide(BlendMode::INSTANT);

    BusyPanel& busy = BusyPanel::Build(canvas);
    const BusyHold hold = busy.Hold(BlendMode::INSTANT);
    hold.SetProgress("42 %");
    hold.SetInfo("Downloading 3 of 7");
    // With no controls given, only the screenshot and the check of the error log remain.
    Check("busy", {});
    EXPECT_FALSE(TapPointOf(canvas.Get<Button>().gameObject()));
}

// The widths must differ, because Check puts them into the names of the shots, as in kit-540 and
// kit-1080.
INSTANTIATE_TEST_SUITE_P(Screens, Gallery,
                         testing::Values(std::pair(540, 960), std::pair(1080, 2340), std::pair(1280, 800)));

}  // namespace
}  // namespace quor::test
