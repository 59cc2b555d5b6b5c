#pragma once

#include <QString>

namespace hana {

// The help page's text as an assistive tool reads it. A rich text document keeps marks of
// its own in the text (U+FDD0/U+FDD1 around each table and cell, U+FFFC for each picture,
// U+2029 between paragraphs); they are given as line breaks and spaces, one for one, so
// that every offset still points at the same place in the page.
QString ReadableHelpText(QString raw);

// Makes the help page (hana::HelpBrowser) read through ReadableHelpText. Once per run.
void InstallHelpPageAccessible();

}  // namespace hana
