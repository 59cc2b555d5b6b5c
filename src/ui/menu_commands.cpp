#include "ui/menu_commands.h"

#include <QAction>
#include <QMenu>

#include "ui/form1.h"
#include "ui/help_call.h"
#include "ui/record_room.h"
#include "ui/rule_dialog.h"
#include "ui/sokudo.h"
#include "ui/ver_info.h"

namespace hana {

int MenuItemIndex(const QMenu* menu, const QAction* item) {
    return static_cast<int>(menu->actions().indexOf(item));
}

void OptionMenuClick(Form1& form, Game& game, SettingsStore& settings, int index) {
    switch (index) {
        case 0:
            if (const auto display = set_Rule(game, settings, &form))
                form.SetHoverMarksEnabled(display->hoverMark);
            break;
        case 1:
            set_Sokudo(game, settings, &form);
            break;
        case 3:
            set_RecordRoom(game, &form);
            break;
        default:
            break;
    }
}

void HelpMenuClick(Form1& form, int index) {
    switch (index) {
        case 0:
            HelpCall(kHelpContents);
            break;
        case 2:
            HelpCall(kHelpTeyaku);
            break;
        case 3:
            HelpCall(kHelpDekiyaku);
            break;
        case 5:
            set_VerInfo(&form);
            break;
        default:
            break;
    }
}

void ConnectMenuCommands(Form1& form, Game& game, SettingsStore& settings) {
    QObject::connect(form.QuitItem, &QAction::triggered, &form, &QWidget::close);
    QMenu* option = form.menus[1];
    QObject::connect(option, &QMenu::triggered, &form,
                     [&form, &game, &settings, option](QAction* item) {
                         OptionMenuClick(form, game, settings, MenuItemIndex(option, item));
                     });
    QMenu* help = form.menus[2];
    QObject::connect(help, &QMenu::triggered, &form, [&form, help](QAction* item) {
        HelpMenuClick(form, MenuItemIndex(help, item));
    });
}

}  // namespace hana
