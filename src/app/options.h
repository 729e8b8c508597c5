#pragma once

#include <optional>
#include <string>

#include "platform/device/device.h"

namespace quor {

// The links at the foot of the side menu; an empty one has no button, and none is set by default.
struct SocialLinks {
    std::string website;
    std::string community;
    std::string videos;

    bool Any() const { return !website.empty() || !community.empty() || !videos.empty(); }
};

// How the app is started, and the device that it is to see.
struct Options {
    std::string dataDir;
    std::string assetsDir;  // empty: "assets" beside the program
    int width = 540;
    int height = 960;
    std::string camera;               // a device, a video or a picture; empty: the first webcam
    std::string floorCamera;          // takes its place while content is placed on the floor
    float cameraFov = 60;             // horizontal, in degrees
    std::optional<float> cameraTilt;  // degrees below the horizon
    std::string location;             // as ConfiguredLocationService takes it
    float heading = 0;
    NetworkReachability network = NetworkReachability::ViaLocalArea;
    std::string deviceModel = "Linux desktop";
    std::string locale = "en-US";
    std::string scene;  // empty: the intro
    bool dev = false;
    bool preload = false;  // download all content at the start
    std::string trialHost;
    std::string trialCms;
    SocialLinks social;
    int unlockLogoTaps = 5;  // of the hidden unlock; 0 switches it off
    int unlockTitleTaps = 3;
};

// Who runs the app. A user's own settings file and language count only for the user.
enum class Operator { User, Driver };

// Reads the command line and the settings file; the command line wins. Nothing when help was asked
// for and has been printed. Throws Error for an unknown option or a bad value.
std::optional<Options> ParseOptions(int argc, const char* const* argv, Operator who);

// "wifi", "mobile" or "none"; throws Error for anything else.
NetworkReachability ParseNetwork(const std::string& kind);

}  // namespace quor
