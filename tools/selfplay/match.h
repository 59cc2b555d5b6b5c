#pragma once

namespace hana::selfplay {

// The match tool: `--levels A,B,C` seats a level in each seat, `--match LEVEL` plays the
// duplicate match. Returns the exit code; 2 with a usage line for arguments it cannot read.
int MatchMain(int argc, char** argv);

// True when the arguments ask for the match tool rather than plain self-play.
bool WantsMatch(int argc, char** argv);

}  // namespace hana::selfplay
