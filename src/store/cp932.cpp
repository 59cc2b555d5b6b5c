/*
 * Converts text between UTF-8 and code page 932 with Qt's converters, giving nothing rather than a
 * lossy result. Each direction checks that the codec exists and reports conversion errors. The
 * stateless flag makes every call independent of the ones before it.
 */
#include "store/cp932.h"

#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

namespace hana {

std::optional<std::string> Cp932FromUtf8(std::string_view utf8) {
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    // Malformed UTF-8 came in: it would go out changed.
    if (text.toUtf8() != QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size()))) {
        return std::nullopt;
    }
    QStringEncoder encoder("CP932", QStringConverter::Flag::Stateless);
    if (!encoder.isValid()) return std::nullopt;
    const QByteArray bytes = encoder.encode(text);
    // The encoder flags a character that has no code page 932 form.
    if (encoder.hasError()) return std::nullopt;
    return bytes.toStdString();
}

std::optional<std::string> Utf8FromCp932(std::string_view bytes) {
    QStringDecoder decoder("CP932", QStringConverter::Flag::Stateless);
    if (!decoder.isValid()) return std::nullopt;
    const QString text =
        decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (decoder.hasError()) return std::nullopt;
    return text.toUtf8().toStdString();
}

}  // namespace hana
