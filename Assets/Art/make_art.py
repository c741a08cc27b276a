#!/usr/bin/env python3
"""Writes the game's SVG art below this folder, and the C++ headers that give the code the same
colours (Palette.h) and the places and borders the art keeps for the game (ArtGeometry.h). All of
them are this script's output: change the drawing or a colour here and run it again
(python3 Assets/Art/make_art.py). With --check it writes nothing: it makes every file in memory,
compares each with the one on disk and names each that differs, is missing, or is an SVG here that
it does not make; it exits 1 if there is any.

One palette and one style for all: flat shapes with a soft top-lit gradient, a dark ink outline, a
shadow under objects. Only what SDL_image's SVG rasterizer reads is used: paths, basic shapes,
linear and radial gradients, fill and stroke opacity, transforms. No text: numbers and words are
drawn by the game over the art.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# The palette by role, written to Palette.h for the code: each colour's name there, its value, and a
# note for the code that starts a group of roles.
PALETTE = []


def role(name, value, note=None, alpha=None):
    PALETTE.append((name, value, note, alpha))
    return value


INK = role("Ink", "#141a3a", "Outlines of all art, outlines of numbers, badges.")
NIGHT = role("Night", "#0e1330", "The darkest ground: behind the field, the letterbox, dimmed backdrops.")
PANEL = role("Panel", "#222b57")
PANEL_LIGHT = role("PanelLight", "#2e3a73")
PANEL_EDGE = role("PanelEdge", "#4a5aa8")
CELL = role("Cell", "#1a2147")
CELL_EDGE = role("CellEdge", "#2c376e")
POWER = role("Power", "#7dff4f", "Powered slots and everything about power.")
POWER_DEEP = role("PowerDeep", "#2fbf3a")
GOLD = role("Gold", "#ffc93c", "Money.")
GOLD_DEEP = role("GoldDeep", "#e0901b")
GEM = role("Gem", "#45d4ff", "Gems.")
GEM_DEEP = role("GemDeep", "#2a6bff")
DANGER = role("Danger", "#ff5468", "Advertisements, removal, warnings.")
LOCKED = role("Locked", "#555b78")
WHITE = role("Text", "#ffffff")
# Only the code draws in these two.
role("TextMuted", "#b9c3ff")
role("Backdrop", NIGHT, "A popup's backdrop over the game.", alpha=0.72)

# Miner colour families: five levels share a family, each with its own body shape.
FAMILIES = [
    ("copper", "#ffb27a", "#c0602a"),
    ("steel", "#d7e2f0", "#6f819a"),
    ("emerald", "#8ff0a8", "#1f9a4a"),
    ("sapphire", "#8db7ff", "#2a55d6"),
    ("amethyst", "#d9a8ff", "#7a35d1"),
    ("ruby", "#ff9aa6", "#c81e3a"),
    ("gold", "#fff08a", "#d99a14"),
    ("teal", "#8ff5ec", "#139c93"),
    ("rose", "#ffb3e1", "#d13d96"),
]
SHAPES = ["circle", "square", "hexagon", "gear", "star"]
LEVELS = 45


def svg(width, height, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n<defs>{defs}</defs>\n{body}\n</svg>\n')


# What the script makes, by path below this folder; written out or compared at the end.
OUTPUT = {}


def write(path, text):
    assert path not in OUTPUT, path
    OUTPUT[path] = text


def vgrad(gid, top, bottom, x2="0", y2="1"):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def rgrad(gid, inner, outer, cx="0.4", cy="0.35", r="0.75"):
    return (f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">'
            f'<stop offset="0" stop-color="{inner}"/><stop offset="1" stop-color="{outer}"/></radialGradient>')


def polygon(points):
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in points)


def regular(cx, cy, r, n, turn=0.0):
    return [(cx + r * math.cos(2 * math.pi * i / n + turn), cy + r * math.sin(2 * math.pi * i / n + turn))
            for i in range(n)]


def star(cx, cy, outer, inner, n, turn=-math.pi / 2):
    points = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = turn + math.pi * i / n
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


def gear(cx, cy, r, teeth):
    points = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4) - math.pi / 2
        rr = r if (i % 4) in (0, 1) else r * 0.82
        points.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return points


def body_shape(kind, cx, cy, r, attrs):
    if kind == "circle":
        return f'<circle cx="{cx}" cy="{cy}" r="{r}" {attrs}/>'
    if kind == "square":
        return (f'<rect x="{cx - r * 0.92:.1f}" y="{cy - r * 0.92:.1f}" width="{r * 1.84:.1f}" '
                f'height="{r * 1.84:.1f}" rx="{r * 0.36:.1f}" {attrs}/>')
    if kind == "hexagon":
        return f'<polygon points="{polygon(regular(cx, cy, r * 1.04, 6, math.pi / 6))}" {attrs} stroke-linejoin="round"/>'
    if kind == "gear":
        return f'<polygon points="{polygon(gear(cx, cy, r * 1.08, 9))}" {attrs} stroke-linejoin="round"/>'
    return f'<polygon points="{polygon(star(cx, cy, r * 1.25, r * 0.72, 6))}" {attrs} stroke-linejoin="round"/>'


def bolt(x, y, s, fill, stroke=INK, width=3):
    pts = [(0.55, 0), (0.05, 0.58), (0.42, 0.58), (0.3, 1), (0.95, 0.36), (0.55, 0.36), (0.75, 0)]
    return (f'<polygon points="{polygon([(x + px * s, y + py * s) for px, py in pts])}" fill="{fill}" '
            f'stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round"/>')


# Where the level badge sits in a miner sprite, as shares of its side from the lower-left corner:
# the game draws the level number there (ArtGeometry.h says the same to the templates).
BADGE_X, BADGE_Y, BADGE_R = 0.78, 0.22, 0.17


def miner(level, powered):
    family = FAMILIES[((level - 1) // len(SHAPES)) % len(FAMILIES)]
    era = (level - 1) // (len(SHAPES) * len(FAMILIES))
    shape = SHAPES[(level - 1) % len(SHAPES)]
    name, light, dark = family
    defs = (vgrad("body", light, dark) + rgrad("core", WHITE, light, r="0.6")
            + vgrad("steel", "#eef2ff", "#6c7796", x2="1", y2="0"))
    cx, cy, r = 64, 56, 36
    parts = ['<ellipse cx="64" cy="118" rx="38" ry="7" fill="#000000" fill-opacity="0.3"/>']
    # The drill under the body.
    parts.append(f'<polygon points="46,82 82,82 64,120" fill="url(#steel)" stroke="{INK}" stroke-width="3.5" '
                 'stroke-linejoin="round"/>')
    parts.append(f'<path d="M52 94 L76 94 M57 106 L71 106" stroke="{INK}" stroke-width="2.5" stroke-opacity="0.6"/>')
    # Side arms from the fourth family on, antennae from the seventh.
    tier = (level - 1) // len(SHAPES)
    if tier >= 3:
        parts.append(f'<rect x="14" y="50" width="100" height="14" rx="7" fill="url(#steel)" stroke="{INK}" '
                     'stroke-width="3"/>')
    if tier >= 6:
        parts.append(f'<path d="M46 26 L38 6 M82 26 L90 6" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>')
        parts.append(f'<circle cx="38" cy="8" r="6" fill="{light}" stroke="{INK}" stroke-width="3"/>')
        parts.append(f'<circle cx="90" cy="8" r="6" fill="{light}" stroke="{INK}" stroke-width="3"/>')
    if powered:
        parts.append(body_shape(shape, cx, cy, r * 1.22, f'fill="{POWER}" fill-opacity="0.35"'))
        parts.append(body_shape(shape, cx, cy, r, f'fill="none" stroke="{POWER}" stroke-width="12"'))
    parts.append(body_shape(shape, cx, cy, r, f'fill="url(#body)" stroke="{INK}" stroke-width="4"'))
    # A highlight across the upper body and the glowing core.
    parts.append(f'<ellipse cx="{cx - 10}" cy="{cy - 20}" rx="16" ry="7" fill="{WHITE}" fill-opacity="0.35"/>')
    core = [(cx, cy - 17), (cx + 14, cy), (cx, cy + 17), (cx - 14, cy)]
    parts.append(f'<polygon points="{polygon(core)}" fill="url(#core)" stroke="{INK}" stroke-width="3" '
                 'stroke-linejoin="round"/>')
    parts.append(f'<path d="M{cx} {cy - 17} L{cx} {cy + 17} M{cx - 14} {cy} L{cx + 14} {cy}" stroke="{dark}" '
                 'stroke-width="1.5" stroke-opacity="0.7"/>')
    # One star per five families beyond the first nine.
    for i in range(era):
        parts.append(f'<polygon points="{polygon(star(20 + i * 16, 16, 8, 3.5, 5))}" fill="{GOLD}" stroke="{INK}" '
                     'stroke-width="2"/>')
    if powered:
        parts.append(bolt(6, 2, 30, POWER))
    bx, by, br = BADGE_X * 128, (1 - BADGE_Y) * 128, BADGE_R * 128
    parts.append(f'<circle cx="{bx:.1f}" cy="{by:.1f}" r="{br:.1f}" fill="{INK}" stroke="{POWER if powered else light}" '
                 'stroke-width="3.5"/>')
    return svg(128, 128, "\n".join(parts), defs)


def rounded_tile(fill_top, fill_bottom, edge, edge_width=3, extra=""):
    defs = vgrad("fill", fill_top, fill_bottom)
    body = (f'<rect x="3" y="3" width="122" height="122" rx="20" fill="url(#fill)" stroke="{edge}" '
            f'stroke-width="{edge_width}"/>{extra}')
    return svg(128, 128, body, defs)


def padlock(cx, cy, s, colour):
    return (f'<path d="M{cx - 14 * s} {cy - 2 * s} L{cx - 14 * s} {cy - 14 * s} '
            f'A{14 * s} {14 * s} 0 0 1 {cx + 14 * s} {cy - 14 * s} L{cx + 14 * s} {cy - 2 * s}" fill="none" '
            f'stroke="{colour}" stroke-width="{7 * s}"/>'
            f'<rect x="{cx - 22 * s}" y="{cy - 4 * s}" width="{44 * s}" height="{34 * s}" rx="{7 * s}" fill="{colour}"/>'
            f'<circle cx="{cx}" cy="{cy + 10 * s}" r="{5 * s}" fill="{INK}"/>')


def cells():
    write("Field/cell_empty.svg", rounded_tile("#1c2450", "#161d40", CELL_EDGE,
                                               extra='<rect x="12" y="12" width="104" height="50" rx="14" '
                                                     'fill="#ffffff" fill-opacity="0.04"/>'))
    write("Field/cell_filled.svg", rounded_tile("#2a3670", "#1f2858", PANEL_EDGE))
    glow = (f'<rect x="9" y="9" width="110" height="110" rx="16" fill="none" stroke="{POWER}" stroke-width="8" '
            f'stroke-opacity="0.25"/>'
            f'<path d="M28 6 L48 6 M80 122 L100 122" stroke="{POWER}" stroke-width="4" stroke-linecap="round"/>')
    write("Field/cell_powered.svg", rounded_tile("#17324a", "#132440", POWER, 4, glow))
    write("Field/cell_locked.svg", rounded_tile("#262b42", "#1d2135", "#3b4160", 3, padlock(64, 60, 1.1, LOCKED)))
    write("Field/cell_highlight.svg",
          svg(128, 128, f'<rect x="4" y="4" width="120" height="120" rx="20" fill="{GOLD}" fill-opacity="0.18" '
                        f'stroke="{GOLD}" stroke-width="6"/>'))


def crate(top, bottom, band, mark):
    defs = vgrad("box", top, bottom) + vgrad("lid", top, band)
    body = (f'<ellipse cx="64" cy="118" rx="44" ry="7" fill="#000000" fill-opacity="0.3"/>'
            f'<rect x="16" y="40" width="96" height="74" rx="10" fill="url(#box)" stroke="{INK}" stroke-width="4"/>'
            f'<rect x="10" y="26" width="108" height="26" rx="8" fill="url(#lid)" stroke="{INK}" stroke-width="4"/>'
            f'<rect x="22" y="30" width="84" height="6" rx="3" fill="{WHITE}" fill-opacity="0.3"/>'
            f'{mark}')
    return svg(128, 128, body, defs)


def question_mark(cx, cy, s, colour):
    return (f'<path d="M{cx - 12 * s} {cy - 10 * s} A{12 * s} {12 * s} 0 1 1 {cx + 3 * s} {cy + 2 * s} '
            f'Q{cx} {cy + 4 * s} {cx} {cy + 10 * s}" fill="none" stroke="{colour}" stroke-width="{7 * s}" '
            f'stroke-linecap="round"/><circle cx="{cx}" cy="{cy + 22 * s}" r="{4.5 * s}" fill="{colour}"/>')


def boxes():
    straps = (f'<rect x="40" y="26" width="12" height="88" fill="{GOLD}" stroke="{INK}" stroke-width="3"/>'
              f'<rect x="76" y="26" width="12" height="88" fill="{GOLD}" stroke="{INK}" stroke-width="3"/>')
    write("Boxes/box_common.svg", crate("#6fa8ff", "#2a55c9", "#3f6fe0", straps))
    mark = (f'<circle cx="64" cy="80" r="24" fill="{INK}" fill-opacity="0.35"/>' + question_mark(64, 76, 1.0, WHITE))
    write("Boxes/box_random.svg", crate("#d29bff", "#6a2fc9", "#8c4ae6", mark))
    ribbon = (f'<rect x="56" y="26" width="16" height="88" fill="{GOLD}" stroke="{INK}" stroke-width="3"/>'
              f'<rect x="16" y="70" width="96" height="14" fill="{GOLD}" stroke="{INK}" stroke-width="3"/>'
              f'<path d="M64 26 C44 4 30 18 46 26 Z M64 26 C84 4 98 18 82 26 Z" fill="{GOLD}" stroke="{INK}" '
              'stroke-width="3" stroke-linejoin="round"/>')
    write("Boxes/box_shop.svg", crate("#7ef0a6", "#1f8f4a", "#35b865", ribbon))


def coin_shape(cx, cy, r):
    return (f'<circle cx="{cx}" cy="{cy + r * 0.12}" r="{r}" fill="{GOLD_DEEP}" stroke="{INK}" stroke-width="{r * 0.12:.1f}"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#coin)" stroke="{INK}" stroke-width="{r * 0.12:.1f}"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.68:.1f}" fill="none" stroke="{GOLD_DEEP}" stroke-width="{r * 0.1:.1f}"/>'
            f'<polygon points="{polygon(star(cx, cy, r * 0.42, r * 0.18, 4, 0))}" fill="{WHITE}" fill-opacity="0.85"/>')


COIN_DEFS = rgrad("coin", "#fff3b0", GOLD, r="0.8")
GEM_DEFS = vgrad("gem", "#b8f1ff", GEM_DEEP)


def gem_shape(cx, cy, r):
    outer = [(cx - r, cy - r * 0.35), (cx - r * 0.5, cy - r * 0.85), (cx + r * 0.5, cy - r * 0.85),
             (cx + r, cy - r * 0.35), (cx, cy + r)]
    return (f'<polygon points="{polygon(outer)}" fill="url(#gem)" stroke="{INK}" stroke-width="{r * 0.12:.1f}" '
            'stroke-linejoin="round"/>'
            f'<path d="M{cx - r:.1f} {cy - r * 0.35:.1f} L{cx + r:.1f} {cy - r * 0.35:.1f} '
            f'M{cx - r * 0.5:.1f} {cy - r * 0.85:.1f} L{cx - r * 0.25:.1f} {cy - r * 0.35:.1f} L{cx:.1f} {cy + r:.1f} '
            f'L{cx + r * 0.25:.1f} {cy - r * 0.35:.1f} L{cx + r * 0.5:.1f} {cy - r * 0.85:.1f}" fill="none" '
            f'stroke="{INK}" stroke-width="{r * 0.06:.1f}" stroke-opacity="0.55"/>'
            f'<polygon points="{polygon([(cx - r * 0.45, cy - r * 0.7), (cx - r * 0.1, cy - r * 0.7), (cx - r * 0.3, cy - r * 0.42)])}" '
            f'fill="{WHITE}" fill-opacity="0.7"/>')


def play_shape(cx, cy, r):
    return (f'<rect x="{cx - r}" y="{cy - r * 0.75}" width="{2 * r}" height="{1.5 * r}" rx="{r * 0.3}" fill="{DANGER}" '
            f'stroke="{INK}" stroke-width="{r * 0.14:.1f}"/>'
            f'<polygon points="{polygon([(cx - r * 0.3, cy - r * 0.4), (cx + r * 0.45, cy), (cx - r * 0.3, cy + r * 0.4)])}" '
            f'fill="{WHITE}"/>')


def icon(glyph, ring="#4a5aa8", corner=None, defs=""):
    """A round icon: the glyph on a disc, an optional currency mark at the lower right."""
    parts = [f'<circle cx="64" cy="66" r="58" fill="#000000" fill-opacity="0.25"/>',
             f'<circle cx="64" cy="62" r="56" fill="url(#disc)" stroke="{INK}" stroke-width="4"/>',
             f'<circle cx="64" cy="62" r="48" fill="none" stroke="{WHITE}" stroke-opacity="0.12" stroke-width="4"/>',
             glyph]
    if corner == "money":
        parts.append(coin_shape(100, 100, 20))
    elif corner == "gems":
        parts.append(gem_shape(100, 100, 21))
    elif corner == "ads":
        parts.append(play_shape(100, 100, 20))
    return svg(128, 128, "\n".join(parts),
               vgrad("disc", ring, PANEL) + COIN_DEFS + GEM_DEFS + vgrad("steel", "#eef2ff", "#6c7796") + defs)


def up_arrow(cx, cy, s, colour=POWER):
    pts = [(0, -1), (0.8, -0.1), (0.32, -0.1), (0.32, 0.9), (-0.32, 0.9), (-0.32, -0.1), (-0.8, -0.1)]
    return (f'<polygon points="{polygon([(cx + x * s, cy + y * s) for x, y in pts])}" fill="{colour}" stroke="{INK}" '
            'stroke-width="3" stroke-linejoin="round"/>')


def clock(cx, cy, r, rewind=False):
    hands = f'<path d="M{cx} {cy} L{cx} {cy - r * 0.6} M{cx} {cy} L{cx + r * 0.45} {cy + r * 0.2}" stroke="{INK}" ' \
            f'stroke-width="{r * 0.16:.1f}" stroke-linecap="round"/>'
    face = (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{WHITE}" stroke="{INK}" stroke-width="{r * 0.14:.1f}"/>'
            + hands)
    if rewind:
        face = (f'<path d="M{cx - r * 1.25:.1f} {cy:.1f} A{r * 1.25:.1f} {r * 1.25:.1f} 0 1 1 {cx:.1f} {cy + r * 1.25:.1f}" '
                f'fill="none" stroke="{GEM}" stroke-width="{r * 0.22:.1f}" stroke-linecap="round"/>'
                f'<polygon points="{polygon([(cx - r * 1.6, cy - r * 0.1), (cx - r * 0.9, cy - r * 0.1), (cx - r * 1.25, cy + r * 0.5)])}" '
                f'fill="{GEM}" stroke="{INK}" stroke-width="2"/>' + face)
    return face


def small_box(cx, cy, s, top="#6fa8ff", bottom="#2a55c9"):
    return (f'<rect x="{cx - 26 * s}" y="{cy - 16 * s}" width="{52 * s}" height="{40 * s}" rx="{6 * s}" fill="{bottom}" '
            f'stroke="{INK}" stroke-width="3"/>'
            f'<rect x="{cx - 30 * s}" y="{cy - 26 * s}" width="{60 * s}" height="{14 * s}" rx="{5 * s}" fill="{top}" '
            f'stroke="{INK}" stroke-width="3"/>'
            f'<rect x="{cx - 5 * s}" y="{cy - 26 * s}" width="{10 * s}" height="{50 * s}" fill="{GOLD}" stroke="{INK}" '
            'stroke-width="2"/>')


def grid(cx, cy, s, colour):
    cells = []
    for j in range(3):
        for i in range(3):
            cells.append(f'<rect x="{cx + (i - 1.5) * 18 * s + 1:.1f}" y="{cy + (j - 1.5) * 18 * s + 1:.1f}" '
                         f'width="{16 * s:.1f}" height="{16 * s:.1f}" rx="{3 * s:.1f}" fill="{colour}" stroke="{INK}" '
                         'stroke-width="2"/>')
    return "".join(cells)


def chip(cx, cy, s):
    legs = "".join(f'<rect x="{cx - 30 * s + i * 14 * s:.1f}" y="{cy - 34 * s:.1f}" width="{6 * s:.1f}" height="{68 * s:.1f}" '
                   f'rx="2" fill="#c9d3ea" stroke="{INK}" stroke-width="2"/>' for i in range(5))
    legs += "".join(f'<rect x="{cx - 34 * s:.1f}" y="{cy - 30 * s + i * 14 * s:.1f}" width="{68 * s:.1f}" height="{6 * s:.1f}" '
                    f'rx="2" fill="#c9d3ea" stroke="{INK}" stroke-width="2"/>' for i in range(5))
    return (legs + f'<rect x="{cx - 24 * s}" y="{cy - 24 * s}" width="{48 * s}" height="{48 * s}" rx="{6 * s}" '
                   f'fill="#2f3b66" stroke="{INK}" stroke-width="3"/>'
            f'<rect x="{cx - 12 * s}" y="{cy - 12 * s}" width="{24 * s}" height="{24 * s}" rx="{3 * s}" fill="{GEM}"/>')


def wallet(cx, cy, s):
    return (f'<rect x="{cx - 34 * s}" y="{cy - 22 * s}" width="{68 * s}" height="{48 * s}" rx="{8 * s}" fill="#9a5a2e" '
            f'stroke="{INK}" stroke-width="3"/>'
            f'<rect x="{cx - 34 * s}" y="{cy - 22 * s}" width="{68 * s}" height="{14 * s}" rx="{6 * s}" fill="#c07a43" '
            f'stroke="{INK}" stroke-width="3"/>'
            f'<rect x="{cx + 8 * s}" y="{cy - 2 * s}" width="{30 * s}" height="{18 * s}" rx="{5 * s}" fill="#c07a43" '
            f'stroke="{INK}" stroke-width="3"/><circle cx="{cx + 18 * s}" cy="{cy + 7 * s}" r="{4 * s}" fill="{GOLD}"/>'
            + coin_shape(cx - 8 * s, cy - 30 * s, 16 * s))


def battery(cx, cy, s):
    return (f'<rect x="{cx - 20 * s}" y="{cy - 30 * s}" width="{40 * s}" height="{64 * s}" rx="{7 * s}" fill="{PANEL}" '
            f'stroke="{INK}" stroke-width="3"/>'
            f'<rect x="{cx - 9 * s}" y="{cy - 38 * s}" width="{18 * s}" height="{9 * s}" rx="3" fill="#c9d3ea" '
            f'stroke="{INK}" stroke-width="3"/>'
            f'<rect x="{cx - 14 * s}" y="{cy - 6 * s}" width="{28 * s}" height="{34 * s}" rx="4" fill="{POWER}"/>'
            + bolt(cx - 14 * s, cy - 26 * s, 30 * s, GOLD, INK, 2.5))


def little_miner(cx, cy, s, light, dark):
    return (f'<polygon points="{polygon([(cx - 9 * s, cy + 12 * s), (cx + 9 * s, cy + 12 * s), (cx, cy + 30 * s)])}" '
            f'fill="#c9d3ea" stroke="{INK}" stroke-width="2.5"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{17 * s}" fill="{light}" stroke="{INK}" stroke-width="3"/>'
            f'<polygon points="{polygon([(cx, cy - 8 * s), (cx + 7 * s, cy), (cx, cy + 8 * s), (cx - 7 * s, cy)])}" '
            f'fill="{WHITE}" stroke="{dark}" stroke-width="2"/>')


def icons():
    write("Icons/coin.svg", svg(128, 128, '<ellipse cx="64" cy="118" rx="40" ry="6" fill="#000000" fill-opacity="0.25"/>'
                                + coin_shape(64, 60, 50), COIN_DEFS))
    write("Icons/gem.svg", svg(128, 128, '<ellipse cx="64" cy="118" rx="40" ry="6" fill="#000000" fill-opacity="0.25"/>'
                               + gem_shape(64, 64, 52), GEM_DEFS))
    write("Icons/ad.svg", svg(128, 128, play_shape(64, 64, 54)))
    write("Icons/trash.svg", svg(128, 128,
                                 f'<rect x="30" y="40" width="68" height="78" rx="10" fill="{DANGER}" stroke="{INK}" stroke-width="5"/>'
                                 f'<rect x="20" y="24" width="88" height="16" rx="6" fill="{DANGER}" stroke="{INK}" stroke-width="5"/>'
                                 f'<rect x="50" y="12" width="28" height="14" rx="5" fill="{DANGER}" stroke="{INK}" stroke-width="5"/>'
                                 f'<path d="M48 56 L48 102 M64 56 L64 102 M80 56 L80 102" stroke="{INK}" stroke-width="6" '
                                 'stroke-linecap="round"/>'))
    write("Icons/lock.svg", svg(128, 128, padlock(64, 60, 1.6, "#c9d3ea")))
    write("Icons/power.svg", svg(128, 128, bolt(24, 8, 112, POWER, INK, 6)))
    write("Icons/clock.svg", svg(128, 128, clock(64, 64, 54)))

    bonuses = {
        "chip": chip(64, 62, 1.0),
        "flash": bolt(34, 14, 96, GOLD, INK, 4),
        "miners": little_miner(40, 52, 1.0, "#ffb27a", "#c0602a") + little_miner(88, 52, 1.0, "#8db7ff", "#2a55d6")
                  + little_miner(64, 70, 1.1, "#8ff0a8", "#1f9a4a"),
        "power": battery(64, 66, 1.0),
        "wallet": wallet(64, 70, 1.0),
    }
    for name, glyph in bonuses.items():
        write(f"Bonuses/bonus_{name}.svg", icon(glyph, ring="#5b3fc4"))

    glyphs = {
        "power_up": bolt(26, 14, 80, GOLD, INK, 4) + up_arrow(86, 44, 22),
        "box_filling": small_box(56, 66, 1.1) + clock(88, 40, 16),
        "power_all": grid(60, 66, 1.15, POWER) + bolt(62, 14, 50, GOLD, INK, 3),
        "time_rewind": clock(64, 60, 28, rewind=True),
        "box_upgrade": small_box(56, 70, 1.1) + up_arrow(90, 40, 20),
        "box_upgrade_instant": small_box(56, 70, 1.1)
                               + f'<polygon points="{polygon(star(88, 36, 22, 9, 5))}" fill="{GOLD}" stroke="{INK}" stroke-width="3"/>',
        "slots": grid(56, 64, 1.2, "#3a4888") + up_arrow(92, 40, 18, GOLD),
        "no_ads": play_shape(60, 60, 34)
                  + f'<path d="M26 96 L96 24" stroke="{INK}" stroke-width="14" stroke-linecap="round"/>'
                    f'<path d="M26 96 L96 24" stroke="{WHITE}" stroke-width="7" stroke-linecap="round"/>',
    }
    upgrades = [("power_up", "money"), ("power_up", "gems"), ("power_up", "ads"), ("box_filling", "money"),
                ("box_filling", "ads"), ("power_all", "gems"), ("power_all", "ads"), ("time_rewind", "gems"),
                ("time_rewind", "money"), ("box_upgrade", "gems"), ("box_upgrade_instant", "gems"),
                ("slots", "gems"), ("no_ads", "gems")]
    for kind, currency in upgrades:
        write(f"Upgrades/upgrade_{kind}_{currency}.svg", icon(glyphs[kind], corner=currency))

    pile = gem_shape(44, 70, 22) + gem_shape(84, 70, 22) + gem_shape(64, 48, 26)
    coins = coin_shape(48, 76, 22) + coin_shape(80, 70, 22) + coin_shape(62, 46, 24)
    wheel = {
        "gems_small": gem_shape(64, 64, 34),
        "money": coins,
        "power_up": bolt(30, 14, 84, GOLD, INK, 4) + up_arrow(88, 46, 22),
        "time_rewind": clock(64, 60, 28, rewind=True),
        "miners": small_box(44, 74, 0.8) + small_box(84, 74, 0.8, "#d29bff", "#6a2fc9") + small_box(64, 46, 0.8, "#7ef0a6", "#1f8f4a"),
        "box_upgrade": small_box(56, 70, 1.1) + up_arrow(90, 40, 20),
        "power_all": grid(64, 70, 1.15, POWER) + bolt(66, 12, 50, GOLD, INK, 3),
        "gems_big": pile,
    }
    for name, glyph in wheel.items():
        write(f"Wheel/wheel_{name}.svg", icon(glyph, ring="#2b6f8f"))


# The sliced art's borders in pixels of its picture: the corners that keep their size when the game
# stretches a button (96 x 96), the panel (128 x 128), the popup frame (160 x 160) or a progress bar
# (64 x 32); each is clear of its picture's rounded corner and outline.
SLICE_BORDERS = [("Button", 32), ("Panel", 44), ("Frame", 56), ("Bar", 15)]


def ui():
    for name, top, bottom, edge in [("green", "#7dff7a", "#22a83e", "#167a2c"), ("blue", "#7fb4ff", "#2f5fe0", "#2446a8"),
                                    ("gold", "#ffe27a", "#e08a14", "#a8620c"), ("grey", "#a5acc8", "#5b6287", "#444a68"),
                                    ("red", "#ff8c96", "#d62a45", "#9c1c31")]:
        defs = vgrad("face", top, bottom)
        body = (f'<rect x="3" y="9" width="90" height="84" rx="24" fill="{edge}" stroke="{INK}" stroke-width="4"/>'
                f'<rect x="3" y="3" width="90" height="82" rx="24" fill="url(#face)" stroke="{INK}" stroke-width="4"/>'
                f'<rect x="16" y="10" width="64" height="14" rx="7" fill="{WHITE}" fill-opacity="0.35"/>')
        write(f"UI/button_{name}.svg", svg(96, 96, body, defs))
    write("UI/panel.svg", svg(128, 128,
                              f'<rect x="3" y="3" width="122" height="122" rx="30" fill="url(#p)" stroke="{INK}" stroke-width="5"/>'
                              f'<rect x="10" y="10" width="108" height="108" rx="24" fill="none" stroke="{PANEL_EDGE}" '
                              'stroke-width="3" stroke-opacity="0.7"/>', vgrad("p", PANEL_LIGHT, PANEL)))
    write("UI/popup_frame.svg", svg(160, 160,
                                    f'<rect x="4" y="10" width="152" height="146" rx="38" fill="{NIGHT}" fill-opacity="0.6"/>'
                                    f'<rect x="4" y="4" width="152" height="146" rx="38" fill="url(#p)" stroke="{INK}" stroke-width="6"/>'
                                    f'<rect x="14" y="14" width="132" height="126" rx="30" fill="none" stroke="{GOLD}" '
                                    'stroke-width="4" stroke-opacity="0.8"/>', vgrad("p", "#34428a", PANEL)))
    write("UI/progress_track.svg", svg(64, 32, f'<rect x="2" y="2" width="60" height="28" rx="14" fill="{PANEL_LIGHT}" '
                                               f'stroke="{INK}" stroke-width="3"/>'))
    write("UI/progress_fill.svg", svg(64, 32, f'<rect x="2" y="2" width="60" height="28" rx="14" fill="url(#f)"/>'
                                              f'<rect x="10" y="6" width="44" height="7" rx="3.5" fill="{WHITE}" '
                                              'fill-opacity="0.45"/>', vgrad("f", "#c8ff9a", POWER_DEEP)))
    write("UI/dim.svg", svg(8, 8, f'<rect width="8" height="8" fill="{NIGHT}"/>'))


# The hand's fingertip in its 128 x 128 picture, from the top left.
HAND_TIP = (80, 10)


def hand():
    # The idle hint: a gloved hand pointing up and to the right, its fingertip at HAND_TIP, where
    # the game puts the point it shows; the hand itself stays below and left of it.
    glove = (f'<rect x="51" y="6" width="22" height="66" rx="11" fill="url(#glove)" stroke="{INK}" stroke-width="5"/>'
             f'<rect x="70" y="46" width="19" height="36" rx="9.5" fill="url(#glove)" stroke="{INK}" stroke-width="5"/>'
             f'<rect x="84" y="52" width="18" height="34" rx="9" fill="url(#glove)" stroke="{INK}" stroke-width="5"/>'
             f'<rect x="97" y="60" width="16" height="30" rx="8" fill="url(#glove)" stroke="{INK}" stroke-width="5"/>'
             f'<path d="M51 70 L51 60 Q40 54 32 62 Q28 70 38 80 L52 98 Q58 118 84 118 Q112 118 112 90 L112 76 '
             f'L51 76 Z" fill="url(#glove)" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'
             f'<rect x="54" y="112" width="54" height="16" rx="5" fill="{GEM_DEEP}" stroke="{INK}" stroke-width="5"/>'
             f'<path d="M57 14 L57 40" stroke="{WHITE}" stroke-width="5" stroke-linecap="round" stroke-opacity="0.8"/>')
    body = (f'<g transform="translate({HAND_TIP[0]} {HAND_TIP[1]}) rotate(28) scale(0.78) translate(-62 -8)">'
            f'<g transform="translate(4 6)" opacity="0.3">{glove.replace("url(#glove)", "#000000")}</g>{glove}</g>')
    write("UI/hand.svg", svg(128, 128, body, vgrad("glove", WHITE, "#d7def5")))


# Sector colours of the wheel, deep enough that a white outlined label reads on each.
WHEEL_COLOURS = ["#2f5fe0", "#7a35d1", "#d9771b", "#1f9a4a", "#c81e3a", "#139c93"]


def wheel_face(sectors):
    """The wheel with `sectors` sectors, sector p centred p sectors clockwise of the top."""
    c, r = 256, 236
    colours = [WHEEL_COLOURS[i % len(WHEEL_COLOURS)] for i in range(sectors)]
    if sectors > 1 and colours[-1] == colours[0]:
        colours[-1] = WHEEL_COLOURS[(sectors // 2) % len(WHEEL_COLOURS)]
        if colours[-1] in (colours[0], colours[-2]):
            colours[-1] = next(x for x in WHEEL_COLOURS if x not in (colours[0], colours[-2]))

    def at(turn, radius):
        return c + radius * math.sin(turn), c - radius * math.cos(turn)

    parts = [f'<circle cx="{c}" cy="{c + 8}" r="{r + 18}" fill="#000000" fill-opacity="0.3"/>',
             f'<circle cx="{c}" cy="{c}" r="{r + 16}" fill="url(#rim)" stroke="{INK}" stroke-width="6"/>']
    step = 2 * math.pi / sectors
    for p in range(sectors):
        if sectors == 1:
            parts.append(f'<circle cx="{c}" cy="{c}" r="{r}" fill="{colours[0]}"/>')
            break
        a0, a1 = (p - 0.5) * step, (p + 0.5) * step
        x0, y0 = at(a0, r)
        x1, y1 = at(a1, r)
        large = 1 if step > math.pi else 0
        parts.append(f'<path d="M{c} {c} L{x0:.1f} {y0:.1f} A{r} {r} 0 {large} 1 {x1:.1f} {y1:.1f} Z" '
                     f'fill="{colours[p]}"/>')
    # A soft light from the top over all sectors, the dividing lines, the studs on the rim.
    parts.append(f'<circle cx="{c}" cy="{c}" r="{r}" fill="url(#shine)"/>')
    for p in range(sectors if sectors > 1 else 0):
        x, y = at((p - 0.5) * step, r)
        parts.append(f'<path d="M{c} {c} L{x:.1f} {y:.1f}" stroke="{INK}" stroke-width="4" stroke-opacity="0.7"/>')
    for p in range(sectors):
        x, y = at((p - 0.5) * step, r + 8)
        parts.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="7" fill="{WHITE}" stroke="{INK}" stroke-width="3"/>')
    parts.append(f'<circle cx="{c}" cy="{c}" r="{r}" fill="none" stroke="{INK}" stroke-width="5"/>')
    parts.append(f'<circle cx="{c}" cy="{c}" r="40" fill="url(#hub)" stroke="{INK}" stroke-width="6"/>')
    parts.append(f'<circle cx="{c - 10}" cy="{c - 12}" r="10" fill="{WHITE}" fill-opacity="0.6"/>')
    defs = (vgrad("rim", "#ffe27a", GOLD_DEEP) + rgrad("hub", "#fff3b0", GOLD_DEEP, r="0.7")
            + f'<linearGradient id="shine" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{WHITE}" '
              f'stop-opacity="0.22"/><stop offset="0.5" stop-color="{WHITE}" stop-opacity="0.04"/>'
              f'<stop offset="1" stop-color="#000000" stop-opacity="0.18"/></linearGradient>')
    return svg(512, 512, "\n".join(parts), defs)


def wheel_parts():
    for sectors in range(1, 13):
        write(f"Wheel/wheel_face_{sectors}.svg", wheel_face(sectors))
    # The pointer over the wheel's top, its tip down.
    write("Wheel/wheel_pointer.svg", svg(64, 96,
                                         f'<path d="M8 14 Q8 4 18 4 L46 4 Q56 4 56 14 L56 40 L32 90 L8 40 Z" '
                                         f'fill="url(#p)" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'
                                         f'<circle cx="32" cy="26" r="9" fill="{WHITE}" fill-opacity="0.8" '
                                         f'stroke="{INK}" stroke-width="3"/>', vgrad("p", "#ff8c96", "#c81e3a")))


def title():
    # The launch screen's emblem: a great gem over crossed pickaxes, rays behind; the name is a text.
    # The rays fade out before the picture's edge, so no side of the square cuts them.
    rays = "".join(
        f'<polygon points="{polygon([(300, 300), (300 + 292 * math.cos(a - 0.09), 300 + 292 * math.sin(a - 0.09)), (300 + 292 * math.cos(a + 0.09), 300 + 292 * math.sin(a + 0.09))])}" '
        f'fill="url(#rays)"/>' for a in [i * math.pi / 8 for i in range(16)])
    pick = lambda turn: (f'<g transform="rotate({turn} 300 300)">'
                         f'<rect x="288" y="170" width="24" height="300" rx="10" fill="#a0643a" stroke="{INK}" stroke-width="8"/>'
                         f'<path d="M170 210 Q300 120 430 210 Q300 165 170 210 Z" fill="url(#steel)" stroke="{INK}" '
                         'stroke-width="8" stroke-linejoin="round"/></g>')
    body = (rays + f'<circle cx="300" cy="300" r="210" fill="url(#halo)"/>' + pick(-35) + pick(35)
            + gem_shape(300, 360, 112))
    defs = (GEM_DEFS + vgrad("steel", "#eef2ff", "#6c7796")
            + f'<radialGradient id="rays" cx="300" cy="300" r="292" gradientUnits="userSpaceOnUse">'
              f'<stop offset="0" stop-color="{GOLD}" stop-opacity="0.26"/><stop offset="0.6" stop-color="{GOLD}" '
              f'stop-opacity="0.12"/><stop offset="1" stop-color="{GOLD}" stop-opacity="0"/></radialGradient>'
            + f'<radialGradient id="halo" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="{GEM}" stop-opacity="0.55"/>'
              f'<stop offset="1" stop-color="{GEM}" stop-opacity="0"/></radialGradient>')
    write("UI/title_emblem.svg", svg(600, 600, body, defs))


LOCATIONS = [
    # sky top, sky bottom, far hills, near hills, ground top, ground bottom, ore
    ("#5fb8ff", "#d2f1ff", "#7cc98a", "#4fa865", "#6b4a33", "#3a281c", GOLD),
    ("#ff9f5a", "#ffe3a3", "#e6b26a", "#cf8f45", "#8a5a2c", "#4a2e16", "#ff6a2a"),
    ("#8fa8ff", "#eaf1ff", "#ffffff", "#c6d6f5", "#5a6a8a", "#2c3550", GEM),
    None,  # Crystal Caves: drawn under ground, below
    ("#2a0c1c", "#a3341f", "#3a1a20", "#24121a", "#3a2024", "#1a0c10", "#ff6a2a"),
    ("#1d1b4a", "#4a3b8f", "#3a2f7a", "#2a2260", "#2a2350", "#120f2a", "#ff7ac8"),
    ("#05061a", "#1f2260", "#8a8fa8", "#5c6180", "#4a4e66", "#23263a", GEM),
]


def ridge(width, base, amplitude, seed, count):
    points = [(0, base)]
    for i in range(count + 1):
        x = width * i / count
        y = base - amplitude * (0.55 + 0.45 * math.sin(seed + i * 1.7) * math.cos(seed * 0.7 + i * 0.9))
        points.append((x, y))
    points += [(width, 960), (0, 960)]
    return polygon(points)


def crystal(x, y, height, width, turn, light, dark):
    tip = (x + height * math.sin(math.radians(turn)), y - height * math.cos(math.radians(turn)))
    # Across the crystal's axis, which runs (sin, -cos) of the turn.
    side = math.radians(turn)
    dx, dy = width / 2 * math.cos(side), width / 2 * math.sin(side)
    shoulder = 0.72
    left = (x - dx + (tip[0] - x) * shoulder, y - dy + (tip[1] - y) * shoulder)
    right = (x + dx + (tip[0] - x) * shoulder, y + dy + (tip[1] - y) * shoulder)
    body = [(x - dx, y - dy), left, tip, right, (x + dx, y + dy)]
    return (f'<polygon points="{polygon(body)}" fill="{dark}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            f'<polygon points="{polygon([(x - dx, y - dy), left, tip, (x, y)])}" fill="{light}" fill-opacity="0.85"/>')


def crystal_caves():
    # A cave seen from inside: rock walls around a glowing hollow, crystal clusters on the floor
    # and hanging from the roof.
    defs = (rgrad("glow", "#5d4fc9", "#120f2e", cx="0.5", cy="0.45", r="0.7") + vgrad("floor", "#2a2458", "#0d0b22")
            + vgrad("wall", "#231d4a", "#0f0c26"))
    parts = ['<rect width="540" height="960" fill="url(#glow)"/>']
    # Far crystals glowing in the hollow.
    for i in range(7):
        x = 70 + i * 68
        parts.append(f'<ellipse cx="{x}" cy="{470 - (i % 3) * 30}" rx="38" ry="60" fill="{GEM}" fill-opacity="0.10"/>')
    roof = [(0, 0), (540, 0), (540, 260), (480, 200), (430, 250), (380, 180), (320, 230), (270, 170), (220, 240),
            (160, 190), (110, 250), (60, 200), (0, 270)]
    parts.append(f'<polygon points="{polygon(roof)}" fill="url(#wall)"/>')
    walls = [(0, 270), (60, 330), (40, 480), (90, 560), (0, 620)]
    parts.append(f'<polygon points="{polygon(walls)}" fill="url(#wall)"/>')
    walls = [(540, 260), (470, 340), (500, 470), (450, 560), (540, 640)]
    parts.append(f'<polygon points="{polygon(walls)}" fill="url(#wall)"/>')
    parts.append(f'<polygon points="{ridge(540, 560, 60, 4.2, 8)}" fill="url(#floor)"/>')
    # Hanging crystals.
    for x, h in [(90, 70), (200, 50), (300, 80), (410, 60), (480, 45)]:
        parts.append(crystal(x, 200 + (x % 3) * 10, -h, 22, 0, "#b8f1ff", GEM_DEEP))
    # Clusters on the floor, in the gem colours and a violet.
    clusters = [(80, 600, 1.0, GEM, GEM_DEEP), (250, 570, 1.3, "#d9a8ff", "#7a35d1"), (430, 610, 1.1, GEM, GEM_DEEP),
                (150, 760, 0.9, "#d9a8ff", "#7a35d1"), (370, 800, 1.2, GEM, GEM_DEEP), (70, 900, 0.8, GEM, GEM_DEEP),
                (480, 900, 0.9, "#d9a8ff", "#7a35d1")]
    for x, y, k, light, dark in clusters:
        parts.append(f'<ellipse cx="{x}" cy="{y}" rx="{70 * k:.0f}" ry="{22 * k:.0f}" fill="{light}" fill-opacity="0.18"/>')
        for dx, h, w, turn in [(-24, 60, 20, -22), (0, 95, 26, 0), (22, 70, 22, 18), (-8, 45, 16, -40), (34, 40, 14, 38)]:
            parts.append(crystal(x + dx * k, y, h * k, w * k, turn, light, dark))
    for i in range(30):
        x = (i * 131) % 540
        y = 120 + (i * 83) % 820
        parts.append(f'<circle cx="{x}" cy="{y}" r="{1.2 + (i % 3) * 0.8:.1f}" fill="{WHITE}" fill-opacity="0.55"/>')
    return svg(540, 960, "\n".join(parts), defs)


def locations():
    for index, palette in enumerate(LOCATIONS, start=1):
        if palette is None:
            write(f"Locations/location_{index}.svg", crystal_caves())
            continue
        sky0, sky1, far, near, ground0, ground1, ore = palette
        defs = vgrad("sky", sky0, sky1) + vgrad("ground", ground0, ground1)
        parts = ['<rect width="540" height="960" fill="url(#sky)"/>']
        if index in (6, 7):
            for i in range(40):
                x = (i * 137) % 540
                y = (i * 71) % 420
                parts.append(f'<circle cx="{x}" cy="{y}" r="{1.5 + (i % 3)}" fill="{WHITE}" fill-opacity="0.8"/>')
        sun = "#fff4c2" if index not in (5, 7) else ("#ff9a3a" if index == 5 else "#e8ecff")
        parts.append(f'<circle cx="{120 + index * 40}" cy="{150 + (index % 3) * 30}" r="56" fill="{sun}" fill-opacity="0.9"/>')
        parts.append(f'<polygon points="{ridge(540, 430, 150, index * 1.3, 7)}" fill="{far}"/>')
        parts.append(f'<polygon points="{ridge(540, 500, 110, index * 2.1 + 1, 9)}" fill="{near}"/>')
        parts.append(f'<rect x="0" y="520" width="540" height="440" fill="url(#ground)"/>')
        for i in range(26):
            x = 20 + (i * 97) % 500
            y = 560 + (i * 53) % 380
            parts.append(f'<polygon points="{polygon(regular(x, y, 5 + i % 4, 5, i))}" fill="{ore}" fill-opacity="0.55"/>')
        if index == 5:
            # Magma Depths: lava falls from the hills and runs in cracks across the ground.
            parts.append(f'<path d="M250 430 Q270 480 240 520 L300 520 Q280 480 290 430 Z" fill="#ff6a2a" fill-opacity="0.9"/>')
            parts.append(f'<path d="M100 470 Q115 500 95 520 L135 520 Q120 500 128 470 Z" fill="#ff6a2a" fill-opacity="0.8"/>')
            for y, wave in [(600, 40), (720, -30), (850, 50)]:
                parts.append(f'<path d="M0 {y} Q135 {y - wave} 270 {y} T540 {y}" fill="none" stroke="#ff6a2a" '
                             f'stroke-width="9" stroke-opacity="0.85" stroke-linecap="round"/>'
                             f'<path d="M0 {y} Q135 {y - wave} 270 {y} T540 {y}" fill="none" stroke="{GOLD}" '
                             f'stroke-width="3" stroke-opacity="0.9" stroke-linecap="round"/>')
        write(f"Locations/location_{index}.svg", svg(540, 960, "\n".join(parts), defs))


def miners():
    for level in range(1, LEVELS + 1):
        write(f"Miners/miner_{level:02d}.svg", miner(level, False))
        write(f"Miners/miner_{level:02d}_powered.svg", miner(level, True))


GENERATED = ("// Generated by Assets/Art/make_art.py, which also draws the SVG art; do not edit. Change the\n"
             "// script and run python3 Assets/Art/make_art.py (--check compares without writing).\n")


def cpp_float(value):
    text = f"{value:.6g}"
    return (text if "." in text else text + ".0") + "f"


def palette_header():
    lines = [GENERATED + "#pragma once", "", "#include <cstdint>", "", '#include "Platform/Engine/Color.h"', "",
             "// The game's colours by role, the same as the SVG art uses.",
             "namespace Assets::Art::Palette {", "", "using Platform::Engine::Color;", "",
             "constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {",
             "    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, "
             "static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,",
             "            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};", "}", ""]
    for name, value, note, alpha in PALETTE:
        if note:
            lines.append(f"// {note}")
        hex_value = "0x" + value.lstrip("#").upper()
        arguments = hex_value if alpha is None else f"{hex_value}, {cpp_float(alpha)}"
        lines.append(f"inline constexpr Color {name} = Hex({arguments});")
    lines += ["", "} // namespace Assets::Art::Palette", ""]
    write("Palette.h", "\n".join(lines))


def geometry_header():
    tip_x, tip_y = HAND_TIP[0] / 128, 1 - HAND_TIP[1] / 128
    borders = "\n".join(f"inline constexpr float {name} = {cpp_float(pixels)};" for name, pixels in SLICE_BORDERS)
    write("ArtGeometry.h", GENERATED + f"""#pragma once

