#pragma once

#include <gtest/gtest.h>

#include "records/kifu_folder.h"
#include "records/kifu_replay.h"
#include "records/recorded_game.h"
#include "support/temp_folder.h"

namespace hana::test {

// A whole game played with the human at random and recorded, then read back and replayed.
inline KifuReplayResult RecordAndReplay(std::uint64_t seed, bool easy, bool frames = false,
                                        Kifu* kifu = nullptr) {
    TempFolder folder;
    std::string path;
    PlayRecordedGame(folder.path(), seed, easy ? ComLevel::Easy : ComLevel::Normal, 0, &path);
    const KifuReadResult read = KifuReadFile(path);
    EXPECT_TRUE(read.kifu) << read.error;
    if (kifu != nullptr && read.kifu) *kifu = *read.kifu;
    Game setup;
    CardPriorityMake(setup);
    return KifuReplay(*read.kifu, setup, frames);
}

}  // namespace hana::test
