#pragma once

#include <functional>

class QWidget;

namespace hana {

// The program installs 振り返り here; until then the windows offer no way into it.
void SetKifuHandler(std::function<void(QWidget*)> handler);
bool KifuHandlerSet();
void KifuCall(QWidget* parent);

}  // namespace hana
