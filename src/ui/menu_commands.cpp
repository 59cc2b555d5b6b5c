/*
 * Turns clicks in the options and help menus into fixed indices by comparing the triggered action
 * with the form's own items, then opens the matching dialog or help page for that index. Any
 * action not matched gives -1, which both click handlers ignore.
 */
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

// Returns -1 for anything else the options menu emits, such as actions in a submenu inside it, so
// those reach no dialog here.
int OptionItemIndex(const Form1& form, const QAction* item) {
    if (item == form.SettingsItem) return 0;
    if (item == form.SpeedItem) return 1;
    if (item == form.RecordRoomItem) return 3;
    return -1;
}

int HelpItemIndex(const Form1& form, const QAction* item) {
    if (item == form.ContentsItem) return 0;
    if (item == form.TeyakuListItem) return 2;
    if (item == form.DekiyakuListItem) return 3;
    if (item == form.VersionItem) return 5;
    return -1;
}

void OptionMenuClick(Form1& form, Game& game, SettingsStore& settings, int index) {
    switch (index) {
        case 0:
            // The hover marks are updated only when the rule dialog returns a display setting.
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
    // The lambda keeps game and settings by reference, so both must outlive the form's menus.
    QObject::connect(form.menus[1], &QMenu::triggered, &form,
                     [&form, &game, &settings](QAction* item) {
                         OptionMenuClick(form, game, settings, OptionItemIndex(form, item));
                     });
    QObject::connect(form.menus[2], &QMenu::triggered, &form, [&form](QAction* item) {
        HelpMenuClick(form, HelpItemIndex(form, item));
    });
}

}  // namespace hana
