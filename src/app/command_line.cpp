#include "app/command_line.h"

#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace hana {

namespace {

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

std::optional<int> CommandLineAnswer(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption help = parser.addHelpOption();
    parser.parse(arguments);
    if (parser.isSet(version)) {
        std::puts("sumoraki " SUMORAKI_VERSION);
        return 0;
    }
    if (parser.isSet(help)) {
        std::puts("使い方: sumoraki [--help] [--version]  三人で打つ花札(八八)「すもらき」を起動します。");
        return 0;
    }
    if (!DisplayGiven(arguments)) {
        std::fputs("sumoraki: 画面がありません。グラフィカルなセッション(X11 または Wayland)の中で"
                   "起動してください。\n",
                   stderr);
        return 1;
    }
    return std::nullopt;
}

}  // namespace hana
