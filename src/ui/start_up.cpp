#include "ui/start_up.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>
#include <cstdlib>

namespace hana {

bool InstallJapanese(QApplication& app) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_ja"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QApplication::installTranslator(translator);
}

void FatalBox(std::string_view message) {
    QMessageBox box(QMessageBox::NoIcon, QString(),
                    QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())),
                    QMessageBox::Ok);
    box.exec();
    // Nothing may run after an impossibility: no saving, no handlers, no destructors.
    std::_Exit(1);
}

}  // namespace hana
