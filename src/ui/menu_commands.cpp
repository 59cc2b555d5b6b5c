#include "ui/menu_commands.h"

#include <QAction>

#include "ui/form1.h"
#include "ui/sokudo.h"

namespace hana {

void ConnectMenuCommands(Form1& form, Game& game, SettingsStore& settings) {
    QObject::connect(form.QuitItem, &QAction::triggered, &form, &QWidget::close);
    QObject::connect(form.SpeedItem, &QAction::triggered, &form,
                     [&form, &game, &settings] { set_Sokudo(game, settings, &form); });
}

}  // namespace hana
