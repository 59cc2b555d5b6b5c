/*
 * Shows a modal critical message box with one O.K. button and returns only after the user closes
 * it.
 */
#include "ui/file_error_box.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace hana {

void FileErrorBox(QWidget* parent, const std::string& message) {
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("FileErrorBox", "エラー"),
                    QString::fromStdString(message), QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace hana
