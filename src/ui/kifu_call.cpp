/*
 * Keeps a single handler in a function-local static. SetKifuHandler replaces it, and KifuCall runs
 * it only when one is set, otherwise doing nothing.
 */
#include "ui/kifu_call.h"

#include <utility>

namespace hana {

namespace {
std::function<void(QWidget*)>& KifuHandler() {
    static std::function<void(QWidget*)> handler;
    return handler;
}
}  // namespace

void SetKifuHandler(std::function<void(QWidget*)> handler) {
    KifuHandler() = std::move(handler);
}

bool KifuHandlerSet() {
    return static_cast<bool>(KifuHandler());
}

void KifuCall(QWidget* parent) {
    if (KifuHandler()) KifuHandler()(parent);
}

}  // namespace hana
