#!/usr/bin/python3
"""Writes the reference table of the finance functions: runtime/finance/tests/reference.txt.

Every problem is solved from the defining formulas of the time-value-of-money functions with
mpmath at 50 significant digits or more. For FV, PV, Pmt, IPmt, PPmt and NPer the working
precision rises until two evaluations 40 digits apart agree to 45 digits, so that formulas which
cancel (differences of huge powers, (1+r)^n - 1 for tiny rates) still give 45 correct digits.
At rates at or below -1, (1+r)^n is 0 (rate -1, n > 0) or a power of a negative base (whole n);
where the equation then has no value the row names the failure.
Rate's roots are counted by the sign changes of the cash flows (two changes: split at the one
minimum of the end value) and bisected in log(1 + r) at 70 digits; NPV is summed at 60 digits.
Each problem also gets its condition number, kappa = sum over the inputs x of |(x / f) df/dx|
(type excluded), the factor by which rounding the inputs alone can magnify their relative error;
below rate -1 the counts nper and per enter it through |1+r|^x, the sign held (see power).
Problems too ill-conditioned to hold a double to any digits (kappa above 4.5e12), results below
1e-290, subnormal inputs, and roots that a double cannot tell from -1, 0 or infinity are left out.

Run with Debian's python3-mpmath:  /usr/bin/python3 tools/finance_reference/generate.py
The output depends on nothing but the fixed seed: running it again gives the same file. For a
quick look, FINANCE_REFERENCE_ROWS=100 draws fewer problems (and overwrites the table).
"""

import math
import multiprocessing
import os
import random
import struct
import sys

from mpmath import mp, mpf

SEED = 20261222
PER_FUNCTION = int(os.environ.get("FINANCE_REFERENCE_ROWS", "2500"))
DBL_MAX = sys.float_info.max
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "runtime", "finance", "tests",
                   "reference.txt")


class NoValue(Exception):
    """The problem has no result; carries the failure kind the function must throw."""

    def __init__(self, kind):
        super().__init__(kind)
        self.kind = kind


# ---- The definitions, at the current mpmath precision ------------------------------------------

def start(t):
    return 0 if t == 0 else 1


# Set while kappa moves an input by a hair. Below rate -1 a whole nper or per then keeps the sign of
# (1+r)^x that it has when whole, and at rate -1 the power it has when whole, so that a count's term
# is that of the size |1+r|^x, as at every other rate.
HOLD_WHOLE_POWERS = False


def power(r, x):
    """(1 + r)^x where it has a real value: at rate -1, 1 for x = 0 and 0 above; below -1, whole x."""
    base = 1 + r
    if base > 0:
        return base ** x
    whole = mp.nint(x)
    held = HOLD_WHOLE_POWERS and abs(x - whole) <= mpf(10) ** -10 * max(1, abs(whole))
    if base == 0:
        x = whole if held else x
        if x < 0:
            raise NoValue("DivisionByZero")
        return mpf(1) if x == 0 else mpf(0)
    if x != whole and not held:
        raise NoValue("InvalidOperation")
    return (-1 if int(whole) % 2 else 1) * (-base) ** x


def moved(fn, args):
    """fn at arguments moved by a hair, whole powers held."""
    global HOLD_WHOLE_POWERS
    HOLD_WHOLE_POWERS = True
    try:
        return fn(*[mpf(a) for a in args])
    finally:
        HOLD_WHOLE_POWERS = False


def fv_def(r, n, pmt, pv, t):
    if r == 0:
        return -(pv + pmt * n)
    g = power(r, n)
    return -(pv * g + pmt * (1 + r * start(t)) * (g - 1) / r)


def pv_def(r, n, pmt, fv, t):
    if r == 0:
        return -(fv + pmt * n)
    g = power(r, n)
    if g == 0:
        raise NoValue("DivisionByZero")
    return -(fv + pmt * (1 + r * start(t)) * (g - 1) / r) / g


