#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <vector>

namespace hana::test {

// What a message box looked like when it was answered.
struct Asked {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Answers every message box that opens while it lives: with `answer` where the box has
// that button, otherwise with its OK. Other modal windows are left alone.
class BoxAnswerer {
  public:
    explicit BoxAnswerer(QMessageBox::StandardButton answer) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            asked.push_back(Asked{box->windowTitle(), box->text(), box->icon(),
                                  box->standardButton(box->defaultButton())});
            QAbstractButton* button = box->button(answer);
            if (button == nullptr) button = box->button(QMessageBox::Ok);
            button->click();
        });
        timer_.start();
    }
    std::vector<Asked> asked;

  private:
    QTimer timer_;
};

}  // namespace hana::test
