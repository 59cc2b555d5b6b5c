#include "ui/language_install.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <map>
#include <utility>

#include "lang/tr.h"
#include "store/config_file.h"

namespace hana {

namespace {

Language g_inForce = Language::Japanese;

// The rules ask for the same few texts over and over (every score, every card point),
// some of them from the search threads: each thread keeps what it has looked up. Every
// text given to Tr is a literal or a static table entry, so its address names it.
std::string QtTranslate(const char* context, const char* source) {
    thread_local std::map<std::pair<const char*, const char*>, std::string> known;
    const auto key = std::make_pair(context, source);
    if (const auto found = known.find(key); found != known.end()) return found->second;
    std::string text = QCoreApplication::translate(context, source).toStdString();
    known.emplace(key, text);
    return text;
}

// Qt's own Japanese, for the standard buttons (はい, いいえ, キャンセル); null when missing.
QTranslator* JapaneseQt(QApplication& app) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_ja"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return nullptr;
    }
    QApplication::installTranslator(translator);
    return translator;
}

}  // namespace

Language LanguageChoose(int argc, const char* const* argv, const std::string& dataFolder) {
    if (const std::optional<Language> given = LanguageArgument(argc, argv)) return *given;
    return ConfigRead(dataFolder).language;
}

QString TranslateInto(Language language, const char* context, const char* source) {
    if (language == Language::English) {
        QTranslator english;
        if (english.load(QString::fromLatin1(kEnglishTranslation))) {
            const QString text = english.translate(context, source);
            if (!text.isEmpty()) return text;
        }
    }
    return QString::fromUtf8(source);
}

Language LanguageInForce() {
    return g_inForce;
}

bool InstallLanguage(QApplication& app, Language language) {
    // One translation at a time: a second call switches (the tests run both languages).
    static QPointer<QTranslator> installed;
    if (!installed.isNull()) {
        QApplication::removeTranslator(installed);
        delete installed;
    }
    SetTranslator(nullptr);
    g_inForce = Language::Japanese;
    if (language == Language::Japanese) {
        installed = JapaneseQt(app);
        return !installed.isNull();
    }
    auto* translator = new QTranslator(&app);
    if (!translator->load(QString::fromLatin1(kEnglishTranslation))) {
        delete translator;
        return false;
    }
    QApplication::installTranslator(translator);
    installed = translator;
    SetTranslator(QtTranslate);
    g_inForce = Language::English;
    return true;
}

}  // namespace hana
