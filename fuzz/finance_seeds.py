"""Writes the finance fuzzer's seed corpus into the folder given: the calls of the financial
functions' tests and the loans, dates and deposits of the engines' tests, encoded as the finance fuzzer
(finance_fuzzer.h) reads its input through FuzzedDataProvider (every value taken from the end of the
input, its most significant byte first).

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


def boolean(value):
    return integral(int(value), 0, 255)


def within(value, lowest, highest):
    """A value typed into a box for lowest..highest, as a fraction of that range."""
    return integral(0, 0, 2) + probability((value - lowest) / (highest - lowest))


def whole(value, lowest, highest):
    """A whole number typed into a box for lowest..highest."""
    return integral(1, 0, 2) + integral(value, lowest, highest)


def date(text):
    """A date d/m/y of the years around the supported span."""
    d, m, y = (int(part) for part in text.split("/"))
    return boolean(False) + integral(y, 1895, 2205) + integral(m, 0, 13) + integral(d, 0, 32)


def loan(amount, rate, periods, extra=0, extra_from=1, one_offs=(), equal_principal=False, grace=0, balloon=0,
         changes=()):
    """The schedule's input: one-offs as (period, amount, lowers the instalment), changes as (period, rate)."""
    stream = whole(amount, 0, 10**11) + within(rate, 0, 0.02) + whole(periods, 0, 480)
    stream += whole(extra, 0, 10**4) + whole(extra_from, 0, 480) + integral(len(one_offs), 0, 3)
    for period, paid, lowers in one_offs:
        stream += whole(period, 0, 480) + whole(paid, 0, 10**5) + boolean(lowers)
    stream += boolean(equal_principal) + whole(grace, 0, 60) + whole(balloon, 0, 10**11)
    stream += integral(len(changes), 0, 3)
    for period, rate_then in changes:
        stream += whole(period, 0, 480) + within(rate_then, 0, 0.02)
    return stream


def offer(amount, rate, levy, months, fee, share, monthly):
    return (whole(amount, 0, 10**11) + within(rate, 0, 0.3) + within(levy, 0, 0.012) + whole(months, 0, 600)
            + whole(fee, 0, 10**4) + within(share, 0, 0.05) + within(monthly, 0, 20))


BASES = ["Actual360", "Actual365", "Thirty360"]


def deposit(capital, rate, tax, months=0, monthly=False, dates=("1/1/2025", "1/1/2025"), basis="Actual360"):
    return (whole(capital, 0, 10**11) + within(rate, 0, 10) + whole(tax, 0, 100) + whole(months, 0, 3600)
            + boolean(monthly) + date(dates[0]) + date(dates[1]) + integral(BASES.index(basis), 0, 2)
            + integral(0, 0, 10**13))


FUNCTIONS = ["FV", "PV", "Pmt", "IPmt", "PPmt", "NPer", "Rate", "NPV", "schedule", "dates", "loan-cost", "cents",
             "calendar", "day-count", "deposit"]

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

# (engine, its input)
ENGINES = [
    ("schedule", loan(150000, 0.005, 360)),
    ("schedule", loan(150000, 0.005, 360, equal_principal=True)),
    ("schedule", loan(150000, 0.005, 360, changes=[(61, 0.006)])),
    ("schedule", loan(100000, 0.004, 120, grace=12)),
    ("schedule", loan(30000, 0.006, 48, balloon=10000)),
    ("schedule", loan(150000, 0.005, 360, 100, 13, [(24, 10000, True), (36, 5000, False)])),
    ("dates", loan(180000, 0.0425 / 12, 360) + date("15/3/2025") + boolean(True) + integral(0, 0, 3)),
    ("dates", loan(20000, 0.01, 40) + date("31/1/2025") + boolean(True) + integral(1, 0, 3)),
    ("loan-cost", offer(15000, 0.099, 0.006, 60, 150, 0.01, 0)),
    ("loan-cost", offer(8000, 0, 0, 24, 240, 0, 0)),
    ("loan-cost", offer(200000, 0.038, 0.0012, 360, 1500, 0, 0)),
    ("cents", boolean(True) + whole(10**13, 0, 2 * 10**13)),
    ("cents", boolean(False) + anything(-LARGEST)),
    ("calendar", date("31/1/2024") + integral(13, -4000, 4000)),
    ("calendar", date("31/3/2024") + integral(-1, -4000, 4000)),
    ("day-count", date("29/2/2024") + date("28/2/2025") + integral(0, 0, 2) + whole(10000, 0, 10**11)
     + whole(5, 0, 100)),
    ("day-count", date("29/2/2024") + date("28/2/2025") + integral(2, 0, 2) + whole(10000, 0, 10**11)
     + whole(5, 0, 100)),
    ("deposit", deposit(10000, 2, 15, 12)),
    ("deposit", deposit(50000, 1.5, 15, 12, monthly=True)),
    ("deposit", deposit(25000, 2.1, 15, dates=("1/3/2025", "1/6/2025"), basis="Actual365")),
]


def main():
    folder = pathlib.Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    seeds = [(function, b"".join(arguments) + rest) for function, arguments, rest in CALLS] + ENGINES
    for number, (function, stream) in enumerate(seeds):
        stream = integral(FUNCTIONS.index(function), 0, len(FUNCTIONS) - 1) + stream
        (folder / f"{number:02}-{function}").write_bytes(stream[::-1])


if __name__ == "__main__":
    main()