#include "Platform/Engine/Vector.h"

// Places that the game's pictures keep for the code.
namespace Assets::Art {{

// Where a miner sprite keeps the badge for its level number, as shares of the sprite's side from
// its lower-left corner: put the level text's centre at `centre` and make it `diameter` wide.
struct MinerBadge {{
    static constexpr Platform::Engine::Vec2 centre{{{cpp_float(BADGE_X)}, {cpp_float(BADGE_Y)}}};
    static constexpr float diameter = {cpp_float(2 * BADGE_R)};
}};

// The fingertip of the hand picture, as shares of its side from the lower-left corner: the pivot
// to give the hand so that it points at its position.
inline constexpr Platform::Engine::Vec2 HandTip{{{cpp_float(tip_x)}, {cpp_float(tip_y)}}};

// The sliced pictures' borders in pixels of the picture, on every side: the corners that keep
// their size when the sprite stretches.
namespace SliceBorder {{
{borders}
}} // namespace SliceBorder

}} // namespace Assets::Art
""")


def make_all():
    miners()
    cells()
    boxes()
    icons()
    ui()
    title()
    hand()
    wheel_parts()
    locations()
    palette_header()
    geometry_header()


def on_disk(path):
    try:
        with open(os.path.join(HERE, path), "rb") as current:
            return current.read()
    except FileNotFoundError:
        return None


def check():
    """The files that differ from what the script makes, each with what is wrong."""
    faults = []
    for path, text in sorted(OUTPUT.items()):
        current = on_disk(path)
        if current is None:
            faults.append((path, "is missing"))
        elif current != text.encode():
            faults.append((path, "differs from what make_art.py makes"))
    for folder, _, names in os.walk(HERE):
        for name in names:
            path = os.path.relpath(os.path.join(folder, name), HERE)
            if name.endswith(".svg") and path not in OUTPUT:
                faults.append((path, "is not made by make_art.py"))
    return sorted(faults)


def write_out():
    for path, text in OUTPUT.items():
        if on_disk(path) == text.encode():
            continue  # Untouched headers keep their time, so the build does not recompile for nothing.
        full = os.path.join(HERE, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", newline="\n") as out:
            out.write(text)


if __name__ == "__main__":
    arguments = sys.argv[1:]
    if arguments not in ([], ["--check"]):
        sys.exit("usage: make_art.py [--check]")
    make_all()
    if not arguments:
        write_out()
        sys.exit(0)
    faults = check()
    for path, fault in faults:
        print(f"{os.path.relpath(os.path.join(HERE, path))} {fault}", file=sys.stderr)
    if faults:
        print("make_art.py --check: the art is out of step with the script; "
              "run python3 Assets/Art/make_art.py to write it again", file=sys.stderr)
    sys.exit(1 if faults else 0)
