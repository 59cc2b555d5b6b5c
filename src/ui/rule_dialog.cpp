/*
 * A settings dialog. Three check boxes edit Game options; a hover-mark box and a display-scale
 * list edit a ConfigRecord read from the config file when the dialog opens. O.K. runs Accept. It
 * writes the Game options through the SettingsStore every time, and writes the config file only
 * when one of the two display settings changed. set_Rule returns the resulting ConfigRecord after
 * O.K., and nullopt after Cancel or the close box.
 */
#include "ui/rule_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "ui/english_layout.h"
#include "ui/file_error_box.h"
#include "ui/fonts.h"
#include "ui/table_scale.h"

namespace hana {

Rule::Rule(Game& game, SettingsStore& settings, QWidget* parent)
    : QDialog(parent), game_(game), settings_(settings) {
    setWindowTitle(QCoreApplication::translate("RuleDialog", "設定"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // Taller than the three options need: the display additions sit below them.
    setFixedSize(265, 205);
    // The dialog is centred on the primary screen, or left where Qt puts it when there is none. On
    // a 1920-pixel-wide screen, for example, left = (1920 − 265) / 2 = 827.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.left() + (area.width() - width()) / 2,
             area.top() + (area.height() - height()) / 2);
    }

    const QString captions[] = {
        QCoreApplication::translate("RuleDialog", "手札を月順に並べる"),
        QCoreApplication::translate("RuleDialog", "シングルクリックで手札をだす"),
        QCoreApplication::translate("RuleDialog", "場の状態ウインドウを表示しない"),
    };
    // The boxes sit 23 pixels apart at tops 20, 43 and 66; the hover box continues the column at
    // 89.
    for (int i = 0; i < 3; ++i) {
        Check1[i] = new QCheckBox(captions[i], this);
        Check1[i]->setObjectName(QStringLiteral("Check1(%1)").arg(i));
        Check1[i]->setFont(NominalFont(kGothic, 11, false));
        ControlMove(Check1[i], 235, 17, 25, 20 + 23 * i);
    }
    // config_ must be read before the hover box and the scale list take their starting values from
    // it.
    config_ = ConfigRead(game_.AppPath);
    HoverMarkCheck =
        new QCheckBox(QCoreApplication::translate("RuleDialog", "取れる場札に印をつける"), this);
    HoverMarkCheck->setObjectName(QStringLiteral("HoverMarkCheck"));
    HoverMarkCheck->setFont(NominalFont(kGothic, 11, false));
    ControlMove(HoverMarkCheck, 235, 17, 25, 89);
    HoverMarkCheck->setChecked(config_.hoverMark);

    auto* scaleLabel = new QLabel(QCoreApplication::translate("RuleDialog", "表示の大きさ"), this);
    scaleLabel->setFont(NominalFont(kGothic, 11, false));
    ControlMove(scaleLabel, 90, 20, 25, 114);
    ScaleCombo = new QComboBox(this);
    ScaleCombo->setObjectName(QStringLiteral("ScaleCombo"));
    ScaleCombo->setFont(NominalFont(kGothic, 10, false));
    // Item data 0 stands for fitting the table to the screen; the other items carry their
    // percentage.
    ScaleCombo->addItem(QCoreApplication::translate("RuleDialog", "画面に合わせる"), 0);
    // A size the screen cannot hold is not offered: the table would not fit at all. It is
    // left out rather than greyed, since a greyed list entry still reads as available to
    // a screen reader. The size already chosen stays, kept for a larger screen.
    for (int percent : kConfigScales) {
        if (TableScaleFits(percent) || percent == config_.scalePercent)
            ScaleCombo->addItem(QStringLiteral("%1 %").arg(percent), percent);
    }
    // findData gives −1 when the stored percentage is not among the items, and max turns that into
    // item 0, fit to screen.
    ScaleCombo->setCurrentIndex(std::max(0, ScaleCombo->findData(config_.scalePercent)));
    ControlMove(ScaleCombo, 125, 22, 115, 112);
    scaleLabel->setBuddy(ScaleCombo);
    auto* scaleNote =
        new QLabel(QCoreApplication::translate("RuleDialog", "（大きさは次の起動から）"), this);
    scaleNote->setFont(NominalFont(kGothic, 9, false));
    ControlMove(scaleNote, 200, 16, 115, 137);

    auto* ok = new QPushButton(QStringLiteral("O.K."), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setFont(NominalFont(kGothic, 11, false));
    ok->setDefault(true);
    ControlMove(ok, 80, 25, 40, 165);
    auto* cancel = new QPushButton(QCoreApplication::translate("RuleDialog", "キャンセル"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    cancel->setFont(NominalFont(kGothic, 10, false));
    ControlMove(cancel, 80, 25, 140, 165);

    Check1[0]->setChecked(game_.SortTefuda);
    Check1[1]->setChecked(game_.OneClickPlay);
    // This box is worded as a negation, so checked means ShowBaWindow is false, and Accept inverts
    // it back.
    Check1[2]->setChecked(!game_.ShowBaWindow);

    connect(ok, &QPushButton::clicked, this, &Rule::Accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The check boxes read a sentence each ("Mark the field cards a hand card takes").
    EnglishOpenColumn(this, 230, 90);
}

// The Game options are stored first and whatever happens to the config file. The dialog closes as
// accepted even when that write fails.
void Rule::Accept() {
    game_.SortTefuda = Check1[0]->isChecked();
    game_.OneClickPlay = Check1[1]->isChecked();
    game_.ShowBaWindow = !Check1[2]->isChecked();
    settings_.OptionWrite(game_);

    // Read, change, write back whole: the file holds keys this dialog does not own.
    const ConfigRecord shown = config_;
    config_.hoverMark = HoverMarkCheck->isChecked();
    config_.scalePercent = ScaleCombo->currentData().toInt();
    // With both display settings unchanged, the config file is not touched at all.
    if (config_.hoverMark != shown.hoverMark || config_.scalePercent != shown.scalePercent) {
        // The file is read again instead of writing config_. Other keys then keep what the file
        // holds now, not what it held when the dialog opened.
        ConfigRecord record = ConfigRead(game_.AppPath);
        record.hoverMark = config_.hoverMark;
        record.scalePercent = config_.scalePercent;
        // config_ takes the new record before the write, so Config() reports the chosen settings
        // even when the write fails.
        config_ = record;
        const FileResult result = ConfigWrite(game_.AppPath, record);
        if (!result.ok()) FileErrorBox(this, result.error);
    }
    accept();
}

// Accepted comes only from Accept; Cancel and the close box reject.
std::optional<ConfigRecord> set_Rule(Game& game, SettingsStore& settings, QWidget* parent) {
    Rule dialog(game, settings, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Config();
}

}  // namespace hana
