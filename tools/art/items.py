"""Writes every item. Run by itself, it prints their colliders and points of note in world units from the pivot, y up."""

import json

import blades
import explosives
import guns
import mechanisms
import objects


def all_items():
    return [item for family in (blades, guns, explosives, mechanisms, objects) for item in family.items()]


def draw():
    for item in all_items():
        item.save()


if __name__ == "__main__":
    rows = [f'"{name}": {json.dumps(row)}' for item in all_items() for name, row in item.measurements().items()]
    print("{\n" + ",\n".join(rows) + "\n}")
