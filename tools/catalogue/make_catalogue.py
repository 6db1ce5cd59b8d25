#!/usr/bin/env python3
"""Builds the game catalogue (assets/games.xml) from its sources here.

games.tsv     one row per game, in catalogue order, every attribute as a short code
variants.tsv  variants the rules registry knows but the catalogue does not offer;
              each is written as a comment right after the last entry of its name
help.txt      the help texts, merged into the entries by nameCode

Run it after editing any of them and commit the result; with --check it only
tells whether the committed document is up to date (the test suite runs that).
Standard library only.
"""

import argparse
import csv
import pathlib
import re
import sys
from xml.sax.saxutils import escape

HERE = pathlib.Path(__file__).resolve().parent
OUTPUT = HERE.parent.parent / "assets" / "games.xml"

FLAGS = {"y": "true", "n": "false"}
TIMES = {"Q": "Quick", "M": "Medium", "L": "Long"}
DIFFICULTIES = {"E": "Easy", "M": "Medium", "H": "Hard"}
SKILLS = {"C": "Chance only", "MC": "Mostly chance", "Mo": "Moderate",
          "MS": "Mostly skill", "D": "Difficult"}
CONTROL_KINDS = {"P", "K", "B", "S"}
HELP_FIELDS = ("layout", "goal", "description")
EDITIONS = ("web", "desktop", "mobile")


class SourceError(Exception):
    pass


def read_table(path):
    with open(path, newline="", encoding="ascii") as source:
        rows = list(csv.DictReader(source, delimiter="\t"))
    for row in rows:
        if not re.fullmatch(r"[a-z][A-Za-z0-9]*", row["nameCode"]):
            raise SourceError(f"{path.name}: bad nameCode {row['nameCode']!r}")
    return rows


def read_help(path):
    """Returns (texts by nameCode and field, shared controls texts by kind, default controls)."""
    shared = {}
    sections = {}
    current = None
    for number, raw in enumerate(path.read_text(encoding="ascii").splitlines(), 1):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        where = f"{path.name}:{number}"
        section = re.fullmatch(r"\[([A-Za-z0-9.]+)\]", line)
        if section:
            current = section.group(1)
            if current in sections:
                raise SourceError(f"{where}: [{current}] given twice")
            sections[current] = {}
            continue
        key, sep, value = line.partition(":")
        key, value = key.strip(), value.strip()
        if not sep or not value:
            raise SourceError(f"{where}: expected 'key: text'")
        if key.startswith("@"):
            if key in shared:
                raise SourceError(f"{where}: {key} defined twice")
            shared[key] = value
            continue
        if current is None:
            raise SourceError(f"{where}: {key} outside a [section]")
        if key in sections[current]:
            raise SourceError(f"{where}: {key} given twice in [{current}]")
        sections[current][key] = (value, where)

    def resolve(value, where):
        if value.startswith("@"):
            if value not in shared:
                raise SourceError(f"{where}: unknown shared text {value}")
            return shared[value]
        return value

    resolved = {name: {key: resolve(*entry) for key, entry in fields.items()}
                for name, fields in sections.items()}
    controls = {}
    for kind in CONTROL_KINDS:
        fields = resolved.pop(f"controls.{kind}", None)
        if fields is None or set(fields) != {"web", "mobile"}:
            raise SourceError(f"{path.name}: [controls.{kind}] needs web and mobile")
        # The web and desktop editions are both played with a mouse.
        controls[kind] = {"web": fields["web"], "desktop": fields["web"], "mobile": fields["mobile"]}
    default_controls = resolved.pop("defaultControls", None)
    if default_controls is None or set(default_controls) != set(EDITIONS):
        raise SourceError(f"{path.name}: [defaultControls] needs web, desktop and mobile")
    return resolved, controls, default_controls


