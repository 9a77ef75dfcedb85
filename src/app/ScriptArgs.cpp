/*
 * Turns argument mistakes into a ScriptError that ends with the command's usage line; handlers
 * check counts here because indexing the words does no check.
 */
#include "app/ScriptArgs.h"

#include "app/ScriptError.h"

namespace app {

void ScriptArgs::RequireCount(size_t n) const {
    if (words_.size() != n) Fail(words_.size() < n ? "missing argument" : "too many arguments");
}

void ScriptArgs::RequireAtLeast(size_t n) const {
    if (words_.size() < n) Fail("missing argument");
}

void ScriptArgs::Fail(const std::string& why) const {
    throw ScriptError(why + " (usage: " + std::string(usage_) + ")");
}

}  // namespace app
