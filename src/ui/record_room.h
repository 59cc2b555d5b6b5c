#pragma once

#include <QDialog>
#include <array>
#include <optional>
#include <string>

#include "core/game.h"
#include "store/record_file.h"

class QLabel;

namespace hana {

// Where the records room reads the statistics and erases them.
class RecordRoomFile {
  public:
    virtual ~RecordRoomFile() = default;
    // Nothing when a statistics file exists but cannot be read.
    virtual std::optional<StatsFile> RecordRead() = 0;
    // Deletes the statistics; a missing file counts as erased. Empty on success, otherwise
    // the text to show the player.
    virtual std::string RecordErase() = 0;
};

// The records room: places, scores and yaku counts of the three seats, and the erase
// command.
class RecordRoom : public QDialog {
    Q_OBJECT
  public:
    RecordRoom(const std::array<std::string, kPlayers>& names, RecordRoomFile& file,
               QWidget* parent = nullptr);

    void RecordShow(const std::array<SeatFigures, kPlayers>& figures);

  private:
    void EraseClick();

    RecordRoomFile& file_;
    // Value labels 0..8 of each seat's column; 5 and 6 do not exist.
    std::array<std::array<QLabel*, 9>, kPlayers> values_{};
    std::array<std::array<QLabel*, kYakuRows>, kPlayers> counts_{};
};

// Lays out the records room, fills it from the statistics and shows it modally. A file
// that cannot be read is reported instead.
void set_RecordRoom(const Game& game, RecordRoomFile& file, QWidget* parent);

// The same over the statistics file in the program's folder: from the option menu's
// "記録室(&R)" and the game result's "記録室を見る".
void set_RecordRoom(const Game& game, QWidget* parent);

}  // namespace hana
