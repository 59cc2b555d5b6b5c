/*
 * Keeps one process-wide help handler; HelpCall passes the context to it, or does nothing without
 * one.
 */
#include "ui/help_call.h"

#include <utility>

namespace hana {

namespace {
// A function-local static, made on first use.
std::function<void(int)>& Handler() {
    static std::function<void(int)> handler;
    return handler;
}
}  // namespace

void SetHelpHandler(std::function<void(int context)> handler) {
    Handler() = std::move(handler);
}

void HelpCall(int context) {
    if (Handler()) Handler()(context);
}

}  // namespace hana