def pmt_def(r, n, pv, fv, t):
    if n == 0:
        raise NoValue("DivisionByZero")
    if r == 0:
        return -(pv + fv) / n
    g = power(r, n)
    divisor = (1 + r * start(t)) * (g - 1)
    if divisor == 0:
        raise NoValue("DivisionByZero")
    return -(pv * g + fv) * r / divisor


def ipmt_def(r, per, n, pv, fv, t):
    if not (1 <= per <= n):
        raise NoValue("NoResult")
    payment = pmt_def(r, n, pv, fv, t)
    if start(t) == 0:
        return fv_def(r, per - 1, payment, pv, 0) * r
    if per == 1:
        return mpf(0)
    return (fv_def(r, per - 2, payment, pv, 1) - payment) * r


def ppmt_def(r, per, n, pv, fv, t):
    if not (1 <= per <= n):
        raise NoValue("NoResult")
    return pmt_def(r, n, pv, fv, t) - ipmt_def(r, per, n, pv, fv, t)


def nper_def(r, pmt, pv, fv, t):
    if not r > -1:
        raise NoValue("InvalidOperation")
    if r == 0:
        if pmt == 0:
            raise NoValue("NoResult")
        return -(pv + fv) / pmt
    c = pmt * (1 + r * start(t)) / r
    if c + pv == 0:
        raise NoValue("NoResult")
    # (1+r)^n = (c - fv) / (c + pv) = 1 + q; log1p(q) where q is small, the log itself elsewhere
    q = -(pv + fv) / (c + pv)
    if abs(q) < 0.5:
        return mp.log1p(q) / mp.log1p(r)
    growth = (c - fv) / (c + pv)
    if not growth > 0:
        raise NoValue("NoResult")
    return mp.log(growth) / mp.log1p(r)


def npv_def(r, values):
    if r == -1:
        raise NoValue("DivisionByZero")
    d = 1 / (1 + r)
    return mp.fsum(v * d ** (k + 1) for k, v in enumerate(values))


def end_value(n, pmt, pv, fv, t, r):
    """The value at the end, pv (1+r)^n + pmt (1 + r t) ((1+r)^n - 1) / r + fv; 0 at a rate."""
    if r == 0:
        return pv + pmt * n + fv
    g = (1 + r) ** n
    return pv * g + pmt * (1 + r * start(t)) * (g - 1) / r + fv


def end_value_at_log(n, pmt, pv, fv, t, x):
    """end_value at r = exp(x) - 1, exact in relative terms however close r comes to -1."""
    if x == 0:
        return pv + pmt * n + fv
    r = mp.expm1(x)
    return pv * mp.exp(n * x) + pmt * (mp.exp(x) if start(t) else 1) * mp.expm1(n * x) / r + fv


def end_value_slope_at_log(n, pmt, pv, t, x):
    """d/dx of end_value_at_log, in closed form: a difference quotient would drown in fv."""
    s = start(t)
    if x == 0:
        return pv * n + pmt * s * n + pmt * n * (n - 1) / 2
    r, z, g, gm1 = mp.expm1(x), mp.exp(x), mp.exp(n * x), mp.expm1(n * x)
    return pv * n * g + pmt * s * z * gm1 / r + pmt * (1 + r * s) * (n * g * r - gm1 * z) / r ** 2


def end_value_slope(n, pmt, pv, t, r):
    """d/dr of end_value, in closed form: a difference quotient would drown in fv."""
    s = start(t)
    if r == 0:
        return pv * n + pmt * s * n + pmt * n * (n - 1) / 2
    g = (1 + r) ** n
    dg = n * g / (1 + r)
    a = (g - 1) / r
    da = (dg * r - (g - 1)) / r ** 2
    return pv * dg + pmt * s * a + pmt * (1 + r * s) * da


