#!/usr/bin/env python3
"""The ratio of two programs' medians, with a bootstrap interval over interleaved rounds.

Reads one round a line, "YARDSTICK PROGRAM" (the same figure of each, taken in the same round),
and prints the yardstick's median, the program's, their ratio and its 95 % interval: the rounds
drawn again with replacement 2000 times, each time the ratio of the two medians, so that what
the machine did in one round weighs on both programs alike.
  interval.py < PAIRS
"""
import random
import statistics
import sys

DRAWS = 2000


def main():
    rounds = [tuple(float(value) for value in line.split()) for line in sys.stdin if line.strip()]
    if not rounds:
        sys.exit("interval.py: no rounds read")
    yardstick = statistics.median(first for first, _ in rounds)
    program = statistics.median(second for _, second in rounds)
    draw = random.Random(1)
    ratios = []
    for _ in range(DRAWS):
        drawn = draw.choices(rounds, k=len(rounds))
        ratios.append(statistics.median(second for _, second in drawn) /
                      statistics.median(first for first, _ in drawn))
    ratios.sort()
    low, high = ratios[int(DRAWS * 0.025)], ratios[int(DRAWS * 0.975) - 1]
    print(f"{yardstick:.1f} {program:.1f} x{program / yardstick:.3f} [{low:.3f}-{high:.3f}]")


main()
