#!/usr/bin/env python3
"""Pairs the duplicate games of match runs written with --games-out.

  paired.py --vs A.txt B.txt   B's candidate against A's on the deals and seats both played
  paired.py RUN.txt [...]      one run, or the parts of one run split over processes: the
                               candidate against normal over all of them
  paired.py --seat0 A.txt B.txt  two --levels runs on the same games: seat 0's score in B
                               against A, game by game

Scores are in points (12 to the kan); figures are printed in kan with a normal 95 % interval.
"""
import math
import sys


def read(paths, level="strong"):
    """Duplicate lines by (deal, seat): (normal's score, the candidate's, its first place);
    --levels lines ("game") by (game, 0): (the three scores)."""
    games = {}
    for path in paths:
        with open(path) as f:
            for line in f:
                fields = line.split()
                if fields[0] != level:
                    continue
                if level == "game":
                    games[(int(fields[1]), 0)] = tuple(int(x) for x in fields[2:5])
                else:
                    _, deal, seat, base, score, first = fields
                    games[(int(deal), int(seat))] = (int(base), int(score), float(first))
    return games


def summary(label, xs):
    n = len(xs)
    mean = sum(xs) / n
    sd = math.sqrt(sum((x - mean) ** 2 for x in xs) / (n - 1)) if n > 1 else 0.0
    half = 1.96 * sd / math.sqrt(n)
    print(f"{label}: n {n}, mean {mean:+.3f}, 95 % [{mean - half:+.3f}, {mean + half:+.3f}], sd {sd:.2f}")


def main(argv):
    if len(argv) < 2 or argv[1] in ("-h", "--help"):
        print(__doc__)
        return 2
    if argv[1] == "--seat0":
        if len(argv) != 4:
            print(__doc__)
            return 2
        a, b = read([argv[2]], "game"), read([argv[3]], "game")
        keys = sorted(a.keys() & b.keys())
        summary("seat 0, B - A, kan per game", [(b[k][0] - a[k][0]) / 12 for k in keys])
        summary("seat 0 in A, kan", [a[k][0] / 12 for k in keys])
        summary("seat 0 in B, kan", [b[k][0] / 12 for k in keys])
        return 0
    if argv[1] == "--vs":
        if len(argv) != 4:
            print(__doc__)
            return 2
        a, b = read([argv[2]]), read([argv[3]])
        keys = sorted(a.keys() & b.keys())
        if not keys:
            print("no game in common")
            return 1
        summary("B - A, kan per game", [(b[k][1] - a[k][1]) / 12 for k in keys])
        summary("B - A, first place", [b[k][2] - a[k][2] for k in keys])
        summary("A vs normal, kan", [(a[k][1] - a[k][0]) / 12 for k in keys])
        summary("B vs normal, kan", [(b[k][1] - b[k][0]) / 12 for k in keys])
        return 0
    g = read(argv[1:])
    keys = sorted(g)
    summary("candidate vs normal in the same seat, kan", [(g[k][1] - g[k][0]) / 12 for k in keys])
    summary("candidate's final score, kan", [g[k][1] / 12 for k in keys])
    summary("candidate's first place", [g[k][2] for k in keys])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