def rate_roots(n, pmt, pv, fv, t):
    """All rates above -1 (as far as a double reaches) where the end value is 0, for whole n."""
    if n == 0:
        return []
    if n < 0:  # the same problem seen from its end
        n, pmt, pv, fv = -n, -pmt, fv, pv
    f = lambda x: end_value_at_log(n, pmt, pv, fv, t, x)
    lo, hi = mpf(-800), mpf(709)
    # The cash flows in time order; their sign changes bound the roots (Descartes).
    flows = [pv + pmt, pmt, fv] if start(t) else [pv, pmt, pmt + fv]
    if n == 1:
        flows = [flows[0], flows[2]]
    signs = [mp.sign(c) for c in flows if c != 0]
    changes = sum(1 for a, b in zip(signs, signs[1:]) if a != b)
    if changes == 0:
        return []
    if changes == 1:
        return [bisect_root(f, lo, hi)]
    # Two changes: one minimum of the end value in x; roots on each side if it is below 0.
    df = lambda x: end_value_slope_at_log(n, pmt, pv, t, x)
    a, b = lo, hi
    for _ in range(mp.prec + 40):
        m = (a + b) / 2
        if mp.sign(f(m)) == -signs[0]:
            return [bisect_root(f, lo, m), bisect_root(f, m, hi)]
        if df(m) * signs[0] < 0:
            a = m
        else:
            b = m
    # The minimum stays on the side of the ends: no root, unless it only just does.
    r = mp.expm1(m)
    scale = abs(pv) * (1 + r) ** n + abs(pmt * (1 + r * start(t)) * ((1 + r) ** n - 1) / r) + abs(fv)
    return [] if abs(f(m)) > mpf(10) ** -10 * scale else None


class Unreachable(Exception):
    """A root lies beyond what the search covers: the problem is left out."""


def bisect_root(f, a, b):
    fa = f(a)
    if mp.sign(fa) == mp.sign(f(b)):
        raise Unreachable()
    for _ in range(mp.prec + 40):
        m = (a + b) / 2
        fm = f(m)
        if fm == 0:
            return mp.expm1(m)
        if mp.sign(fm) == mp.sign(fa):
            a, fa = m, fm
        else:
            b = m
    return mp.expm1((a + b) / 2)


def rate_def(n, pmt, pv, fv, t, guess):
    roots = rate_roots(n, pmt, pv, fv, t)
    if roots is None:
        return None
    if any(r < -1 + mpf(10) ** -12 or r > mpf(10) ** 300 for r in roots):
        return None  # beyond what a double can tell apart from the ends: left out
    if not roots:
        raise NoValue("NoResult")
    if len(roots) == 2:
        d0, d1 = abs(roots[0] - guess), abs(roots[1] - guess)
        if abs(d0 - d1) < mpf(10) ** -6 * (abs(roots[0]) + abs(roots[1])):
            return None  # a tie the rounding may break either way: left out
        return roots[0] if d0 <= d1 else roots[1]
    return roots[0]


# ---- Precision, condition numbers and rows ---------------------------------------------------------

def at_precision(dps, fn, args):
    with mp.workdps(dps):
        return fn(*[mpf(a) for a in args])


def settled(fn, args, dps):
    """fn(args) to 45 digits or more, with the precision it took; None if it would not settle.
    A 0 is taken only at four times the first precision and 800 digits or more: terms that cancel
    exactly at both precisions (pv against a payment that holds pv, at rate -2) leave what is far
    below them, fv, to a precision that spans the doubles' whole range."""
    zero_dps = max(800, 4 * dps)
    while dps <= 24000:
        a = at_precision(dps, fn, args)
        b = at_precision(dps + 40, fn, args)
        if b == 0 and a == 0 and dps < zero_dps:
            dps = zero_dps
            continue
        if a == b or abs(a - b) <= mpf(10) ** -45 * abs(b):
            return b, dps + 40
        dps *= 2
    return None


STEP = mpf(10) ** -15


