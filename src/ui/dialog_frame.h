#pragma once

class QDialog;

namespace hana {

// A fixed dialog with a title and no window buttons, its client area exactly
// width x height, centred on the screen.
void FixDialog(QDialog* dialog, int width, int height);

}  // namespace hana
