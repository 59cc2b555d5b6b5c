#pragma once

#include <QString>

namespace hana {

// Names on screen in the language in force, from the rules' one table of each: the card
// names serve the table, the tooltips and the accessible names alike.
QString CardName(int code);

// The short gloss of a yaku as the windows show its name ("Akatan" gives "Akatan — the
// three red poetry ribbons"), for its tooltip; empty where the language needs none, as in
// Japanese, whose names are the game's own words.
QString YakuGloss(const QString& shown);

}  // namespace hana