def kappa(fn, args, value, dps, indices):
    """sum of |x df/dx| / |f| over the inputs at indices, by central differences."""
    if value == 0:
        return mpf(0)
    total = mpf(0)
    with mp.workdps(dps + 40):
        h = STEP
        for i in indices:
            x = mpf(args[i])
            if x == 0:
                continue
            up = list(args)
            down = list(args)
            up[i] = x * (1 + h)
            down[i] = x * (1 - h)
            try:
                fu = moved(fn, up)
                fd = moved(fn, down)
            except NoValue:
                return None  # at the edge of the domain (per = 1, per = nper, ...)
            total += abs((fu - fd) / (2 * h))
    return total / abs(value)


def kappa_at_edge(fn, args, value, dps, indices):
    """As kappa, but one-sided where a central difference would leave the domain."""
    k = kappa(fn, args, value, dps, indices)
    if k is not None:
        return k
    total = mpf(0)
    with mp.workdps(dps + 40):
        h = STEP
        value = fn(*[mpf(a) for a in args])
        for i in indices:
            x = mpf(args[i])
            if x == 0:
                continue
            for s in (1, -1):
                shifted = list(args)
                shifted[i] = x * (1 + s * h)
                try:
                    fm = moved(fn, shifted)
                except NoValue:
                    continue
                total += abs((fm - value) / h)
                break
    return total / abs(value)


def split(value):
    """value as hi + lo in two doubles."""
    hi = float(value)
    lo = float(value - mpf(hi))
    return hi, lo


def fmt(x):
    return repr(float(x))


def row(name, args, value, k):
    hi, lo = split(value)
    return "%s %s = %s %s %s" % (name, " ".join(fmt(a) for a in args), fmt(hi), fmt(lo), "%.3g" % float(k))


def fail_row(name, args, kind):
    return "%s %s ! %s" % (name, " ".join(fmt(a) for a in args), kind)


def digits_of_growth(r, n):
    if r == -1:
        return 0
    size = math.log1p(r) if r > -1 else math.log(-1 - r)
    return int(abs(n * size) / math.log(10)) + 1


# Which arguments are real inputs of each function (type is not).
DEFINITIONS = {
    "FV": (fv_def, [0, 1, 2, 3]),
    "PV": (pv_def, [0, 1, 2, 3]),
    "Pmt": (pmt_def, [0, 1, 2, 3]),
    "IPmt": (ipmt_def, [0, 1, 2, 3, 4]),
    "PPmt": (ppmt_def, [0, 1, 2, 3, 4]),
    "NPer": (nper_def, [0, 1, 2, 3]),
}


def solve_closed(name, args):
    fn, indices = DEFINITIONS[name]
    r = args[0]
    n = args[2] if name in ("IPmt", "PPmt") else (args[1] if name != "NPer" else 0)
    # Only the interest and principal parts take differences of the powers themselves.
    dps = 60 + (2 * digits_of_growth(r, n) if name in ("IPmt", "PPmt") else 0)
    if name == "NPer" and r != 0 and abs(r) < 1e-3:
        dps += 40
    try:
        got = settled(fn, args, dps)
    except NoValue as e:
        return fail_row(name, args, e.kind)
    if got is None:
        return None
    value, used = got
    if abs(value) > mpf(DBL_MAX) / 2:
        return fail_row(name, args, "Overflow") if abs(value) > 2 * mpf(DBL_MAX) else None
    if value != 0 and abs(value) < 1e-290:
        return None
    k = kappa_at_edge(fn, args, value, used, indices)
    if k * 2.0 ** -52 > 1e-3:
        return None  # too ill-conditioned to hold any result to digits
    return row(name, args, value, k)


