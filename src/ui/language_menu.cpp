#include "ui/language_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMessageBox>
#include <utility>

#include "store/config_file.h"
#include "ui/file_error_box.h"
#include "ui/form1.h"
#include "ui/language_install.h"

namespace hana {

LanguageMenu::LanguageMenu(Form1& form, std::string dataFolder, Language inForce)
    : QObject(&form), form_(form), dataFolder_(std::move(dataFolder)), inForce_(inForce) {
    // Written in both languages in either, so that whoever cannot read one finds it.
    QMenu* options = form.menus[1];
    auto* menu = new QMenu(QStringLiteral("言語 / Language(&A)"), options);
    auto* group = new QActionGroup(menu);
    const Language kept = ConfigRead(dataFolder_).language;
    const std::array<QString, 2> names{QStringLiteral("日本語"), QStringLiteral("English")};
    for (int i = 0; i < 2; ++i) {
        const auto language = i == 0 ? Language::Japanese : Language::English;
        QAction* item = menu->addAction(names[i]);
        item->setCheckable(true);
        item->setChecked(kept == language);
        group->addAction(item);
        items[i] = item;
        connect(item, &QAction::triggered, this, [this, language] { Choose(language); });
    }
    // Above the records room, the last item, with the other settings.
    const QList<QAction*> actions = options->actions();
    const int room = actions.indexOf(form.RecordRoomItem);
    QAction* before = room > 0 ? actions[room - 1] : form.RecordRoomItem;
    options->insertMenu(before, menu);
}

void LanguageMenu::Choose(Language language) {
    // Read, changed and written whole: the file holds other settings too.
    ConfigRecord record = ConfigRead(dataFolder_);
    if (record.language == language) return;
    record.language = language;
    const FileResult written = ConfigWrite(dataFolder_, record);
    if (!written.ok()) {
        FileErrorBox(&form_, written.error);
        return;
    }
    if (language == inForce_) return;
    // Said in the language chosen: whoever chose it is the one who reads it.
    const char* title = QT_TRANSLATE_NOOP("LanguageMenu", "言語");
    const char* note =
        QT_TRANSLATE_NOOP("LanguageMenu", "言語は次にすもらきを起動したときから切り替わります。");
    QMessageBox box(QMessageBox::Information, TranslateInto(language, "LanguageMenu", title),
                    TranslateInto(language, "LanguageMenu", note), QMessageBox::Ok, &form_);
    box.exec();
}

}  // namespace hana
