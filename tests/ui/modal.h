#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace hana::test {

// Whether keys sent now reach `window` as a person's would: it is shown and active, and
// the keyboard focus sits inside it (unless nothing in it takes focus). A modal window is
// modal before the window system has activated it and before its focus is set; a key sent
// in between lands on the window itself, where an arrow moves nothing.
inline bool ReadyForKeys(QWidget* window) {
    if (window == nullptr || !window->isVisible() || QApplication::activeWindow() != window)
        return false;
    const QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr && focus->window() == window) return true;
    for (const QWidget* child : window->findChildren<QWidget*>()) {
        if (child->focusPolicy() != Qt::NoFocus && child->isVisibleTo(window) &&
            child->isEnabled())
            return false;
    }
    return true;
}

// Hands the next modal window to `answer` once it is ready for keys; the answer must close
// it. Gives up waiting after about ten seconds (and answers what is there) so that a window
// that never opens cannot hang the test.
inline void AnswerModal(std::function<void(QWidget*)> answer) {
    auto* timer = new QTimer;
    auto ticks = std::make_shared<int>(0);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, ticks, answer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!ReadyForKeys(modal) && ++*ticks < 1000) return;
        timer->stop();
        timer->deleteLater();
        if (modal != nullptr) answer(modal);
    });
    timer->start();
}

}  // namespace hana::test