def solve_rate(args):
    n, pmt, pv, fv, t = args[:5]
    guess = args[5] if len(args) > 5 else 0.1
    dps = 70
    try:
        with mp.workdps(dps):
            root = rate_def(mpf(n), mpf(pmt), mpf(pv), mpf(fv), t, mpf(guess))
    except NoValue as e:
        return fail_row("Rate", args, e.kind)
    except Unreachable:
        return None
    if root is None or abs(root) < 1e-18:
        return None  # a rate this close to 0 is beyond the digits of its own problem
    with mp.workdps(dps):
        if root > mpf(DBL_MAX) / 2:
            return None
        # Condition through the implicit function: dr/dx = -(dF/dx) / (dF/dr).
        point = [mpf(n), mpf(pmt), mpf(pv), mpf(fv)]
        slope = end_value_slope(point[0], point[1], point[2], t, root)
        if slope == 0:
            return None
        total = mpf(0)
        h = mpf(10) ** -20
        for i in range(4):
            if point[i] == 0:
                continue
            up = list(point)
            down = list(point)
            up[i] *= 1 + h
            down[i] *= 1 - h
            total += abs(end_value(*up, t, root) - end_value(*down, t, root)) / (2 * h)
        k = total / abs(root * slope)
    if k * 2.0 ** -52 > 1e-3:
        return None
    return row("Rate", args, root, k)


def solve_npv(args):
    r, values = args[0], args[1]
    with mp.workdps(60):
        try:
            s = npv_def(mpf(r), [mpf(v) for v in values])
        except NoValue as e:
            return "NPV %s %s ! %s" % (fmt(r), " ".join(fmt(v) for v in values), e.kind)
        if abs(s) > mpf(DBL_MAX) / 2:
            return ("NPV %s %s ! Overflow" % (fmt(r), " ".join(fmt(v) for v in values))
                    if abs(s) > 2 * mpf(DBL_MAX) else None)
        if s == 0 or abs(s) < 1e-290:
            return None
        d = 1 / (1 + mpf(r))
        terms = [mpf(v) * d ** (k + 1) for k, v in enumerate(values)]
        slope = mp.fsum(-(k + 1) * tk * d for k, tk in enumerate(terms))
        k = (mp.fsum(abs(tk) for tk in terms) + abs(mpf(r) * slope)) / abs(s)
    if k * 2.0 ** -52 > 1e-3:
        return None
    hi, lo = split(s)
    return "NPV %s %s = %s %s %s" % (fmt(r), " ".join(fmt(v) for v in values), fmt(hi), fmt(lo),
                                     "%.3g" % float(k))


def subnormal(x):
    return x != 0 and abs(x) < 1e-300


def solve(problem):
    name, args = problem
    flat = [args[0]] + args[1] if name == "NPV" else args
    if any(subnormal(x) for x in flat):
        return None
    if name == "Rate":
        return solve_rate(args)
    if name == "NPV":
        return solve_npv(args)
    return solve_closed(name, args)


# ---- The problems ---------------------------------------------------------------------------------

def float32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def log_uniform(rng, lo, hi):
    return math.exp(rng.uniform(math.log(lo), math.log(hi)))


def some_rate(rng):
    u = rng.random()
    if u < 0.06:
        return 0.0
    if u < 0.26:
        return rng.choice([1, -1]) * log_uniform(rng, 1e-15, 1e-6)
    if u < 0.56:
        return log_uniform(rng, 1e-4, 0.5)
    if u < 0.71:
        return -log_uniform(rng, 1e-4, 0.9999)
    if u < 0.79:
        return log_uniform(rng, 0.5, 100)
    if u < 0.9:  # a yearly percentage typed into a 32-bit float, as a monthly rate
        return float32(rng.choice([1, 3, 4.5, 6, 7.25, 9, 12, 18, 24]) / 100) / 12
    return rng.choice([0.01, 0.05, 0.1, 0.12, 0.2, 0.25, 0.5, -0.5, -0.1, 1.0, 2.0])


def some_nper(rng, whole=False):
    u = rng.random()
    if u < 0.15:
        n = float(rng.choice([1, 2, 3, 12, 360, 32767]))
    elif u < 0.85:
        n = float(round(log_uniform(rng, 1, 32767)))
    elif u < 0.93:
        n = float(round(log_uniform(rng, 32768, 1e7)))
    else:
        n = round(log_uniform(rng, 0.5, 5000), 3)
    return float(max(n, 1.0)) if whole else n


