#pragma once

#include <QObject>
#include <array>
#include <string>

#include "lang/language.h"

class QAction;

namespace hana {

class Form1;

// オプション › 言語 / Language: Japanese or English, kept in the settings beside Rule. The
// whole table and every window are laid out in one language, so a change takes effect at
// the next start; the item says so.
class LanguageMenu : public QObject {
    Q_OBJECT
  public:
    LanguageMenu(Form1& form, std::string dataFolder, Language inForce);

    std::array<QAction*, 2> items{};  // 日本語, English

  private:
    void Choose(Language language);

    Form1& form_;
    std::string dataFolder_;
    Language inForce_;
};

}  // namespace hana
