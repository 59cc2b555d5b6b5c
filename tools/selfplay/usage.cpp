/*
 * Holds the tool's help text and the two helpers an argument reader needs to report it. Usage
 * prints that text and returns the exit status the caller should end with, while AsksHelp tells
 * whether one argument asks for it. Both are stateless and share only the text, so either can be
 * called at any point while the arguments are read.
 */
#include "selfplay/usage.h"

#include <cstdio>
#include <cstring>

namespace hana::selfplay {

namespace {

// Adjacent literals join into one string that Usage prints with a single fputs; every line carries
// its own newline, so an added option line needs its own \n too.
constexpr const char* kUsage =
    "usage: selfplay [--games N] [--seed S] [--first G] [--quiet] [--unchecked]\n"
    "       selfplay --levels A,B,C [--games N] [--seed S] [--first G] [--budget D | --clock]\n"
    "       selfplay --match strong|easy [--deals N] [--seed S] [--first D]\n"
    "                [--budget D | --clock]\n"
    "       selfplay --help\n"
    "\n"
    "Self-play (the first form) plays whole games with no window and checks the game's\n"
    "invariants after every turn; a broken invariant ends the run with exit status 1.\n"
    "  --games N     games to play (default 1000; with --levels, 300)\n"
    "  --seed S      the run's seed (default 1)\n"
    "  --first G     the first game's number: game G of seed S is the same on every run\n"
    "  --quiet       no progress line\n"
    "  --unchecked   play without the checks, to time the rules alone\n"
    "\n"
    "The match tool (--levels, --match) seats levels against each other.\n"
    "  --levels A,B,C  the level of seats 0, 1 and 2: easy, normal or strong; seat 0 may\n"
    "                  also be random\n"
    "  --match L       duplicate match of level L (strong or easy) against normal: every\n"
    "                  deal played with L and with normal in the same seat\n"
    "  --deals N       deals of the duplicate match (default 100)\n"
    "  --first D       the first deal's (or game's) number\n"
    "  --budget D      deals a strong seat searches per decision (default 300)\n"
    "  --clock         a strong seat thinks for the window's time instead of a budget\n"
    "  --no-inference  a strong seat samples the hidden cards uniformly (by default it\n"
    "                  samples them as the month's history makes them likely)\n"
    "  --no-gathered   a strong seat does not read where the cards lie from the order the\n"
    "                  last month's captured cards were gathered in\n"
    "  --light-month   with --levels: every game is one month alone, dealt from a gathered\n"
    "                  deck shuffled lightly (to measure what reading the gathering gains)\n"
    "  --last-months N with --levels: only each game's last N months, from a fresh deck\n"
    "  --chain-steps N steps of each hidden hand's Markov chain a decision (default 400)\n"
    "  --lookahead N   a strong seat looks ahead at its next N own hand cards (and every\n"
    "                  sage answer) inside each playout (default 0: the cascade plays them)\n"
    "  --inner D       with --lookahead, each such choice judged on D deals sampled afresh\n"
    "                  from what the seat sees then (default 0: on the playout's own deal)\n"
    "  --min-deals N   deals every candidate is played on before any is dropped\n"
    "  --drop-z Z      standard errors behind the leader that drop a candidate\n"
    "  --standing W    what first place is worth in the last months, in points (default 60;\n"
    "                  0 counts kan alone)\n"
    "  --games-out F   write every game to F, one line each, for tools/selfplay/paired.py\n"
    "  --help, -h      this text\n";

}  // namespace

// The same flag picks both the stream and the status: Usage(true) prints to stdout and returns 0,
// while Usage() after a bad argument prints to stderr and returns 2, so help output can be piped
// apart from error output.
int Usage(bool asked) {
    std::fputs(kUsage, asked ? stdout : stderr);
    return asked ? 0 : 2;
}

// strcmp returns 0 on a match, hence the negation; only exact matches count, so "--help=x" or
// "-help" yields false, and arg must not be null.
bool AsksHelp(const char* arg) {
    return !std::strcmp(arg, "--help") || !std::strcmp(arg, "-h");
}

}  // namespace hana::selfplay
