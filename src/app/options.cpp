/*
 * Builds one Options value from the environment, a settings file and the command line.
 * ParseOptions puts in the defaults first, and Declare then ties the options to the fields by
 * reference, so parsing writes straight into them and a field that is not mentioned keeps its
 * default. Sizes, angles and network names pass through callbacks that check them while the parser
 * runs. Bad input ends in an Error, whether a callback or the CLI library finds it.
 */
#include "app/options.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include <CLI/CLI.hpp>

#include "platform/core/errors.h"

namespace quor {
namespace {

constexpr int kShortestSide = 16;
constexpr int kLongestSide = 8192;

// An unset variable comes back as an empty string, since a std::string must not be made from a
// null pointer. Callers therefore treat unset and empty alike.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// With XDG_DATA_HOME unset and HOME at /home/ada, "/.local/share" gives
// /home/ada/.local/share/quor. With XDG_DATA_HOME at /data the result is /data/quor, and HOME
// plays no part.
std::string UserFolder(const char* variable, const char* belowHome) {
    const std::string named = Environment(variable);
    return (named.empty() ? Environment("HOME") + belowHome : named) + "/quor";
}

// "de_DE.UTF-8" gives "de-DE".
std::optional<std::string> UserLocale() {
    // In the order in which POSIX ranks them: LC_ALL overrides LC_MESSAGES, which overrides LANG.
    // An empty one passes the search on to the next.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string tag = Environment(variable);
        // Without a dot or an at sign, find_first_of gives npos and substr keeps the whole tag.
        tag = tag.substr(0, tag.find_first_of(".@"));
        // Ends the search instead of trying the next variable, because a set "C" outranks those
        // after it. "C.UTF-8" ends here too, its suffix being cut off already.
        if (tag == "C" || tag == "POSIX") break;
        std::ranges::replace(tag, '_', '-');
        if (!tag.empty()) return tag;
    }
    return std::nullopt;
}

void ReadSize(const std::string& text, Options& options) {
    std::istringstream parts(text);
    char by = 0;
    parts >> options.width >> by >> options.height;
    // Reading the last number must reach the end of the text: "540x960" does, while "540x960px"
    // stops at the "p" and is refused. Both sides may be anything from 16 to 8192, the limits
    // included.
    if (!parts || !parts.eof() || by != 'x' || std::min(options.width, options.height) < kShortestSide ||
        std::max(options.width, options.height) > kLongestSide)
        throw Error("--size takes a width and a height in pixels, as in 540x960");
}

void Declare(CLI::App& parser, Options& options) {
    const auto angle = [&](const std::string& name, auto& value, int least, int most,
                           const std::string& help) {
        // Runs during parser.parse, when this helper has long returned, so the name and the limits
        // are copied. The field is held by reference and has to outlive the parse.
        const auto read = [=, &value](float degrees) {
            // Written as a negated range so that NaN is refused as well: its comparisons are all
            // false, and "degrees < least || degrees > most" would let it through.
            if (!(degrees >= least && degrees <= most))
                throw Error(name + " takes degrees from " + std::to_string(least) + " to " +
                            std::to_string(most));
            value = degrees;
        };
        parser.add_option_function<float>(name, read, help)->type_name("DEG");
    };
    const auto parsed = [&](const char* name, const char* form, const char* help, auto read) {
        parser.add_option_function<std::string>(name, read, help)->type_name(form);
    };
    const auto text = [&](const char* name, const char* form, const char* help, std::string& value) {
        parser.add_option(name, value, help)->type_name(form);
    };

    // The defaults in brackets in these help texts are typed by hand and repeat those of Options,
    // so a changed default has to be changed in both places.
    text("--data-dir", "DIR", "Where the app keeps its content and preferences", options.dataDir);
    text("--assets-dir", "DIR", "The packaged files, if not those beside the program", options.assetsDir);
    parsed("--size", "WxH", "The screen in pixels (540x960)",
           [&](const auto& size) { ReadSize(size, options); });
    text("--camera", "DEVICE|VIDEO|IMAGE", "What the camera sees", options.camera);
    text("--floor-camera", "DEVICE|VIDEO|IMAGE", "What it sees instead while content stands on the floor",
         options.floorCamera);
    angle("--camera-fov", options.cameraFov, 1, 179, "The camera's horizontal field of view (60)");
    // The field is an optional, so it stays empty unless a tilt is given; 0 is a real angle and
    // differs from no answer.
    angle("--camera-tilt", options.cameraTilt, -90, 90, "How far below the horizon the camera looks");
    text("--location", "LAT,LON", "Where the device is; else off, denied, searching or failing",
         options.location);
    angle("--heading", options.heading, -360, 360, "Where the compass points");
    parsed("--network", "wifi|mobile|none", "The connection (wifi)",
           [&](const auto& kind) { options.network = ParseNetwork(kind); });
    text("--device-model", "TEXT", "The model name that the device reports", options.deviceModel);
    text("--locale", "TAG", "The device's language and region, as in de-DE", options.locale);
    text("--scene", "NAME", "The first scene, if not the intro", options.scene);
    parser.add_flag("--dev", options.dev, "Run as a development build");
    parser.add_flag("--preload", options.preload, "Download all content at the start, not when it is opened");
    text("--trial-host", "URL", "The CMS for logging in and registering", options.trialHost);
    text("--trial-cms", "URL", "The web address of that CMS for its users", options.trialCms);
    text("--social-website", "URL", "A link in the side menu; empty for none", options.social.website);
    text("--social-community", "URL", "Another one", options.social.community);
    text("--social-videos", "URL", "Another one", options.social.videos);
    parser.add_option("--unlock-logo-taps", options.unlockLogoTaps,
                      "Taps on the logo for the hidden unlock (5)");
    parser.add_option("--unlock-title-taps", options.unlockTitleTaps, "Taps on the app's name for it (3)");
}

}  // namespace

