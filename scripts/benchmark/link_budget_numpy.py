#!/usr/bin/python3
"""The link budget of spojomer-solve's benchmark table, vectorised with numpy
(Debian's python3-numpy): the table is read in blocks of rows into arrays,
each block solved at once for the received power in double precision,
without messages, and written with the results added (eirp-above-limit as 1
or 0). Reads standard input, writes standard output."""

import io
import itertools
import sys

import numpy as np

QUANTITIES = ["frequency", "distance", "transmit-power", "transmit-cable-loss",
              "transmit-antenna-gain", "receive-antenna-gain", "receive-cable-loss"]
BLOCK_ROWS = 100000


def solve(block, header):
    column = {name: i for i, name in enumerate(header)}
    table = np.loadtxt(io.StringIO(block.replace(",", ".")), delimiter=";",
                       usecols=[column[q] for q in QUANTITIES], ndmin=2)
    f, distance, pv, tk_va, g_va, g_pa, tk_pa = table.T

    wavelength = 3e8 / (f * 1e6)
    loss = np.log10(wavelength / (4 * np.pi * distance)) * -20
    received = pv - tk_va + g_va - loss + g_pa - tk_pa
    eirp = pv - tk_va + g_va
    radius = np.sqrt(distance * wavelength) / 2

    columns, formats = [], []
    for name in header:
        if name == "received-power":
            columns.append(received)
            formats.append("%.3f")
        else:
            columns.append(table[:, QUANTITIES.index(name)])
            formats.append("%.15g")
    columns += [eirp, eirp > 20, loss, radius]
    formats += ["%.15g", "%d", "%.15g", "%.15g"]
    out = io.StringIO()
    np.savetxt(out, np.column_stack(columns), fmt=formats, delimiter=";")
    return out.getvalue().replace(".", ",")


def main():
    header = sys.stdin.readline().rstrip("\n").split(";")
    sys.stdout.write(";".join(header + ["eirp", "eirp-above-limit", "propagation-loss", "first-fresnel-radius"]) + "\n")
    while True:
        block = "".join(itertools.islice(sys.stdin, BLOCK_ROWS))
        if not block:
            break
        sys.stdout.write(solve(block, header))


if __name__ == "__main__":
    main()
