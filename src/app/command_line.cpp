/*
 * Decides at start-up, before any Qt application object exists, whether the program should stop
 * here and with which exit code. It parses argv with QCommandLineParser, accepting QApplication's
 * own options (hidden from help) and --lang. It answers bad arguments with 2, --version and --help
 * with 0, and an unreachable display with 1. An empty optional means start-up goes on.
 */
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ui/language_install.h"

#ifdef SUMORAKI_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace hana {

namespace {

// Printed before any application object exists.
std::string Say(Language language, const char* source) {
    return TranslateInto(language, "CommandLine", source).toStdString();
}

// A variable set to an empty string counts as unset.
bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

bool PlatformGiven(const QStringList& arguments) {
    return Set("QT_QPA_PLATFORM") || arguments.contains(QStringLiteral("-platform")) ||
           arguments.contains(QStringLiteral("--platform"));
}

// Qt picks the window system from these; with none of them, or with an X display that
// does not answer, it aborts on the first window.
bool DisplayReachable(const QStringList& arguments, const QString& displayOption) {
    // Wayland, or a platform the user named, is not probed; Qt is left to deal with it.
    if (Set("WAYLAND_DISPLAY") || PlatformGiven(arguments)) return true;
    // With neither DISPLAY nor --display there is no X server to try.
    if (!Set("DISPLAY") && displayOption.isEmpty()) return false;
#ifdef SUMORAKI_HAVE_XCB
    const QByteArray name = displayOption.toLocal8Bit();
    // A null name makes xcb_connect fall back to DISPLAY. The connection is opened only to test it
    // and is closed whether or not it succeeded.
    xcb_connection_t* connection =
        xcb_connect(displayOption.isEmpty() ? nullptr : name.constData(), nullptr);
    const bool reached = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reached;
#else
    // Without XCB support, a set DISPLAY or --display is accepted unprobed.
    return true;
#endif
}

// The options QApplication reads itself: accepted, and left in argv for it.
void AddQtOptions(QCommandLineParser& parser) {
    // These are declared as taking a value, so that in "-style fusion" the word fusion is not read
    // as a stray positional argument.
    const char* withValue[] = {"platform",  "platformpluginpath", "platformtheme", "plugin",
                               "qwindowgeometry", "geometry",   "qwindowicon",   "qwindowtitle",
                               "title",     "session",            "style",         "stylesheet",
                               "display",   "name",               "qmljsdebugger"};
    const char* flags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
    for (const char* name : withValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : flags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

}  // namespace

std::optional<int> CommandLineAnswer(int argc, char** argv, Language language) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    // Makes "-platform xcb" parse like "--platform xcb", the single-dash form QApplication itself
    // accepts.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption help = parser.addHelpOption();
    // Read before Qt starts (see LanguageArgument); named here so it is no stray argument.
    parser.addOption(
        QCommandLineOption(QStringLiteral("lang"), QString(), QStringLiteral("ja|en")));
    AddQtOptions(parser);
    // A positional argument gives no parse error, so it is caught here. For example, "sumoraki
    // foo" prints the extra-argument message naming foo, then the usage line, and returns 2.
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        const QString what =
            parser.errorText().isEmpty()
                ? QString::fromStdString(
                      Say(language, QT_TRANSLATE_NOOP("CommandLine", "余分な引数: %1")))
                      .arg(parser.positionalArguments().join(QLatin1Char(' ')))
                : parser.errorText();
        const std::string usage = Say(
            language, QT_TRANSLATE_NOOP("CommandLine",
                                        "使い方: sumoraki [--help] [--version] [--lang ja|en]"));
        std::fprintf(stderr, "sumoraki: %s\n%s\n", what.toLocal8Bit().constData(), usage.c_str());
        return 2;
    }
    // Version is checked before help, so when both are given only the version is printed.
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
    // The display is checked only after the arguments pass, so --help and --version work without
    // one.
    if (!DisplayReachable(arguments, parser.value(QStringLiteral("display")))) {
        std::fputs(
            Say(language, QT_TRANSLATE_NOOP("CommandLine",
                                            "sumoraki: 画面がありません。グラフィカルなセッション"
                                            "(X11 または Wayland)の中で起動してください。\n"))
                .c_str(),
            stderr);
        return 1;
    }
    // No answer: the caller goes on to create the application.
    return std::nullopt;
}

}  // namespace hana
