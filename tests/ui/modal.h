#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace hana::test {

// Hands the next modal window to `answer` once it is open; the answer must close it.
// Gives up after five seconds so that a window that never opens cannot hang the test.
inline void AnswerModal(std::function<void(QWidget*)> answer) {
    auto* timer = new QTimer;
    auto ticks = std::make_shared<int>(0);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, ticks, answer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr && ++*ticks < 500) return;
        timer->stop();
        timer->deleteLater();
        if (modal != nullptr) answer(modal);
    });
    timer->start();
}

}  // namespace hana::test
