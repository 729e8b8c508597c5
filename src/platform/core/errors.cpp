/*
 * Turns a caught error into text by throwing it again and catching it by type.
 */
#include "platform/core/errors.h"

namespace quor {

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        return known.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace quor
