#!/usr/bin/python3
"""The link budget of spojomer-solve's benchmark table as a planner would
script it: Python's csv module, double precision, no messages. Reads the
table (";" between cells, "," as the decimal mark) from standard input,
solves each row for the received power and writes the row with the results
added, as spojomer-solve does."""

import csv
import math
import sys


def number(text):
    return float(text.replace(",", "."))


def decimal_comma(value, form):
    return format(value, form).replace(".", ",")


def main():
    reader = csv.reader(sys.stdin, delimiter=";")
    writer = csv.writer(sys.stdout, delimiter=";", lineterminator="\n")
    header = next(reader)
    column = {name: i for i, name in enumerate(header)}
    writer.writerow(header + ["eirp", "eirp-above-limit", "propagation-loss", "first-fresnel-radius"])
    four_pi = 4 * math.pi
    for row in reader:
        f = number(row[column["frequency"]]) * 1e6
        distance = number(row[column["distance"]])
        pv = number(row[column["transmit-power"]])
        tk_va = number(row[column["transmit-cable-loss"]])
        g_va = number(row[column["transmit-antenna-gain"]])
        g_pa = number(row[column["receive-antenna-gain"]])
        tk_pa = number(row[column["receive-cable-loss"]])
        wavelength = 3e8 / f
        loss = math.log10(wavelength / (four_pi * distance)) * -20
        received = pv - tk_va + g_va - loss + g_pa - tk_pa
        eirp = pv - tk_va + g_va
        radius = math.sqrt(distance * wavelength) / 2
        row[column["received-power"]] = decimal_comma(received, ".3f")
        writer.writerow(row + [decimal_comma(eirp, ".15g"), "yes" if eirp > 20 else "no",
                               decimal_comma(loss, ".15g"), decimal_comma(radius, ".15g")])


if __name__ == "__main__":
    main()
