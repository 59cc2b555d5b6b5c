#include "ui/rule_dialog.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include "ui/fonts.h"

namespace hana {

Rule::Rule(Game& game, SettingsStore& settings, QWidget* parent)
    : QDialog(parent), game_(game), settings_(settings) {
    setWindowTitle(QStringLiteral("設定"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(265, 140);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.left() + (area.width() - width()) / 2,
             area.top() + (area.height() - height()) / 2);
    }

    const QString captions[] = {
        QStringLiteral("手札を月順に並べる"),
        QStringLiteral("シングルクリックで手札をだす"),
        QStringLiteral("場の状態ウインドウを表示しない"),
    };
    for (int i = 0; i < 3; ++i) {
        Check1[i] = new QCheckBox(captions[i], this);
        Check1[i]->setObjectName(QStringLiteral("Check1(%1)").arg(i));
        Check1[i]->setFont(NominalFont(kGothic, 11, false));
        ControlMove(Check1[i], 235, 17, 25, 20 + 23 * i);
    }
    auto* ok = new QPushButton(QStringLiteral("O.K."), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setFont(NominalFont(kGothic, 11, false));
    ok->setDefault(true);
    ControlMove(ok, 80, 25, 40, 100);
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    cancel->setFont(NominalFont(kGothic, 10, false));
    ControlMove(cancel, 80, 25, 140, 100);

    Check1[0]->setChecked(game_.SortTefuda);
    Check1[1]->setChecked(game_.OneClickPlay);
    Check1[2]->setChecked(!game_.ShowBaWindow);

    connect(ok, &QPushButton::clicked, this, &Rule::Accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Rule::Accept() {
    game_.SortTefuda = Check1[0]->isChecked();
    game_.OneClickPlay = Check1[1]->isChecked();
    game_.ShowBaWindow = !Check1[2]->isChecked();
    settings_.OptionWrite(game_);
    accept();
}

void set_Rule(Game& game, SettingsStore& settings, QWidget* parent) {
    Rule dialog(game, settings, parent);
    dialog.exec();
}

}  // namespace hana
