#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;

namespace hana {

// The field state window: the field level's name and a "do not show again" box.
class BaHyouzi : public QDialog {
    Q_OBJECT
  public:
    BaHyouzi(const QString& baName, QWidget* parent = nullptr);
    bool DoNotShowAgain() const;

  protected:
    // Only O.K. closes it, so the tick box is always read.
    void reject() override {}

  private:
    QCheckBox* check_ = nullptr;
};

}  // namespace hana
