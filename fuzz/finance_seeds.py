"""Writes the finance fuzzer's seed corpus into the folder given: the calls of the financial
functions' tests, encoded as finance_fuzzer.cpp reads its input through FuzzedDataProvider (every
value taken from the end of the input, its most significant byte first).

usage: finance_seeds.py FOLDER
"""

import pathlib
import sys

LARGEST = 1.7976931348623157e308


def integral(value, lowest, highest):
    """A whole number in [lowest, highest], in as many bytes as the provider reads for that range."""
    span, size = highest - lowest, 0
    while size < 8 and span >> (8 * size) > 0:
        size += 1
    return (value - lowest).to_bytes(size, "big")


def probability(share):
    """The 64-bit draw that gives the share of a range; a share that rounds to 1 is the largest draw."""
    return min(round(share * (2**64 - 1)), 2**64 - 1).to_bytes(8, "big")


def rate(value):
    return integral(0, 0, 4) + probability((value + 1.5) / 3)


def count(value):
    return integral(1, 0, 4) + integral(value, -40000, 40000)


def amount(value):
    return integral(2, 0, 4) + probability((value + 1e7) / 2e7)


def small(value):
    return integral(3, 0, 4) + integral(value, -2, 2)


def anything(value):
    """Any double: one half of the range or the other, then the share of it."""
    upper = value >= 0
    share = value / LARGEST if upper else (value + LARGEST) / LARGEST
    return integral(4, 0, 4) + integral(int(upper), 0, 255) + probability(share)


FUNCTIONS = ["FV", "PV", "Pmt", "IPmt", "PPmt", "NPer", "Rate", "NPV"]

# (function, its six arguments, what follows them: Rate's guess flag, NPV's values)
CALLS = [
    ("FV", [rate(0.1), count(2), small(0), amount(-1000), small(0), small(0)], b""),
    ("FV", [small(1), count(2000), small(0), small(-1), small(0), small(0)], b""),
    ("FV", [small(-1), count(2), amount(100), small(0), small(0), small(0)], b""),
    ("PV", [rate(-0.9), count(400), small(0), small(1), small(0), small(0)], b""),
    ("PV", [small(-2), count(2), amount(100), small(0), small(1), small(0)], b""),
    ("Pmt", [rate(0.1), count(0), amount(-1000), small(0), small(0), small(0)], b""),
    ("Pmt", [anything(1e10), small(1), anything(-1e300), small(0), small(0), small(0)], b""),
    ("IPmt", [rate(0.1), small(0), count(2), amount(-1000), small(0), small(0)], b""),
    ("IPmt", [rate(0.01), count(32767), count(32767), amount(-1000), small(0), small(1)], b""),
    ("PPmt", [rate(0.1), count(3), count(2), amount(-1000), small(0), small(1)], b""),
    ("NPer", [rate(0.1), amount(100), amount(-1000), small(0), small(0), small(0)], b""),
    ("NPer", [anything(1e-310), anything(-1e-309), small(1), small(0), small(0), small(0)], b""),
    ("Rate", [count(10), amount(100), amount(1000), small(0), small(0), small(0)], integral(0, 0, 255)),
    ("Rate", [count(2), amount(600), amount(-1000), small(0), small(0), rate(0.1)], integral(1, 0, 255)),
    ("NPV", [small(-1), small(0), small(0), small(0), small(0), small(0)], amount(1) + amount(1)),
    ("NPV", [rate(0.1), small(0), small(0), small(0), small(0), small(0)],
     amount(-1000) + amount(500) + amount(700)),
]


def main():
    folder = pathlib.Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for number, (function, arguments, rest) in enumerate(CALLS):
        stream = integral(FUNCTIONS.index(function), 0, 7) + b"".join(arguments) + rest
        (folder / f"{number:02}-{function}").write_bytes(stream[::-1])


if __name__ == "__main__":
    main()