def some_amount(rng, zero=0.0):
    if rng.random() < zero:
        return 0.0
    magnitude = log_uniform(rng, 1e-12, 1e200) if rng.random() < 0.5 else log_uniform(rng, 1, 1e7)
    return rng.choice([1, -1]) * float("%.6g" % magnitude)


def some_type(rng):
    return rng.choice([0.0, 0.0, 1.0, 1.0, 2.0, -1.0]) if rng.random() < 0.1 else float(rng.choice([0, 1]))


def fits(rate, nper):
    """Keeps the reference's working precision bounded: (1+r)^n within 10^2500."""
    return digits_of_growth(rate, nper) <= 2500


def some_per(rng, n):
    u = rng.random()
    if u < 0.25:
        return 1.0
    if u < 0.5:
        return n
    if u < 0.9:
        return float(rng.randint(1, max(1, int(n))))
    return round(rng.uniform(0.5, n + 0.5), 2)


def closed_problems(rng, name):
    out = []
    while len(out) < PER_FUNCTION:
        r = some_rate(rng)
        n = some_nper(rng)
        t = some_type(rng)
        if name in ("IPmt", "PPmt"):
            if not fits(r, n):
                continue
            out.append((name, [r, some_per(rng, n), n, some_amount(rng, 0.1), some_amount(rng, 0.5), t]))
        elif name == "NPer":
            pv = some_amount(rng, 0.1)
            fv = some_amount(rng, 0.5)
            if rng.random() < 0.6 and r > -1:
                # A payment that reaches fv: taken from a number of periods, then rounded.
                with mp.workdps(60):
                    try:
                        pmt = float(pmt_def(mpf(r), mpf(n), mpf(pv), mpf(fv), t))
                    except NoValue:
                        continue
                if not math.isfinite(pmt):
                    continue
            else:
                pmt = some_amount(rng, 0.1)
            out.append((name, [r, pmt, pv, fv, t]))
        else:
            if rng.random() < 0.02:
                r = -1.0 - rng.choice([0.0, 0.5, 3.0])
            elif not fits(r, n) and rng.random() < 0.8:
                continue
            if name == "Pmt" and rng.random() < 0.02:
                n = 0.0
            out.append((name, [r, n, some_amount(rng, 0.1), some_amount(rng, 0.2 if name != "Pmt" else 0.5), t]))
    return out


def some_rate_at_or_below_minus_one(rng):
    u = rng.random()
    if u < 0.3:
        return -1.0
    if u < 0.4:
        return -2.0  # (1+r)^n is 1 or -1
    if u < 0.55:
        return -2.0 + rng.choice([1, -1]) * log_uniform(rng, 1e-15, 1e-3)
    if u < 0.65:  # a yearly fraction of -12 or below typed into a 32-bit float, as a monthly rate
        return float32(rng.choice([-12, -13, -18, -24, -36, -120])) / 12
    return -1.0 - log_uniform(rng, 1e-12, 1e4)


def at_or_below_minus_one_problems(rng):
    """Rates where (1+r)^n is 0 (rate -1) or a power of a negative base, whole n or not."""
    out = []
    for name in ("FV", "PV", "Pmt", "IPmt", "PPmt"):
        drawn = 0
        while drawn < PER_FUNCTION // 5:
            r = some_rate_at_or_below_minus_one(rng)
            n = some_nper(rng)
            u = rng.random()
            if u < 0.15:
                n = round(log_uniform(rng, 0.5, 5000), 3)
            elif u < 0.2:
                n = -n
            elif u < 0.23:
                n = 0.0
            t = some_type(rng)
            if not fits(r, n):
                continue
            if name in ("IPmt", "PPmt"):
                out.append((name, [r, some_per(rng, n), n, some_amount(rng, 0.1), some_amount(rng, 0.5), t]))
            else:
                out.append((name, [r, n, some_amount(rng, 0.1), some_amount(rng, 0.3), t]))
            drawn += 1
    return out


