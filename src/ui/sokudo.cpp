/*
 * The display-speed dialog. A horizontal bar from 0 to 300, in hundredths of a second, edits
 * Game::DisplayWait, and a label under it shows the number. The constructor sets the bar from
 * DisplayWait. O,K. runs Accept, which writes the bar's value back and saves it through the
 * SettingsStore; Cancel leaves the Game as it was.
 */
#include "ui/sokudo.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>

#include "ui/dialog_frame.h"
#include "ui/english_layout.h"
#include "ui/fonts.h"

namespace hana {

namespace {

// These labels are bold Mincho. The caller places each one with ControlMove.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, double n,
                  Qt::Alignment align) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(NominalFont(kMincho, n, true));
    label->setAlignment(align | Qt::AlignTop);
    return label;
}

}  // namespace

Sokudo::Sokudo(Game& game, SettingsStore& settings, QWidget* parent)
    : QDialog(parent), game_(game), settings_(settings) {
    setWindowTitle(QCoreApplication::translate("Sokudo", "表示速度の設定"));
    FixDialog(this, 260, 130);

    ControlMove(MakeLabel(this, "Label1", QCoreApplication::translate("Sokudo", "表示速度"), 11,
                          Qt::AlignLeft),
                75, 25, 100, 10);
    ControlMove(MakeLabel(this, "Label2(0)", QCoreApplication::translate("Sokudo", "速"), 12,
                          Qt::AlignLeft),
                25, 15, 0, 37);
    ControlMove(MakeLabel(this, "Label2(1)", QCoreApplication::translate("Sokudo", "遅"), 12,
                          Qt::AlignLeft),
                25, 15, 235, 37);

    bar_ = new QScrollBar(Qt::Horizontal, this);
    bar_->setObjectName(QStringLiteral("HScroll1"));
    // A single step is one hundredth of a second; clicking the track moves the bar ten steps, a
    // tenth of a second.
    bar_->setRange(0, 300);
    bar_->setSingleStep(1);
    bar_->setPageStep(10);
    ControlMove(bar_, 200, 20, 30, 35);
    // The arrows move the bar from the start; Enter is "O,K.", Escape "キャンセル".
    bar_->setFocusPolicy(Qt::StrongFocus);
    bar_->setInvertedControls(false);  // → towards "遅", as the bar reads
    bar_->setFocus(Qt::OtherFocusReason);
    bar_->setAccessibleName(QCoreApplication::translate("Sokudo", "表示速度"));
    bar_->setAccessibleDescription(
        QCoreApplication::translate("Sokudo", "左が速く、右が遅い（百分の一秒）"));

    value_ = MakeLabel(this, "Label3", QString(), 11, Qt::AlignHCenter);
    ControlMove(value_, 50, 15, 110, 60);

    auto* ok = new QPushButton(QStringLiteral("O,K."), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setFont(NominalFont(kGothic, 10, false));
    ok->setDefault(true);  // Enter means "O,K.", wherever the focus is
    ControlMove(ok, 65, 25, 40, 85);
    auto* cancel = new QPushButton(QCoreApplication::translate("Sokudo", "キャンセル"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    cancel->setFont(NominalFont(kGothic, 10, false));
    ControlMove(cancel, 90, 25, 120, 85);

    // The label catches up with a dragged thumb only when it is let go.
    connect(bar_, &QScrollBar::valueChanged, value_, [this](int value) {
        // While the thumb is held, valueChanged still fires but the text waits. The sliderReleased
        // handler below catches it up.
        if (!bar_->isSliderDown()) value_->setText(QString::number(value));
    });
    connect(bar_, &QScrollBar::sliderReleased, value_,
            [this] { value_->setText(QString::number(bar_->value())); });
    connect(ok, &QPushButton::clicked, this, &Sokudo::Accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    EnglishSokudoLayout(this);

    // The conversion rounds to the nearest step: a DisplayWait of 0.5 gives 50, and 0.333 gives
    // 33. setValue keeps the value inside 0..300, so 4.0 would give 300.
    const int value = static_cast<int>(std::lround(game_.DisplayWait * 100));
    bar_->setValue(value);
    // The label reads the bar back so that it shows the clamped value. When the value stays at 0,
    // setValue emits nothing, and without this line the label would stay empty.
    value_->setText(QString::number(bar_->value()));
}

void Sokudo::Accept() {
    // The bar's step count becomes seconds: 50 gives 0.5.
    game_.DisplayWait = bar_->value() / 100.0;
    settings_.DisplayWaitWrite(game_);
    accept();
}

void set_Sokudo(Game& game, SettingsStore& settings, QWidget* parent) {
    Sokudo dialog(game, settings, parent);
    dialog.exec();
}

}  // namespace hana
