#include <csignal>
#include <cstdio>
#include <filesystem>

#include <CLI/CLI.hpp>

#include "demo_cms/demo_cms.h"
#include "platform/core/log.h"

namespace {

void ServeUntilSignalled(const std::string& folder, int port) {
    // Blocked before the server's threads start, so that only this one receives them.
    sigset_t signals;
    sigemptyset(&signals);
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, number);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const quor::DemoCms cms(folder, port);
    fmt::print("Serving {} at {}\n", folder, cms.Url());
    std::fflush(stdout);
    int received = 0;
    sigwait(&signals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder = "demo";
    int port = quor::DemoCms::kDefaultPort;
    std::string configFile;
    CLI::App options("Serves a project folder to Quor, on this machine only.", "quor-demo-cms");
    options.add_option("--folder", folder, "The project")->capture_default_str();
    options.add_option("--port", port, "0 picks a free one")
        ->capture_default_str()
        ->check(CLI::Range(0, 65535));
    options.add_option("--write-config", configFile,
                       "Only write the app's encrypted configuration for that port");
    CLI11_PARSE(options, argc, argv);

    try {
        if (configFile.empty()) {
            ServeUntilSignalled(folder, port);
        } else {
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
