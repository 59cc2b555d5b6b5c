#pragma once

#include <QDialog>
#include <array>

class QLabel;

namespace hana {

class FudaBox;

// The dealer decision window: four face-down cards, a name beside each. The first click
// on a card is reported and then the cards take no more clicks.
class OyaKime : public QDialog {
    Q_OBJECT
  public:
    explicit OyaKime(QWidget* parent = nullptr);

    // The card clicked, -1 before any.
    int Picked() const { return picked_; }
    void FudaShow(int index, int code);
    void SetPlayer(int index, const QString& name);

    QLabel* Label1 = nullptr;
    std::array<FudaBox*, 4> Fuda{};
    std::array<QLabel*, 4> Player{};

  signals:
    void picked(int index);

  protected:
    // No close box and no Escape: a card must be picked.
    void reject() override {}
    // Arrows, Tab and 1..4 mark a card, Enter or Space picks the marked one.
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    void Pick(int index);
    void MarkCard(int index);

    int picked_ = -1;
    int marked_ = -1;
};

}  // namespace hana
