#include "app/command_line.h"

#include <QCommandLineParser>
#include <QStringList>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ui/language_install.h"

namespace hana {

namespace {

// Printed before any application object exists: the translation is read straight from
// the program's embedded copy.
std::string Say(Language language, const char* source) {
    if (language == Language::English) {
        QTranslator english;
        if (english.load(QString::fromLatin1(kEnglishTranslation))) {
            const QString text = english.translate("CommandLine", source);
            if (!text.isEmpty()) return text.toStdString();
        }
    }
    return source;
}

bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Qt picks the window system from these; with none of them it aborts on the first window.
bool DisplayGiven(const QStringList& arguments) {
    return Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("QT_QPA_PLATFORM") ||
           arguments.contains(QStringLiteral("-platform")) ||
           arguments.contains(QStringLiteral("--platform"));
}

}  // namespace

std::optional<int> CommandLineAnswer(int argc, char** argv, Language language) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption help = parser.addHelpOption();
    // Read before Qt starts (see LanguageArgument); named here so it is no stray argument.
    parser.addOption(
        QCommandLineOption(QStringLiteral("lang"), QString(), QStringLiteral("ja|en")));
    parser.parse(arguments);
    if (parser.isSet(version)) {
        std::puts("sumoraki " SUMORAKI_VERSION);
        return 0;
    }
    if (parser.isSet(help)) {
        std::puts(
            Say(language, QT_TRANSLATE_NOOP("CommandLine",
                                            "使い方: sumoraki [--help] [--version] [--lang ja|en]  "
                                            "三人で打つ花札(八八)「すもらき」を起動します。"))
                .c_str());
        return 0;
    }
    if (!DisplayGiven(arguments)) {
        std::fputs(
            Say(language, QT_TRANSLATE_NOOP("CommandLine",
                                            "sumoraki: 画面がありません。グラフィカルなセッション"
                                            "(X11 または Wayland)の中で起動してください。\n"))
                .c_str(),
            stderr);
        return 1;
    }
    return std::nullopt;
}

}  // namespace hana
