#!/usr/bin/python3
"""Redraws assets/Sprites. Needs the Debian package python3-shapely."""

import argparse
import importlib

GROUPS = ("widgets", "icons", "characters", "items", "effects", "maps")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("groups", nargs="*", metavar="GROUP", help=f"any of {', '.join(GROUPS)}; default all")
    for group in parser.parse_args().groups or GROUPS:
        importlib.import_module(group).draw()


if __name__ == "__main__":
    main()
