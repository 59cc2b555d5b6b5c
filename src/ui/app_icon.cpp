/*
 * Collects every PNG under the :/icons resource tree into one QIcon; if none is found, the icon
 * stays empty.
 */
#include "ui/app_icon.h"

#include <QDirIterator>

namespace hana {

QIcon AppIcon() {
    QIcon icon;
    // :/icons/SIZExSIZE/apps/ID.png, one file a size.
    QDirIterator files(QStringLiteral(":/icons"), {QStringLiteral("*.png")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) icon.addFile(files.next());
    return icon;
}

}  // namespace hana
