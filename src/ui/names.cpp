/*
 * Turns the game's card codes and yaku names into text for the current language through Qt's
 * translator. Card names are looked up in the Card context. A yaku gloss is found by matching a
 * listed yaku's translated name against the text on screen.
 */
#include "ui/names.h"

#include <QCoreApplication>

#include "core/fuda_name.h"

namespace hana {

namespace {

// The yaku that have a gloss; the gloss's source text is the name itself.
constexpr const char* kGlossed[] = {
    QT_TRANSLATE_NOOP("YakuGloss", "五光"),     QT_TRANSLATE_NOOP("YakuGloss", "四光"),
    QT_TRANSLATE_NOOP("YakuGloss", "七短"),     QT_TRANSLATE_NOOP("YakuGloss", "青短"),
    QT_TRANSLATE_NOOP("YakuGloss", "赤短"),     QT_TRANSLATE_NOOP("YakuGloss", "素十六"),
    QT_TRANSLATE_NOOP("YakuGloss", "総八"),     QT_TRANSLATE_NOOP("YakuGloss", "二八"),
    QT_TRANSLATE_NOOP("YakuGloss", "飛込み"),   QT_TRANSLATE_NOOP("YakuGloss", "抜け役"),
    QT_TRANSLATE_NOOP("YakuGloss", "三本"),     QT_TRANSLATE_NOOP("YakuGloss", "立三本"),
    QT_TRANSLATE_NOOP("YakuGloss", "二三本"),   QT_TRANSLATE_NOOP("YakuGloss", "二立三本"),
    QT_TRANSLATE_NOOP("YakuGloss", "赤"),       QT_TRANSLATE_NOOP("YakuGloss", "短一"),
    QT_TRANSLATE_NOOP("YakuGloss", "十一"),     QT_TRANSLATE_NOOP("YakuGloss", "からす"),
    QT_TRANSLATE_NOOP("YakuGloss", "光一"),     QT_TRANSLATE_NOOP("YakuGloss", "喰付"),
    QT_TRANSLATE_NOOP("YakuGloss", "手四"),     QT_TRANSLATE_NOOP("YakuGloss", "はねけん"),
    QT_TRANSLATE_NOOP("YakuGloss", "一二四"),   QT_TRANSLATE_NOOP("YakuGloss", "四三"),
    QT_TRANSLATE_NOOP("YakuGloss", "下げ取消"), QT_TRANSLATE_NOOP("YakuGloss", "下げ叩き"),
};

}  // namespace

QString CardName(int code) {
    const std::string_view name = FudaName(code);
    // An empty name from the table gives an empty string without a translator lookup.
    if (name.empty()) return {};
    // The table's names are literals, so the view ends in a terminating zero.
    return QCoreApplication::translate("Card", name.data());
}

// A yaku not listed in kGlossed, or whose translated name differs from shown, gives an empty
// string; the first listed match wins.
QString YakuGloss(const QString& shown) {
    for (const char* source : kGlossed) {
        if (QCoreApplication::translate("Yaku", source) != shown) continue;
        const QString gloss = QCoreApplication::translate("YakuGloss", source);
        // When the YakuGloss context has no translation, the lookup returns the source text
        // itself, and that counts as no gloss.
        return gloss == QString::fromUtf8(source) ? QString() : gloss;
    }
    return {};
}

}  // namespace hana
