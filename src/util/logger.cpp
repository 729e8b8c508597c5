/*
 * Appends entries to a log file that is opened, flushed and closed anew for each one.
 */
#include "util/logger.h"

#include <fstream>
#include <utility>

#include "platform/core/errors.h"
#include "platform/engine/engine.h"

namespace quor {

Logger& Logger::Instance() {
    static Logger instance;
    const Engine& engine = Engine::Current();
    const std::string path = engine.device.persistentDataPath + "/_logfile.txt";
    // The name is stored before Log, which opens it. It starts empty, so the first call writes the
    // rule, as does a changed folder.
    if (std::exchange(instance._locFileName, path) != path) {
        instance.Log("\r\n" + engine.culture().DateAndTime(DateTime::Now().Local()) + " " +
                     std::string(37, '-'));
    }
    return instance;
}

void Logger::Log(std::string_view entry) const {
    std::ofstream file(_locFileName, std::ios::binary | std::ios::app);
    if (!(file << entry << '\n').flush()) throw Error("Could not write file " + _locFileName);
}

}  // namespace quor
