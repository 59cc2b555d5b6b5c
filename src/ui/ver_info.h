#pragma once

#include <QDialog>

namespace hana {

// The about window.
class VerInfo : public QDialog {
    Q_OBJECT
  public:
    explicit VerInfo(QWidget* parent = nullptr);
};

// Lays out and shows the about window modally; O.K. closes it.
void set_VerInfo(QWidget* parent);

}  // namespace hana