def rate_problems(rng):
    out = []
    while len(out) < PER_FUNCTION:
        n = float(round(some_nper(rng, whole=True)))
        if rng.random() < 0.05:
            n = -n
        t = float(rng.choice([0, 1]))
        u = rng.random()
        if u < 0.55:
            # A loan or a saving plan at a known rate, its payment rounded to a double.
            r = some_rate(rng)
            if r == 0 or not fits(r, abs(n)):
                continue
            pv = some_amount(rng, 0.1)
            fv = some_amount(rng, 0.6)
            with mp.workdps(60):
                try:
                    pmt = float(pmt_def(mpf(r), mpf(n), mpf(pv), mpf(fv), t))
                except NoValue:
                    continue
            if not math.isfinite(pmt) or pmt == 0:
                continue
            args = [n, pmt, pv, fv, t]
        elif u < 0.75:
            # Two roots: cash flows + - ... - + through two chosen rates (type 0, pv 1).
            n = float(rng.randint(2, 400))
            r1 = some_rate(rng)
            r2 = some_rate(rng)
            if r1 == r2 or r1 <= -0.99 or r2 <= -0.99 or not fits(max(r1, r2), n) or 0.0 in (r1, r2):
                continue
            with mp.workdps(80):
                a = [((1 + mpf(r)) ** n - 1) / mpf(r) for r in (r1, r2)]
                g = [(1 + mpf(r)) ** n for r in (r1, r2)]
                # g_i + pmt a_i + fv = 0 for both rates
                pmt = -(g[0] - g[1]) / (a[0] - a[1])
                fv = -g[0] - pmt * a[0]
            scale = log_uniform(rng, 1e-6, 1e6)
            args = [n, float(pmt * scale), float(scale), float(fv * scale), 0.0]
            t = 0.0
        else:
            args = [n, some_amount(rng, 0.1), some_amount(rng, 0.1), some_amount(rng, 0.5), t]
        if rng.random() < 0.3:
            args.append(rng.choice([-0.5, 0.0, 0.05, 0.3, 1.0, 10.0]))
        out.append(("Rate", args))
    return out


def npv_problems(rng):
    out = []
    while len(out) < PER_FUNCTION:
        u = rng.random()
        if u < 0.03:
            r = -1.0
        elif u < 0.08:
            r = -1.0 - log_uniform(rng, 1e-3, 10)
        else:
            r = some_rate(rng)
        length = rng.choice([1, 2, 3, 5, 10, 20, 40]) if rng.random() < 0.97 else rng.randint(100, 2000)
        values = [some_amount(rng, 0.05) for _ in range(length)]
        if rng.random() < 0.2 and length > 1 and r > -1:
            # An investment repaid at about the rate: the value nearly cancels.
            with mp.workdps(60):
                d = 1 / (1 + mpf(r))
                rest = mp.fsum(mpf(v) * d ** (k + 2) for k, v in enumerate(values[1:]))
                values[0] = float("%.12g" % float(-rest / d))
        out.append(("NPV", [r, values]))
    return out


def main():
    rng = random.Random(SEED)
    problems = []
    for name in ("FV", "PV", "Pmt", "IPmt", "PPmt", "NPer"):
        problems += closed_problems(rng, name)
    problems += rate_problems(rng)
    problems += npv_problems(rng)
    problems += at_or_below_minus_one_problems(rng)
    with multiprocessing.Pool() as pool:
        rows = pool.map(solve, problems, chunksize=20)
    with open(OUT, "w") as out:
        out.write(__HEADER__)
        for line in rows:
            if line is not None:
                out.write(line + "\n")


__HEADER__ = """\
# Reference table of the finance functions, written by tools/finance_reference/generate.py
# (mpmath, 50 digits or more); do not edit by hand.
# A row: the function, its arguments (Rate: nper pmt pv fv type [guess]; NPV: rate values...),
# then either "= hi lo kappa" (the exact result is hi + lo, kappa its condition number) or
# "! Kind", the runtime::FailureKind the function must throw.
"""

if __name__ == "__main__":
    main()
