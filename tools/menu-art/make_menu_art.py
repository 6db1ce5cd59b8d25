#!/usr/bin/env python3
"""Writes the main menu's SVG icons (assets/*.svg) from the drawings below.

Every icon is a line drawing of 2-unit white strokes in a 24 by 24 box: the
program's one family of icons, assets/icons/, wherever it has the drawing,
and the few drawings below where it has none. Each file holds its frames as
top-level <g class="frame" id="label"> groups, in frame order. Run it after
changing a drawing (here or in assets/icons) and commit the result.
Standard library only.
"""

import pathlib
import xml.dom.minidom

HERE = pathlib.Path(__file__).resolve().parent
ASSETS = HERE.parent.parent / "assets"

LINE = 'stroke="#ffffff" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"'
STROKE = 'fill="none" ' + LINE

ICONS = ASSETS / "icons"


def family(name, frame=None):
    """The drawing of assets/icons/<name>.svg (or of one of its frames), without its comments."""
    root = xml.dom.minidom.parse(str(ICONS / f"{name}.svg")).documentElement
    if frame is not None:
        root = next(g for g in root.getElementsByTagName("g") if g.getAttribute("id") == frame)
    return "".join(node.toxml() for node in root.childNodes if node.nodeType == node.ELEMENT_NODE)


# The drawings the family has no icon for, each in a 24 by 24 box.
INFO = '<circle cx="12" cy="12" r="9.5"/><path d="M12 11v6"/><path d="M12 7.2v.1"/>'
# Our emblem: three fanned cards with a spade on the front one.
EMBLEM = ('<g transform="rotate(-18 12 20)"><rect x="7" y="4" width="10" height="14" rx="2"/></g>'
          '<g transform="rotate(18 12 20)"><rect x="7" y="4" width="10" height="14" rx="2"/></g>'
          '<rect x="7" y="3" width="10" height="14" rx="2" fill="#1f2a33"/>'
          '<path d="M12 6.5c-1.8 2-3.3 3.2-3.3 4.7a1.7 1.7 0 0 0 3.3.6 1.7 1.7 0 0 0 3.3-.6c0-1.5-1.5-2.7-3.3-4.7z'
          'M12 11.5v2.5M10.8 14h2.4" stroke-width="1.4"/>')
DOWN = '<path d="M12 5v7M9 9.5l3 3 3-3"/>'
MONITOR = '<rect x="2.5" y="3" width="19" height="13" rx="1.5"/><path d="M8 21h8M12 16v5"/>' + DOWN
LAPTOP = ('<rect x="4.5" y="4" width="15" height="11" rx="1.5"/><path d="M2 19h20l-2-4H4z"/>'
          '<path d="M12 6v5M9.5 8.8l2.5 2.5 2.5-2.5"/>')
PHONE = '<rect x="6.5" y="2.5" width="11" height="19" rx="2"/><path d="M11 18.5h2"/>' + DOWN


def svg(width, height, frames):
    """An SVG document of the given size; `frames` is a list of (label, body)."""
    body = "".join(f'\n  <g class="frame" id="{label}">{content}</g>' for label, content in frames)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">{body}\n</svg>\n')


def icon(drawing, width, height, opacity=0.85):
    """The drawing centred in a width by height box."""
    x, y = (width - 24) / 2, (height - 24) / 2
    return f'<g transform="translate({x:g} {y:g})" {STROKE} stroke-opacity="{opacity}">{drawing}</g>'


def plate(width, height):
    """The hover plate behind an icon."""
    return f'<rect x="1" y="1" width="{width - 2}" height="{height - 2}" rx="6" fill="#ffffff" fill-opacity="0.14"/>'


def button(drawing, width, height):
    """Frames 1 normal and 2 hover."""
    return svg(width, height, [("normal", icon(drawing, width, height)),
                               ("hover", plate(width, height) + icon(drawing, width, height, 1))])


def star():
    """Frames 1 off, 2 off with hover, 3 on, 4 on with hover."""
    off, on = family("FavouriteStarIcon", "off"), family("FavouriteStarIcon", "on")
    return svg(32, 35, [("off", icon(off, 32, 35, 0.55)), ("offOver", plate(32, 35) + icon(off, 32, 35, 1)),
                        ("on", icon(on, 32, 35, 1)), ("onOver", plate(32, 35) + icon(on, 32, 35, 1))])


def packs():
    """Frame 1 a stripped (half) pack, frames 2 to 5 one to four packs, as fanned cards."""
    def cards(count):
        left = 28.5 - (13 + 4 * (count - 1)) / 2
        drawn = "".join(f'<rect x="{left + 4 * i:g}" y="{10 - i:g}" width="13" height="17" rx="2" '
                        f'fill="#1f2a33" {LINE} stroke-opacity="0.8"/>' for i in range(count))
        return drawn
    half = (cards(1) + '<text x="28.5" y="23" font-family="Trebuchet MS, Open Sans, DejaVu Sans" font-size="11" '
            'font-weight="bold" fill="#ffffff" fill-opacity="0.8" text-anchor="middle">½</text>')
    return svg(57, 35, [("half", half)] + [(f"packs{n}", cards(n)) for n in range(1, 5)])


def banner():
    """The title above the list."""
    font = 'font-family="Trebuchet MS, Open Sans, DejaVu Sans" font-weight="bold" text-anchor="middle"'
    suits = ('<g fill="#ffffff" fill-opacity="0.35" font-family="DejaVu Sans" font-size="26" text-anchor="middle">'
             '<text x="180" y="42">♠</text><text x="230" y="42">♥</text>'
             '<text x="749" y="42">♦</text><text x="799" y="42">♣</text></g>')
    title = (f'<text x="489.5" y="36" {font} font-size="32" fill="#ffffff">VELMORA PATIENCE</text>'
             f'<text x="489.5" y="56" {font} font-size="13" fill="#ffffff" fill-opacity="0.6">'
             'ONE HUNDRED AND FIFTY-EIGHT GAMES FOR ONE PLAYER</text>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            f'width="979" height="61" viewBox="0 0 979 61">\n  {suits}\n  {title}\n</svg>\n')


def main():
    bar = (29, 31)
    sync = family("SyncIcon")
    files = {
        "SettingsButton": button(family("SettingsIcon"), *bar),
        "CreditsButton": button(INFO, *bar),
        "AllStatsButton": button(family("StatsIcon"), *bar),
        "SynchButton": svg(*bar, [("normal", icon(sync, *bar)), ("hover", plate(*bar) + icon(sync, *bar, 1)),
                                  ("busy", icon(sync, *bar, 0.35))]),
        "QuorbelLogo": button(EMBLEM, *bar),
        "FacebookLogo": button(family("SpeechBubbleIcon"), *bar),
        "TwitterLogo": button(family("SpeechBubbleDotsIcon"), *bar),
        "GooglePlusLogo": button(family("SpeechBubblesIcon"), *bar),
        "WebLogo": button(family("GlobeIcon"), *bar),
        "WindowsLogo": button(MONITOR, *bar),
        "AppleLogo": button(LAPTOP, *bar),
        "AndroidLogo": button(PHONE, *bar),
        "RowHelpButton": button(family("HelpIcon"), 54, 35),
        "RowStatsButton": button(family("StatsIcon"), 54, 35),
        "FavouriteStar": star(),
        "CardIcon": packs(),
        "QuorbelText": banner(),
    }
    for name, text in files.items():
        (ASSETS / f"{name}.svg").write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
