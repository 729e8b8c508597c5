#pragma once

#include <string>
#include <string_view>

namespace quor {

// The application's log file, "_logfile.txt" in the data folder. Main thread only.
class Logger {
public:
    // The first use in a run begins the run's part of the file with a dated rule.
    static Logger& Instance();

    // Appends the entry and a line end. Throws Error when the file cannot be written.
    void Log(std::string_view entry) const;

private:
    std::string _locFileName;
};

}  // namespace quor