class Writer:
    def __init__(self):
        self.lines = []

    def element(self, depth, tag, text):
        tabs = "\t" * depth
        self.lines += [f"{tabs}<{tag}>", f"{tabs}\t{escape(text)}", f"{tabs}</{tag}>"]

    def open(self, depth, tag):
        self.lines.append("\t" * depth + f"<{tag}>")

    def close(self, depth, tag):
        self.lines.append("\t" * depth + f"</{tag}>")


def expand(names, row, column):
    value = row[column]
    if value not in names:
        raise SourceError(f"{row['nameCode']}: {column} {value!r} is none of {sorted(names)}")
    return names[value]


def game_lines(row, texts, controls):
    code = row["nameCode"]
    own = texts.get(code, {})
    missing = set(HELP_FIELDS) - set(own)
    extra = set(own) - set(HELP_FIELDS)
    if missing or extra:
        raise SourceError(f"help.txt: [{code}] lacks {sorted(missing)} or has unknown {sorted(extra)}")
    out = Writer()
    out.open(1, "game")
    out.element(2, "name", row["name"])
    if row["nameInfo"]:
        out.element(2, "nameInfo", row["nameInfo"])
    out.element(2, "nameCode", code)
    out.element(2, "odds", row["odds"])
    out.open(2, "help")
    for field in HELP_FIELDS:
        out.element(3, field, own[field])
    if row["ctl"]:
        kind = expand(controls, row, "ctl")
        out.open(3, "controls")
        for edition in EDITIONS:
            out.element(4, edition, kind[edition])
        out.close(3, "controls")
    out.close(2, "help")
    out.element(2, "autoCompleteEnabled", expand(FLAGS, row, "auto"))
    out.element(2, "numberOfPacks", row["packs"])
    out.element(2, "type", row["type"])
    if row["series"]:
        out.element(2, "series", row["series"])
    out.element(2, "time", expand(TIMES, row, "time"))
    out.element(2, "difficulty", expand(DIFFICULTIES, row, "diff"))
    out.element(2, "skill", expand(SKILLS, row, "skill"))
    if row["uniq"]:
        out.element(2, "unique", expand(FLAGS, row, "uniq"))
    out.close(1, "game")
    return out.lines


def build():
    games = read_table(HERE / "games.tsv")
    variants = read_table(HERE / "variants.tsv")
    texts, controls, default_controls = read_help(HERE / "help.txt")
    known = {row["nameCode"] for row in games + variants}
    unused = set(texts) - known
    if unused:
        raise SourceError(f"help.txt: sections for no game: {sorted(unused)}")

    last_of_name = {row["name"]: index for index, row in enumerate(games)}
    comments_after = {}
    for variant in variants:
        if variant["name"] not in last_of_name:
            raise SourceError(f"variants.tsv: no entry named {variant['name']!r}")
        comments_after.setdefault(last_of_name[variant["name"]], []).append(variant)

    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<games>"]
    for index, row in enumerate(games):
        lines += game_lines(row, texts, controls)
        for variant in comments_after.get(index, []):
            body = game_lines(variant, texts, controls)
            if any("--" in line for line in body):
                raise SourceError(f"{variant['nameCode']}: '--' cannot stand in a comment")
            lines += ["\t<!--"] + body + ["\t-->"]
    out = Writer()
    out.open(1, "defaultControls")
    for edition in EDITIONS:
        out.element(2, edition, default_controls[edition])
    out.close(1, "defaultControls")
    lines += out.lines + ["</games>", ""]
    document = "\n".join(lines)
    document.encode("ascii")
    return document


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="exit 1 when the committed document differs from the sources")
    arguments = parser.parse_args()
    try:
        document = build()
    except (SourceError, UnicodeError) as error:
        print(f"catalogue: {error}", file=sys.stderr)
        return 2
    if arguments.check:
        current = OUTPUT.read_text(encoding="ascii") if OUTPUT.exists() else ""
        if current != document:
            print(f"catalogue: {OUTPUT} is out of date; run {pathlib.Path(__file__).name}",
                  file=sys.stderr)
            return 1
        return 0
    OUTPUT.write_text(document, encoding="ascii")
    return 0


if __name__ == "__main__":
    sys.exit(main())