// Compares exactly, so "WiFi" throws.
NetworkReachability ParseNetwork(const std::string& kind) {
    if (kind == "wifi") return NetworkReachability::ViaLocalArea;
    if (kind == "mobile") return NetworkReachability::ViaCarrierData;
    if (kind == "none") return NetworkReachability::NotReachable;
    throw Error("The network is wifi, mobile or none, not " + kind);
}

std::optional<Options> ParseOptions(int argc, const char* const* argv, Operator who) {
    const bool user = who == Operator::User;
    Options options{.dataDir = UserFolder("XDG_DATA_HOME", "/.local/share")};
    // Without a usable locale in the environment, the default of Options stays. A Driver gets that
    // default whatever the environment says.
    if (user) options.locale = UserLocale().value_or(options.locale);

    CLI::App parser(user ? "Quor, a viewer for augmented reality"
                         : "Runs Quor off screen by commands on standard input");
    // Must come before Declare, as the library copies these defaults into an option when it is
    // added. An option given twice then takes its last value instead of being an error.
    parser.option_defaults()->take_last();
    Declare(parser, options);
    parser
        .set_config("--settings", user ? UserFolder("XDG_CONFIG_HOME", "/.config") + "/settings.ini" : "",
                    "A file of these options, one name = value a line")
        ->type_name("FILE");
    // A misspelt name in the settings file is an error rather than silently ignored.
    parser.allow_config_extras(false);
    // No option is a list: a value keeps its commas and spaces.
    parser.get_config_formatter_base()->arrayBounds('\1', '\1')->arrayDelimiter('\1');
    try {
        // CLI::Success derives from CLI::Error, so its handler has to stand first, or a request
        // for help would be thrown as an Error.
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        parser.exit(request);
        return std::nullopt;
    } catch (const CLI::Error& error) {
        throw Error(error.what());
    }
    return options;
}

}  // namespace quor
