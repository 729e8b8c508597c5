/*
 * Command line of the demo CMS: it either serves a folder until a signal arrives, or only writes
 * the app's configuration for it. Serving keeps the main thread waiting for the signal while the
 * server works on its own threads. An exception from either is logged and gives exit code 1.
 */
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "demo_cms/demo_cms.h"
#include "platform/core/log.h"

namespace {

// Parts of request targets whose answers break off, or hang, after half of the body.
struct Faults {
    std::vector<std::string> cut;
    std::vector<std::string> stall;
};

void ServeUntilSignalled(const std::string& folder, int port, const Faults& faults) {
    // Blocked before the server's threads start, so that only this one receives them.
    sigset_t signals;
    sigemptyset(&signals);
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, number);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    quor::DemoCms cms(folder, port);
    for (const std::string& part : faults.cut) cms.Cut(part);
    // Added after the cuts, so a request that matches both is stalled.
    for (const std::string& part : faults.stall) cms.Stall(part);
    // Shows the real port when 0 was asked for, and comes after the faults are in place.
    fmt::print("Serving {} at {}\n", folder, cms.Url());
    // Output to a pipe is buffered, so a script waiting for this line would not see it yet.
    std::fflush(stdout);
    int received = 0;
    // Returning destroys `cms`, which stops the server and releases stalled answers.
    sigwait(&signals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    // The defaults are set before the options are declared, because capture_default_str copies
    // them into the help text.
    std::string folder = "demo";
    int port = quor::DemoCms::kDefaultPort;
    std::string configFile;
    Faults faults;
    CLI::App options("Serves a project folder to Quor, on this machine only.", "quor-demo-cms");
    options.add_option("--folder", folder, "The project")->capture_default_str();
    options.add_option("--port", port, "0 picks a free one")
        ->capture_default_str()
        ->check(CLI::Range(0, 65535));
    options.add_option("--write-config", configFile,
                       "Only write the app's encrypted configuration for that port");
    options.add_option("--cut", faults.cut, "Break off the answers to requests that contain PART, halfway")
        ->type_name("PART");
    options.add_option("--stall", faults.stall, "Hold up those answers halfway, until the server stops")
        ->type_name("PART");
    // Returns from main by itself for --help and for bad arguments.
    CLI11_PARSE(options, argc, argv);

    try {
        if (configFile.empty()) {
            ServeUntilSignalled(folder, port, faults);
        } else {
            // Starts no server, so a later run must use the same port.
            quor::DemoCms::ConfigOf(folder, port).Save(configFile);
            // It is packaged with the app, for whoever runs that.
            std::filesystem::permissions(configFile, std::filesystem::perms(0644));
        }
        return 0;
    } catch (...) {
        quor::LogException();
        return 1;
    }
}
