#!/usr/bin/env python3
"""Writes the game's sprites as SVG files under assets/sprites/.

Each sprite name is one file, <folder>/<NAME>.svg; the game finds a picture by its file name in
any folder. Sizes are 100 pixels per scene unit: a board cell is 80 x 80. The pictures keep to
what the game's SVG loader draws: shapes, paths, gradients, strokes and opacity (no text, no
filters, no masks). A hand-made file can replace any of these: delete its line here or keep the
file out of the generator's reach by giving it another name in the sprite tables.

Run from the repository: scripts/make_sprites.py (it rewrites only the files it makes).
"""

import math
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sprites")

COLOURS = ["RED", "YELLOW", "GREEN", "BLUE", "PURPLE", "ORANGE"]
# base, light, dark
PALETTE = {
    "RED": ("#e53935", "#ff8a80", "#7f1d1d"),
    "YELLOW": ("#fdd835", "#fff9c4", "#9a7b00"),
    "GREEN": ("#43a047", "#a5d6a7", "#1b5e20"),
    "BLUE": ("#1e88e5", "#90caf9", "#0d3c75"),
    "PURPLE": ("#8e24aa", "#e1bee7", "#4a0f5c"),
    "ORANGE": ("#fb8c00", "#ffe0b2", "#8a4b00"),
    "NONE": ("#b0bec5", "#eceff1", "#455a64"),
}
INK = "#1f2533"

written = []


def save(folder, name, width, height, body, defs="", shown=None):
    """`shown`: the picture's size when it is not its drawing's (width, height)."""
    path = os.path.join(ROOT, folder, name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    size_w, size_h = shown if shown else (width, height)
    text = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{size_w:g}" height="{size_h:g}" '
        f'viewBox="0 0 {width} {height}">\n'
    )
    if defs:
        text += f"<defs>\n{defs}\n</defs>\n"
    text += body.strip() + "\n</svg>\n"
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)
    written.append(name)


def pts(points):
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in points)


def vgrad(gid, top, mid, bottom, y0=4, y1=76):
    return (
        f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="0" y1="{y0}" x2="0" y2="{y1}">'
        f'<stop offset="0" stop-color="{top}"/><stop offset="0.55" stop-color="{mid}"/>'
        f'<stop offset="1" stop-color="{bottom}"/></linearGradient>'
    )


def rgrad(gid, inner, outer, cx=0.35, cy=0.3, size=80):
    return (
        f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="{cx * size:.1f}" cy="{cy * size:.1f}" r="{0.75 * size:.1f}">'
        f'<stop offset="0" stop-color="{inner}"/><stop offset="1" stop-color="{outer}"/></radialGradient>'
    )


def star_points(cx, cy, outer, inner, n=5, turn=-90):
    out = []
    for i in range(n * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def polygon_points(cx, cy, r, n, turn):
    return [(cx + r * math.cos(math.radians(turn + i * 360 / n)), cy + r * math.sin(math.radians(turn + i * 360 / n))) for i in range(n)]


# The plain blocks: a shape per colour, so that colour-blind players tell them apart.
def block_shape(colour, attrs):
    if colour == "RED":
        return f'<rect x="8" y="8" width="64" height="64" rx="15" {attrs}/>'
    if colour == "YELLOW":
        return f'<polygon points="{pts(star_points(40, 43, 36, 16))}" stroke-linejoin="round" {attrs}/>'
    if colour == "GREEN":
        return f'<polygon points="40,4 76,40 40,76 4,40" stroke-linejoin="round" {attrs}/>'
    if colour == "BLUE":
        return f'<circle cx="40" cy="40" r="32" {attrs}/>'
    if colour == "PURPLE":
        return f'<polygon points="{pts(polygon_points(40, 40, 35, 6, 0))}" stroke-linejoin="round" {attrs}/>'
    if colour == "ORANGE":
        return f'<polygon points="40,7 76,70 4,70" stroke-linejoin="round" {attrs}/>'
    return f'<polygon points="{pts(polygon_points(40, 40, 34, 8, 22.5))}" stroke-linejoin="round" {attrs}/>'


# Where each shape's shine sits.
SHINE = {
    "RED": (28, 24, 12, 7),
    "YELLOW": (34, 32, 8, 5),
    "GREEN": (30, 28, 9, 5),
    "BLUE": (29, 25, 11, 7),
    "PURPLE": (28, 25, 11, 6),
    "ORANGE": (33, 40, 8, 5),
    "NONE": (28, 25, 11, 6),
}


def block(colour, gid="b"):
    base, light, dark = PALETTE[colour]
    defs = vgrad(gid, light, base, dark)
    sx, sy, rx, ry = SHINE[colour]
    body = block_shape(colour, f'fill="url(#{gid})" stroke="{dark}" stroke-width="3"')
    body += f'\n<ellipse cx="{sx}" cy="{sy}" rx="{rx}" ry="{ry}" fill="#ffffff" opacity="0.55" transform="rotate(-30 {sx} {sy})"/>'
    if colour == "NONE":
        body += f'\n<circle cx="40" cy="40" r="11" fill="none" stroke="{dark}" stroke-width="4"/>'
    return defs, body


# Marks of the specials, drawn over a plain block in a group that will make one.
def rocket_mark(cx=40, cy=40, scale=1.0):
    s = scale
    arrow = [(-22, 0), (-11, -11), (-11, -5), (11, -5), (11, -11), (22, 0), (11, 11), (11, 5), (-11, 5), (-11, 11)]
    p = pts([(cx + x * s, cy + y * s) for x, y in arrow])
    return (
        f'<polygon points="{p}" fill="#ffffff" stroke="{INK}" stroke-width="{3 * s:.1f}" stroke-linejoin="round"/>'
    )


def bomb_mark(cx=40, cy=42, r=12):
    return (
        f'<path d="M{cx + r * 0.6:.1f},{cy - r * 0.8:.1f} q{r * 0.5:.1f},{-r * 0.7:.1f} {r * 1.1:.1f},{-r * 0.5:.1f}" '
        f'fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>'
        f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#263238" stroke="#ffffff" stroke-width="3"/>'
        f'<circle cx="{cx - r * 0.35:.1f}" cy="{cy - r * 0.35:.1f}" r="{r * 0.28:.1f}" fill="#ffffff" opacity="0.6"/>'
        f'<polygon points="{pts(star_points(cx + r * 1.65, cy - r * 1.35, r * 0.65, r * 0.28, 6))}" fill="#ffeb3b" stroke="#e65100" stroke-width="1.5"/>'
    )


def rainbow_mark(cx=40, cy=46, r=19):
    bands = ["#e53935", "#fb8c00", "#fdd835", "#43a047", "#1e88e5", "#8e24aa"]
    out = f'<path d="M{cx - r - 3},{cy} a{r + 3},{r + 3} 0 0 1 {2 * (r + 3)},0 z" fill="{INK}"/>'
    for i, c in enumerate(bands):
        rr = r - i * 2.6
        out += f'<path d="M{cx - rr:.1f},{cy} a{rr:.1f},{rr:.1f} 0 0 1 {2 * rr:.1f},0" fill="none" stroke="{c}" stroke-width="2.8"/>'
    return out


def plain_blocks():
    for colour in COLOURS + ["NONE"]:
        defs, body = block(colour)
        save("blocks", f"NORMAL_{colour}_1", 80, 80, body, defs)
    for colour in COLOURS:
        defs, body = block(colour)
        save("blocks", f"NORMAL_ROCKET_{colour}_1", 80, 80, body + rocket_mark(40, 41, 0.95), defs)
        save("blocks", f"NORMAL_RHOMBUS_{colour}_1", 80, 80, body + bomb_mark(37, 44, 13), defs)
        save("blocks", f"NORMAL_COLOR_{colour}_1", 80, 80, body + rainbow_mark(40, 50, 20), defs)


# The specials: rockets, bomb, diagonal rockets, rainbow and fish.
def rocket(colour, angle):
    base, light, dark = PALETTE[colour] if colour != "NONE" else ("#eceff1", "#ffffff", "#546e7a")
    defs = vgrad("r", light, base, dark)
    body = (
        f'<g transform="rotate({angle} 40 40)">'
        f'<polygon points="3,40 17,25 17,55" fill="#ff7043" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
        f'<polygon points="77,40 63,25 63,55" fill="#ff7043" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
        f'<rect x="15" y="27" width="50" height="26" rx="10" fill="url(#r)" stroke="{INK}" stroke-width="3"/>'
        f'<rect x="36" y="27" width="8" height="26" fill="{dark if colour != "NONE" else "#e53935"}"/>'
        f'<rect x="20" y="31" width="14" height="5" rx="2.5" fill="#ffffff" opacity="0.7"/>'
        f'<rect x="15" y="27" width="50" height="26" rx="10" fill="none" stroke="{INK}" stroke-width="3"/>'
        f"</g>"
    )
    return defs, body


def x_rockets(colour):
    base, light, dark = PALETTE[colour] if colour != "NONE" else ("#eceff1", "#ffffff", "#546e7a")
    defs = vgrad("r", light, base, dark)
    one = (
        f'<polygon points="6,40 16,31 16,49" fill="#ff7043" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>'
        f'<polygon points="74,40 64,31 64,49" fill="#ff7043" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>'
        f'<rect x="15" y="33" width="50" height="14" rx="7" fill="url(#r)" stroke="{INK}" stroke-width="2.5"/>'
    )
    body = f'<g transform="rotate(45 40 40)">{one}</g><g transform="rotate(-45 40 40)">{one}</g>'
    body += f'<circle cx="40" cy="40" r="7" fill="{dark if colour != "NONE" else "#e53935"}" stroke="{INK}" stroke-width="2.5"/>'
    return defs, body


def bomb(colour):
    defs = rgrad("g", "#78909c", "#101418")
    ring = "" if colour == "NONE" else f'<circle cx="37" cy="45" r="29" fill="none" stroke="{PALETTE[colour][0]}" stroke-width="5"/>'
    body = (
        f'<path d="M50,22 q8,-14 20,-8" fill="none" stroke="#8d6e63" stroke-width="4" stroke-linecap="round"/>'
        f'<rect x="43" y="17" width="13" height="10" rx="2" transform="rotate(35 49 22)" fill="#546e7a" stroke="{INK}" stroke-width="2"/>'
        f'<circle cx="37" cy="45" r="26" fill="url(#g)" stroke="{INK}" stroke-width="3"/>{ring}'
        f'<ellipse cx="28" cy="35" rx="8" ry="5" fill="#ffffff" opacity="0.45" transform="rotate(-35 28 35)"/>'
        f'<polygon points="{pts(star_points(71, 13, 10, 4, 7))}" fill="#ffeb3b" stroke="#e65100" stroke-width="1.5"/>'
    )
    return defs, body


def rainbow():
    bands = ["#e53935", "#fb8c00", "#fdd835", "#43a047", "#1e88e5", "#8e24aa"]
    body = f'<circle cx="40" cy="40" r="34" fill="{INK}"/>'
    for i, c in enumerate(bands):
        a0 = math.radians(-90 + i * 60)
        a1 = math.radians(-90 + (i + 1) * 60)
        x0, y0 = 40 + 31 * math.cos(a0), 40 + 31 * math.sin(a0)
        x1, y1 = 40 + 31 * math.cos(a1), 40 + 31 * math.sin(a1)
        body += f'<path d="M40,40 L{x0:.1f},{y0:.1f} A31,31 0 0 1 {x1:.1f},{y1:.1f} z" fill="{c}"/>'
    body += '<circle cx="40" cy="40" r="13" fill="#ffffff" stroke="#1f2533" stroke-width="2"/>'
    body += f'<polygon points="{pts(star_points(40, 40, 10, 4, 4, -90))}" fill="#fdd835"/>'
    body += '<ellipse cx="28" cy="22" rx="10" ry="5" fill="#ffffff" opacity="0.45" transform="rotate(-30 28 22)"/>'
    return "", body


def fish(colour):
    base, light, dark = PALETTE[colour] if colour != "NONE" else ("#4dd0e1", "#e0f7fa", "#006064")
    defs = vgrad("f", light, base, dark)
    body = (
        f'<polygon points="56,40 76,22 72,40 76,58" fill="{base}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
        f'<ellipse cx="34" cy="40" rx="28" ry="20" fill="url(#f)" stroke="{INK}" stroke-width="3"/>'
        f'<path d="M40,22 q6,18 0,36" fill="none" stroke="{dark}" stroke-width="3"/>'
        f'<circle cx="20" cy="35" r="5" fill="#ffffff" stroke="{INK}" stroke-width="2"/><circle cx="19" cy="35" r="2.2" fill="{INK}"/>'
        f'<path d="M30,14 q10,-6 20,4" fill="{base}" stroke="{INK}" stroke-width="2.5"/>'
    )
    return defs, body


def specials():
    for colour in ["NONE"] + COLOURS:
        save("specials", f"HORIZONTAL_{colour}_1", 80, 80, *reversed(rocket(colour, 0)))
        save("specials", f"VERTICAL_{colour}_1", 80, 80, *reversed(rocket(colour, 90)))
        save("specials", f"RHOMBUS_{colour}_1", 80, 80, *reversed(bomb(colour)))
        save("specials", f"X_{colour}_1", 80, 80, *reversed(x_rockets(colour)))
        save("specials", f"FISH_{colour}_1", 80, 80, *reversed(fish(colour)))
    save("specials", "COLOR_BOMB_NONE_1", 80, 80, *reversed(rainbow()))


# Hit points left, as small pips along the bottom edge of a picture.
def pips(count, y=71, colour="#ffffff"):
    if count < 2:
        return ""
    out = ""
    start = 40 - (count - 1) * 6
    for i in range(count):
        out += f'<circle cx="{start + i * 12}" cy="{y}" r="3.6" fill="{colour}" stroke="{INK}" stroke-width="1.6"/>'
    return out


def crate(hp, wood=("#c68642", "#e0a96d", "#7a4a1e"), band=None):
    base, light, dark = wood
    defs = vgrad("w", light, base, dark)
    body = f'<rect x="5" y="5" width="70" height="70" rx="6" fill="url(#w)" stroke="{dark}" stroke-width="3"/>'
    # planks
    for y in (27, 51):
        body += f'<line x1="8" y1="{y}" x2="72" y2="{y}" stroke="{dark}" stroke-width="2" opacity="0.6"/>'
    body += f'<rect x="11" y="11" width="58" height="58" rx="3" fill="none" stroke="{dark}" stroke-width="4"/>'
    if hp >= 2:
        body += f'<line x1="13" y1="13" x2="67" y2="67" stroke="{dark}" stroke-width="6" stroke-linecap="round"/>'
    if hp >= 3:
        body += f'<line x1="67" y1="13" x2="13" y2="67" stroke="{dark}" stroke-width="6" stroke-linecap="round"/>'
        for cx, cy in ((11, 11), (69, 11), (11, 69), (69, 69)):
            body += f'<circle cx="{cx}" cy="{cy}" r="4" fill="#b0bec5" stroke="{INK}" stroke-width="1.5"/>'
    if hp == 1:
        body += f'<path d="M20,20 l10,12 l-4,8 l12,10" fill="none" stroke="{dark}" stroke-width="2.5" stroke-linecap="round"/>'
    if band:
        body += f'<rect x="33" y="5" width="14" height="70" fill="{band[0]}" stroke="{band[2]}" stroke-width="2"/>'
        body += f'<rect x="5" y="33" width="70" height="14" fill="{band[0]}" stroke="{band[2]}" stroke-width="2"/>'
        body += f'<circle cx="40" cy="40" r="9" fill="{band[1]}" stroke="{band[2]}" stroke-width="2.5"/>'
    return defs, body


def dice(hp):
    defs = vgrad("d", "#ffffff", "#eceff1", "#b0bec5")
    body = f'<rect x="8" y="8" width="64" height="64" rx="13" fill="url(#d)" stroke="#546e7a" stroke-width="3"/>'
    spots = {1: [(40, 40)], 2: [(26, 26), (54, 54)], 3: [(24, 24), (40, 40), (56, 56)]}[hp]
    for x, y in spots:
        body += f'<circle cx="{x}" cy="{y}" r="7" fill="#c62828"/>'
    return defs, body


def gold():
    body = (
        '<rect x="4" y="4" width="72" height="72" rx="8" fill="#ffd54f" opacity="0.30"/>'
        '<rect x="5" y="5" width="70" height="70" rx="8" fill="none" stroke="#ffb300" stroke-width="6"/>'
        '<rect x="5" y="5" width="70" height="70" rx="8" fill="none" stroke="#fff8e1" stroke-width="1.5"/>'
    )
    for cx, cy in ((12, 12), (68, 12), (12, 68), (68, 68)):
        body += f'<polygon points="{pts(star_points(cx, cy, 9, 3.5, 4, -90))}" fill="#fff59d" stroke="#ff8f00" stroke-width="1.5"/>'
    return "", body


def jam():
    body = '<path d="M6,18 q6,-14 18,-10 q10,-6 18,0 q12,-6 20,2 q14,2 12,16 q6,12 -2,22 q6,14 -8,20 q-8,10 -20,4 q-12,8 -22,0 q-14,2 -14,-14 q-8,-10 0,-20 q-6,-10 -2,-20z" fill="#d81b60" opacity="0.42" stroke="#880e4f" stroke-width="3"/>'
    for cx, cy, r in ((16, 62, 4), (64, 16, 3.5), (66, 60, 3)):
        body += f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#f48fb1" opacity="0.9"/>'
    return "", body


def ice(hp):
    defs = vgrad("i", "#e1f5fe", "#81d4fa", "#4fc3f7")
    op = "0.62" if hp >= 2 else "0.5"
    body = f'<rect x="4" y="4" width="72" height="72" rx="10" fill="url(#i)" opacity="{op}" stroke="#e1f5fe" stroke-width="3"/>'
    body += '<path d="M12,30 L30,12 M14,44 L44,14" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.8"/>'
    if hp >= 2:
        body += '<rect x="10" y="10" width="60" height="60" rx="7" fill="none" stroke="#ffffff" stroke-width="2" opacity="0.8"/>'
    else:
        body += '<path d="M40,6 L36,26 L48,36 L38,52 L44,74 M48,36 L70,44 M36,26 L14,22" fill="none" stroke="#01579b" stroke-width="2.5" stroke-linejoin="round"/>'
    return defs, body


def glass(colour, hp=1):
    base, light, dark = PALETTE[colour]
    body = (
        f'<path d="M18,10 L62,10 L56,44 Q40,54 24,44 Z" fill="{base}" opacity="0.8" stroke="{dark}" stroke-width="3" stroke-linejoin="round"/>'
        f'<path d="M22,14 L58,14" stroke="#ffffff" stroke-width="3" opacity="0.7"/>'
        f'<rect x="37" y="48" width="6" height="16" fill="{light}" stroke="{dark}" stroke-width="2"/>'
        f'<ellipse cx="40" cy="68" rx="18" ry="5" fill="{light}" stroke="{dark}" stroke-width="2.5"/>'
        f'<path d="M26,18 L30,38" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.6"/>'
    )
    return "", body


def lava():
    defs = rgrad("l", "#ffeb3b", "#e64a19", 0.5, 0.45)
    body = '<path d="M8,30 q4,-20 22,-18 q10,-8 22,0 q18,-2 20,18 q6,16 -4,28 q-4,16 -22,14 q-14,6 -24,-2 q-18,-2 -16,-20 q-6,-10 2,-20z" fill="url(#l)" stroke="#8d1a00" stroke-width="3"/>'
    for cx, cy, r in ((30, 34, 6), (50, 46, 5), (36, 56, 3.5), (54, 26, 3)):
        body += f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#fff59d" stroke="#e65100" stroke-width="1.5"/>'
    return defs, body


def jail():
    body = ""
    for x in (14, 30, 46, 62):
        body += f'<rect x="{x}" y="4" width="6" height="72" rx="3" fill="#90a4ae" stroke="#263238" stroke-width="2"/>'
    body += '<rect x="4" y="6" width="72" height="7" rx="3" fill="#78909c" stroke="#263238" stroke-width="2"/>'
    body += '<rect x="4" y="67" width="72" height="7" rx="3" fill="#78909c" stroke="#263238" stroke-width="2"/>'
    # chains across
    for i in range(6):
        x, y = 8 + i * 12.5, 10 + i * 12
        body += f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="6" ry="3.5" transform="rotate(44 {x:.1f} {y:.1f})" fill="none" stroke="#cfd8dc" stroke-width="3"/>'
    body += '<rect x="29" y="40" width="22" height="18" rx="3" fill="#ffb300" stroke="#5d4037" stroke-width="2.5"/>'
    body += '<path d="M33,40 v-6 a7,7 0 0 1 14,0 v6" fill="none" stroke="#5d4037" stroke-width="3"/>'
    body += '<circle cx="40" cy="48" r="2.5" fill="#5d4037"/>'
    return "", body


def timebomb(colour, flavour):
    base, light, dark = PALETTE[colour]
    rim = "#4fc3f7" if flavour == "ICE" else "#ff5722"
    body = f'<circle cx="40" cy="42" r="33" fill="{base}" stroke="{dark}" stroke-width="3"/>'
    body += f'<circle cx="40" cy="42" r="33" fill="none" stroke="{rim}" stroke-width="4" stroke-dasharray="7 5"/>'
    body += f'<circle cx="40" cy="42" r="21" fill="#ffffff" stroke="{INK}" stroke-width="2.5"/>'
    if flavour == "ICE":
        for a in range(0, 180, 60):
            body += f'<line x1="40" y1="3" x2="40" y2="13" transform="rotate({a - 60} 40 8)" stroke="#e1f5fe" stroke-width="3" stroke-linecap="round"/>'
        body += '<circle cx="40" cy="8" r="3" fill="#4fc3f7"/>'
    else:
        body += '<path d="M40,2 q9,7 4,14 q-3,-4 -6,-2 q-7,-6 2,-12z" fill="#ffb300" stroke="#d84315" stroke-width="2"/>'
    for a in range(0, 360, 30):
        body += f'<line x1="40" y1="23" x2="40" y2="26" transform="rotate({a} 40 42)" stroke="{INK}" stroke-width="2"/>'
    return "", body


def cloud():
    body = (
        '<path d="M16,58 q-14,-2 -10,-16 q2,-12 16,-10 q2,-18 20,-18 q16,0 20,16 q14,-2 16,12 q2,16 -14,16 z" '
        'fill="#ffffff" opacity="0.92" stroke="#90a4ae" stroke-width="3"/>'
        '<path d="M22,46 q8,-8 16,0 M42,40 q8,-8 16,0" fill="none" stroke="#cfd8dc" stroke-width="3" stroke-linecap="round"/>'
    )
    return "", body


def giftbox(hp):
    body = '<rect x="8" y="30" width="64" height="44" rx="4" fill="#e53935" stroke="#7f1d1d" stroke-width="3"/>'
    lid_y = 18 if hp >= 2 else 10
    tilt = "" if hp >= 2 else ' transform="rotate(-14 10 30)"'
    body += f'<rect x="4" y="{lid_y}" width="72" height="14" rx="3" fill="#ef5350" stroke="#7f1d1d" stroke-width="3"{tilt}/>'
    body += '<rect x="34" y="30" width="12" height="44" fill="#fdd835" stroke="#9a7b00" stroke-width="2"/>'
    if hp >= 2:
        body += '<rect x="34" y="18" width="12" height="14" fill="#fdd835" stroke="#9a7b00" stroke-width="2"/>'
    if hp >= 3:
        body += '<path d="M40,18 q-18,-18 -20,-4 q0,8 20,4 q18,-18 20,-4 q0,8 -20,4z" fill="#fdd835" stroke="#9a7b00" stroke-width="2.5"/>'
    if hp == 1:
        body += f'<polygon points="{pts(star_points(40, 22, 9, 4, 5))}" fill="#fff59d" stroke="#f9a825" stroke-width="1.5"/>'
    return "", body + pips(hp, 62)


def relic(kind):
    if kind == 1:  # a crown
        body = (
            '<polygon points="10,62 10,24 26,40 40,14 54,40 70,24 70,62" fill="#ffca28" stroke="#8d6e00" stroke-width="3" stroke-linejoin="round"/>'
            '<rect x="10" y="56" width="60" height="12" rx="2" fill="#ffb300" stroke="#8d6e00" stroke-width="3"/>'
            '<circle cx="40" cy="47" r="6" fill="#e53935" stroke="#8d6e00" stroke-width="2"/>'
            '<circle cx="24" cy="51" r="4" fill="#1e88e5"/><circle cx="56" cy="51" r="4" fill="#43a047"/>'
        )
    elif kind == 2:  # an amphora
        body = (
            '<path d="M30,10 h20 v8 q14,8 12,26 q-2,20 -22,28 q-20,-8 -22,-28 q-2,-18 12,-26 z" fill="#a1887f" stroke="#4e342e" stroke-width="3" stroke-linejoin="round"/>'
            '<path d="M20,34 q-12,2 -8,14 M60,34 q12,2 8,14" fill="none" stroke="#4e342e" stroke-width="3"/>'
            '<path d="M20,42 h40" stroke="#ffca28" stroke-width="5"/><path d="M24,54 h32" stroke="#ffca28" stroke-width="3"/>'
        )
    else:  # a gem
        body = (
            '<polygon points="22,14 58,14 74,32 40,72 6,32" fill="#26c6da" stroke="#006064" stroke-width="3" stroke-linejoin="round"/>'
            '<polyline points="6,32 74,32" fill="none" stroke="#006064" stroke-width="2"/>'
            '<polyline points="22,14 30,32 40,72 50,32 58,14" fill="none" stroke="#006064" stroke-width="2"/>'
            '<polygon points="24,18 30,30 16,30" fill="#e0f7fa" opacity="0.8"/>'
        )
    return "", body


def arrow_down(colour="#ffca28", dark="#8d6e00"):
    return f'<polygon points="40,74 18,48 31,48 31,8 49,8 49,48 62,48" fill="{colour}" stroke="{dark}" stroke-width="3" stroke-linejoin="round"/>'


def sand(hp):
    body = f'<rect x="2" y="2" width="76" height="76" rx="6" fill="#d7b377" opacity="{0.45 if hp == 1 else 0.62}" stroke="#8d6e63" stroke-width="3"/>'
    import random

    rnd = random.Random(hp * 7)
    for _ in range(10 * hp):
        x, y = rnd.uniform(8, 72), rnd.uniform(8, 72)
        body += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="1.8" fill="#795548"/>'
    body += '<path d="M6,60 q16,-8 34,0 q18,8 34,0" fill="none" stroke="#a1887f" stroke-width="3"/>'
    if hp >= 2:
        body += '<path d="M6,22 q16,-8 34,0 q18,8 34,0" fill="none" stroke="#a1887f" stroke-width="3"/>'
    return "", body + pips(hp, 40, "#fff3e0")


def chameleon(colour):
    base, light, dark = PALETTE[colour]
    body = (
        f'<path d="M62,58 q14,-2 12,-14 q-2,-10 -12,-8 q-8,2 -6,10 q2,6 8,4" fill="none" stroke="{dark}" stroke-width="6" stroke-linecap="round"/>'
        f'<ellipse cx="36" cy="46" rx="28" ry="22" fill="{base}" stroke="{dark}" stroke-width="3"/>'
        f'<path d="M14,40 q-10,-14 6,-22 q14,-6 22,8" fill="{light}" stroke="{dark}" stroke-width="3"/>'
        f'<circle cx="24" cy="30" r="9" fill="#ffffff" stroke="{dark}" stroke-width="2.5"/><circle cx="26" cy="30" r="4" fill="{INK}"/>'
        f'<path d="M24,50 q10,8 22,0 M36,60 q6,4 12,0" fill="none" stroke="{dark}" stroke-width="2.5" stroke-linecap="round"/>'
    )
    return "", body


def shield(hp):
    body = '<path d="M40,4 L72,14 Q72,52 40,76 Q8,52 8,14 Z" fill="#78909c" stroke="#263238" stroke-width="3" stroke-linejoin="round"/>'
    body += '<path d="M40,12 L64,19 Q63,48 40,67 Q17,48 16,19 Z" fill="#b0bec5"/>'
    if hp >= 2:
        body += '<circle cx="40" cy="36" r="11" fill="#ffca28" stroke="#8d6e00" stroke-width="3"/>'
    else:
        body += '<path d="M40,6 L36,26 L46,38 L38,56 L40,74" fill="none" stroke="#263238" stroke-width="3" stroke-linejoin="round"/>'
    return "", body + pips(hp, 50, "#263238")


def duck_pond(hp):
    body = '<ellipse cx="40" cy="52" rx="36" ry="22" fill="#4fc3f7" stroke="#01579b" stroke-width="3"/>'
    body += '<path d="M12,52 q7,-5 14,0 q7,5 14,0 q7,-5 14,0 q7,5 14,0" fill="none" stroke="#e1f5fe" stroke-width="3"/>'
    if hp >= 2:
        body += '<ellipse cx="40" cy="50" rx="30" ry="14" fill="#b3e5fc" opacity="0.85" stroke="#0288d1" stroke-width="2" stroke-dasharray="5 4"/>'
        body += '<circle cx="48" cy="40" r="6" fill="#fdd835" stroke="#9a7b00" stroke-width="2"/>'
    else:
        body += '<ellipse cx="38" cy="48" rx="18" ry="11" fill="#fdd835" stroke="#9a7b00" stroke-width="2.5"/>'
        body += '<circle cx="50" cy="30" r="10" fill="#fdd835" stroke="#9a7b00" stroke-width="2.5"/>'
        body += '<polygon points="58,30 70,33 58,36" fill="#fb8c00" stroke="#8a4b00" stroke-width="1.5"/>'
        body += '<circle cx="52" cy="28" r="2" fill="#1f2533"/>'
    return "", body + pips(hp, 10, "#ffffff")


def invisible_box(hp):
    body = '<rect x="6" y="6" width="68" height="68" rx="8" fill="#e3f2fd" opacity="0.35" stroke="#90caf9" stroke-width="3" stroke-dasharray="8 5"/>'
    if hp >= 2:
        body += '<rect x="14" y="14" width="52" height="52" rx="5" fill="none" stroke="#bbdefb" stroke-width="3" stroke-dasharray="6 4"/>'
    body += '<path d="M16,28 L28,16 M16,40 L40,16" stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="0.8"/>'
    return "", body + pips(hp)


def gear_core():
    return "", ('<circle cx="40" cy="40" r="22" fill="#90a4ae" stroke="#263238" stroke-width="3"/>'
                '<circle cx="40" cy="40" r="8" fill="#455a64"/>')


def turn_arrow(clockwise):
    # A hub with a three-quarter round arrow, clockwise or counter-clockwise on screen.
    body = '<circle cx="40" cy="40" r="30" fill="#cfd8dc" stroke="#263238" stroke-width="3"/>'
    if clockwise:
        body += '<path d="M40,18 A22,22 0 1 1 18,40" fill="none" stroke="#1565c0" stroke-width="7"/>'
        body += '<polygon points="18,26 8,44 28,44" fill="#1565c0" stroke="#0d3c75" stroke-width="1.5" stroke-linejoin="round"/>'
    else:
        body += '<path d="M40,18 A22,22 0 1 0 62,40" fill="none" stroke="#c62828" stroke-width="7"/>'
        body += '<polygon points="62,26 52,44 72,44" fill="#c62828" stroke="#7f1d1d" stroke-width="1.5" stroke-linejoin="round"/>'
    return "", body + '<circle cx="40" cy="40" r="5" fill="#263238"/>'


def gear_wheel():
    # The 3 x 3 wheel: a toothed ring round the eight cells, the core's cell in the middle.
    cx = cy = 120
    teeth = []
    n = 16
    for i in range(n * 2):
        r = 118 if i % 2 == 0 else 104
        a0 = math.radians(i * 180 / n - 4)
        a1 = math.radians(i * 180 / n + 4)
        teeth.append((cx + r * math.cos(a0), cy + r * math.sin(a0)))
        teeth.append((cx + r * math.cos(a1), cy + r * math.sin(a1)))
    body = f'<polygon points="{pts(teeth)}" fill="#8d9ba3" opacity="0.55" stroke="#37474f" stroke-width="3" stroke-linejoin="round"/>'
    body += f'<circle cx="{cx}" cy="{cy}" r="96" fill="none" stroke="#37474f" stroke-width="3"/>'
    body += f'<circle cx="{cx}" cy="{cy}" r="44" fill="#b0bec5" opacity="0.6" stroke="#37474f" stroke-width="3"/>'
    for a in range(0, 360, 45):
        body += f'<line x1="{cx}" y1="{cy - 44}" x2="{cx}" y2="{cy - 96}" transform="rotate({a + 22.5} {cx} {cy})" stroke="#37474f" stroke-width="4" opacity="0.7"/>'
    return "", body


def tablet(cols, rows):
    w, h = cols * 80, rows * 80
    # Drawn over the blocks of its cells, so see-through with a strong outline.
    body = f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="14" fill="#bcaaa4" fill-opacity="0.35" stroke="#4e342e" stroke-width="4"/>'
    body += f'<rect x="16" y="16" width="{w - 32}" height="{h - 32}" rx="8" fill="none" stroke="#6d4c41" stroke-width="2.5"/>'
    # carved signs: one per covered cell
    for i in range(cols):
        for j in range(rows):
            x, y = i * 80 + 40, j * 80 + 40
            body += f'<circle cx="{x}" cy="{y}" r="13" fill="none" stroke="#5d4037" stroke-width="3"/>'
            body += f'<path d="M{x - 8},{y} h16 M{x},{y - 8} v16" stroke="#5d4037" stroke-width="3"/>'
    return "", body


def actiniaria():
    body = '<ellipse cx="40" cy="64" rx="26" ry="10" fill="#ad1457" stroke="#560027" stroke-width="3"/>'
    for i, a in enumerate(range(-70, 71, 20)):
        body += f'<path d="M40,62 q{a * 0.2:.1f},-26 {a * 0.45:.1f},-48" fill="none" stroke="#f06292" stroke-width="6" stroke-linecap="round"/>'
        x = 40 + a * 0.45
        body += f'<circle cx="{x:.1f}" cy="14" r="4" fill="#fff59d" stroke="#ad1457" stroke-width="1.5"/>'
    return "", body


def clam(hp):
    if hp >= 2:
        body = ('<path d="M6,50 Q40,4 74,50 Q40,60 6,50 Z" fill="#ba68c8" stroke="#4a148c" stroke-width="3"/>'
                '<path d="M6,50 Q40,76 74,50 Q40,60 6,50 Z" fill="#9c27b0" stroke="#4a148c" stroke-width="3"/>')
        for x in (22, 32, 40, 48, 58):
            body += f'<path d="M40,54 L{x},{22 + abs(x - 40) * 0.6:.1f}" stroke="#4a148c" stroke-width="2"/>'
    else:
        body = ('<path d="M6,38 Q40,-6 74,38 Q40,30 6,38 Z" fill="#ba68c8" stroke="#4a148c" stroke-width="3"/>'
                '<path d="M6,52 Q40,80 74,52 Q40,44 6,52 Z" fill="#9c27b0" stroke="#4a148c" stroke-width="3"/>'
                '<circle cx="40" cy="46" r="9" fill="#fafafa" stroke="#9e9e9e" stroke-width="2"/>')
    return "", body + pips(hp, 72, "#f3e5f5")


def metal_box(hp):
    defs = vgrad("m", "#eceff1", "#90a4ae", "#546e7a")
    body = f'<rect x="5" y="5" width="70" height="70" rx="6" fill="url(#m)" stroke="#263238" stroke-width="3"/>'
    body += '<rect x="13" y="13" width="54" height="54" rx="3" fill="none" stroke="#455a64" stroke-width="2.5"/>'
    for cx, cy in ((12, 12), (68, 12), (12, 68), (68, 68)):
        body += f'<circle cx="{cx}" cy="{cy}" r="3.5" fill="#37474f"/>'
    if hp >= 2:
        body += '<path d="M13,40 h54 M40,13 v54" stroke="#455a64" stroke-width="3"/>'
    else:
        body += '<path d="M22,24 q10,14 0,26 q18,-4 30,6" fill="none" stroke="#263238" stroke-width="3"/>'
    return defs, body + pips(hp, 58)


def turn_box(open_):
    if open_:
        body = ('<rect x="8" y="8" width="64" height="64" rx="8" fill="#ef5350" stroke="#7f1d1d" stroke-width="3"/>'
                '<rect x="18" y="18" width="44" height="44" rx="4" fill="#ffcdd2" stroke="#7f1d1d" stroke-width="2.5"/>'
                '<path d="M8,8 L20,2 M72,8 L60,2" stroke="#7f1d1d" stroke-width="3"/>')
    else:
        body = ('<rect x="8" y="8" width="64" height="64" rx="8" fill="#607d8b" stroke="#263238" stroke-width="3"/>'
                '<path d="M24,40 a16,16 0 1 1 16,16" fill="none" stroke="#eceff1" stroke-width="5" stroke-linecap="round"/>'
                '<polygon points="40,48 40,64 30,56" fill="#eceff1"/>')
    return "", body


def fizz(hp):
    body = '<rect x="20" y="16" width="40" height="58" rx="8" fill="#26a69a" stroke="#004d40" stroke-width="3"/>'
    body += '<rect x="22" y="34" width="36" height="18" fill="#e0f2f1" stroke="#004d40" stroke-width="2"/>'
    if hp >= 2:
        body += '<rect x="26" y="8" width="28" height="10" rx="3" fill="#b0bec5" stroke="#263238" stroke-width="2.5"/>'
    else:
        for cx, cy, r in ((32, 10, 5), (46, 6, 4), (52, 16, 3), (38, 2, 2.5)):
            body += f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#e0f7fa" stroke="#00838f" stroke-width="1.5"/>'
    return "", body + pips(hp, 66, "#e0f2f1")


def double_block(hp):
    body = ""
    if hp >= 2:
        body += '<rect x="12" y="4" width="60" height="44" rx="6" fill="#7986cb" stroke="#1a237e" stroke-width="3"/>'
    body += '<rect x="6" y="28" width="60" height="46" rx="6" fill="#5c6bc0" stroke="#1a237e" stroke-width="3"/>'
    body += '<rect x="14" y="36" width="44" height="6" rx="3" fill="#c5cae9"/>'
    return "", body + pips(hp, 62, "#e8eaf6")


def metal_gravity():
    body = ('<path d="M22,24 a18,14 0 0 1 36,0" fill="none" stroke="#37474f" stroke-width="7"/>'
            '<path d="M14,32 h52 l8,40 h-68 z" fill="#546e7a" stroke="#263238" stroke-width="3" stroke-linejoin="round"/>'
            '<polygon points="40,66 30,52 36,52 36,40 44,40 44,52 50,52" fill="#eceff1"/>')
    return "", body


def inverse_gravity(hp):
    body = '<ellipse cx="40" cy="32" rx="26" ry="28" fill="#ab47bc" stroke="#4a148c" stroke-width="3"/>'
    if hp < 2:
        body = '<ellipse cx="40" cy="38" rx="22" ry="22" fill="#ce93d8" stroke="#4a148c" stroke-width="3"/>'
    body += '<path d="M40,60 q-4,8 2,16" fill="none" stroke="#4a148c" stroke-width="2.5"/>'
    body += '<polygon points="40,16 28,32 35,32 35,46 45,46 45,32 52,32" fill="#ffffff" stroke="#4a148c" stroke-width="2"/>'
    return "", body + pips(hp, 70, "#f3e5f5")


def inverse_color(colour, hp):
    base, light, dark = PALETTE[colour] if colour != "NONE" else ("#e0e0e0", "#ffffff", "#616161")
    body = f'<polygon points="40,4 72,28 60,74 20,74 8,28" fill="{base}" stroke="{dark}" stroke-width="3" stroke-linejoin="round"/>'
    body += f'<polygon points="40,4 52,30 40,74 28,30" fill="{light}" opacity="0.6"/>'
    body += f'<polyline points="8,28 28,30 52,30 72,28" fill="none" stroke="{dark}" stroke-width="2"/>'
    if colour == "NONE":
        for i, c in enumerate(["#e53935", "#fdd835", "#43a047", "#1e88e5"]):
            body += f'<line x1="{24 + i * 10}" y1="44" x2="{24 + i * 10}" y2="64" stroke="{c}" stroke-width="4"/>'
    if hp < 2:
        body += f'<path d="M40,6 L34,30 L46,46 L38,72" fill="none" stroke="{INK}" stroke-width="2.5"/>'
    return "", body + pips(hp, 40, "#ffffff")


def soap(hp):
    size = 1.0 if hp >= 2 else 0.78
    w, h = 60 * size, 40 * size
    body = f'<rect x="{40 - w / 2:.1f}" y="{46 - h / 2:.1f}" width="{w:.1f}" height="{h:.1f}" rx="12" fill="#f8bbd0" stroke="#ad1457" stroke-width="3"/>'
    body += f'<rect x="{40 - w / 2 + 8:.1f}" y="{46 - h / 2 + 6:.1f}" width="{w * 0.4:.1f}" height="5" rx="2.5" fill="#ffffff" opacity="0.8"/>'
    for cx, cy, r in ((18, 16, 7), (34, 10, 5), (60, 14, 8), (66, 30, 4)):
        body += f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#e1f5fe" opacity="0.7" stroke="#4fc3f7" stroke-width="1.8"/>'
    return "", body + pips(hp, 70)


def iron_blind():
    # Shutter slats over the block, joined to iron neighbours by the linkers.
    body = '<rect x="4" y="4" width="72" height="72" rx="4" fill="#607d8b" opacity="0.9" stroke="#263238" stroke-width="3"/>'
    for y in range(14, 72, 12):
        body += f'<rect x="8" y="{y}" width="64" height="6" rx="3" fill="#90a4ae" stroke="#37474f" stroke-width="1.5"/>'
    return "", body


def climb_relic():
    body = ('<path d="M18,74 L18,6 M62,74 L62,6" stroke="#8d6e63" stroke-width="5"/>'
            '<path d="M18,20 H62 M18,40 H62 M18,60 H62" stroke="#8d6e63" stroke-width="4"/>'
            '<circle cx="40" cy="38" r="15" fill="#ffca28" stroke="#8d6e00" stroke-width="3"/>'
            '<polygon points="40,26 33,38 38,38 38,48 42,48 42,38 47,38" fill="#8d6e00"/>')
    return "", body


def rail_cover():
    body = '<rect x="4" y="4" width="72" height="72" rx="6" fill="#8d6e63" opacity="0.85" stroke="#3e2723" stroke-width="3"/>'
    for y in (22, 40, 58):
        body += f'<line x1="10" y1="{y}" x2="70" y2="{y}" stroke="#5d4037" stroke-width="3"/>'
    for cx, cy in ((12, 12), (68, 12), (12, 68), (68, 68)):
        body += f'<circle cx="{cx}" cy="{cy}" r="3" fill="#3e2723"/>'
    return "", body


def big_side_part(colour):
    # One part of a coloured big object: a gem of the part's colour in a dark setting.
    if colour == "NONE":
        body = '<rect x="6" y="6" width="68" height="68" rx="8" fill="#5d4037" stroke="#3e2723" stroke-width="3"/>'
        for (x, y), c in zip(((28, 28), (52, 28), (28, 52), (52, 52)), ["RED", "YELLOW", "GREEN", "BLUE"]):
            body += f'<circle cx="{x}" cy="{y}" r="10" fill="{PALETTE[c][0]}" stroke="{PALETTE[c][2]}" stroke-width="2"/>'
        return "", body
    base, light, dark = PALETTE[colour]
    return "", ('<rect x="6" y="6" width="68" height="68" rx="8" fill="#5d4037" stroke="#3e2723" stroke-width="3"/>'
                f'<circle cx="40" cy="40" r="24" fill="{base}" stroke="{dark}" stroke-width="3"/>'
                f'<circle cx="32" cy="32" r="7" fill="{light}" opacity="0.8"/>')


def big_side_plain():
    return "", ('<rect x="6" y="6" width="68" height="68" rx="8" fill="#a1887f" stroke="#4e342e" stroke-width="3"/>'
                '<rect x="16" y="16" width="48" height="48" rx="5" fill="#d7ccc8" opacity="0.7"/>')


def big_side_arrows():
    body = '<rect x="6" y="6" width="68" height="68" rx="8" fill="#546e7a" stroke="#263238" stroke-width="3"/>'
    for angle in (0, 90, 180, 270):
        body += f'<polygon points="40,10 31,22 49,22" transform="rotate({angle} 40 40)" fill="#ffca28" stroke="#8d6e00" stroke-width="2"/>'
    return "", body


def statue_small():
    return "", ('<rect x="16" y="60" width="48" height="14" rx="3" fill="#8d6e63" stroke="#3e2723" stroke-width="3"/>'
                '<path d="M40,6 q17,0 17,20 q0,15 -8,23 l4,11 h-26 l4,-11 q-8,-8 -8,-23 q0,-20 17,-20 z" fill="#ffca28" stroke="#8d6e00" stroke-width="3"/>'
                '<circle cx="33" cy="25" r="3.5" fill="#3e2723"/><circle cx="47" cy="25" r="3.5" fill="#3e2723"/>')


def obstacles():
    for hp in (1, 2, 3):
        save("obstacles", f"BOX_NONE_{hp}", 80, 80, *reversed(with_pips(crate(hp), hp)))
        save("obstacles", f"OAK_NONE_{hp}", 80, 80, *reversed(dice(hp)))
        save("obstacles", f"GIFTBOX_NONE_{hp}", 80, 80, *reversed(giftbox(hp)))
    for hp in (1, 2):
        save("obstacles", f"ICE_NONE_{hp}", 80, 80, *reversed(ice(hp)))
        save("obstacles", f"BOX_COLOR_NONE_{hp}", 80, 80, *reversed(with_pips(crate(hp, band=PALETTE["NONE"]), hp)))
        for colour in COLOURS:
            save("obstacles", f"BOX_COLOR_{colour}_{hp}", 80, 80, *reversed(with_pips(crate(hp, band=PALETTE[colour]), hp)))
            save("obstacles", f"INVERSE_COLOR_{colour}_{hp}", 80, 80, *reversed(inverse_color(colour, hp)))
        save("obstacles", f"INVERSE_COLOR_NONE_{hp}", 80, 80, *reversed(inverse_color("NONE", hp)))
        save("obstacles", f"TABLET_FLOOR_NONE_{hp}", 80, 80, *reversed(sand(hp)))
        save("obstacles", f"SHIELD_NONE_{hp}", 80, 80, *reversed(shield(hp)))
        save("obstacles", f"RELIC_IN_INVISIBLE_BOX_NONE_{hp}", 80, 80, *reversed(duck_pond(hp)))
        save("obstacles", f"INVISIBLE_BOX_NONE_{hp}", 80, 80, *reversed(invisible_box(hp)))
        save("obstacles", f"CLAM_NONE_{hp}", 80, 80, *reversed(clam(hp)))
        save("obstacles", f"METAL_BOX_NONE_{hp}", 80, 80, *reversed(metal_box(hp)))
        save("obstacles", f"FIZZ_NONE_{hp}", 80, 80, *reversed(fizz(hp)))
        save("obstacles", f"DOUBLE_NONE_{hp}", 80, 80, *reversed(double_block(hp)))
        save("obstacles", f"INVERSE_GRAVITY_NONE_{hp}", 80, 80, *reversed(inverse_gravity(hp)))
        save("obstacles", f"SOAP_NONE_{hp}", 80, 80, *reversed(soap(hp)))
    for colour in COLOURS + ["NONE"]:
        save("obstacles", f"GLASS_COLOR_{colour}_1", 80, 80, *reversed(glass(colour)))
        save("obstacles", f"CHAMELEON_{colour}_1", 80, 80, *reversed(chameleon(colour)))
        for flavour in ("ICE", "LAVA"):
            save("obstacles", f"TIMEBOMB_{flavour}_{colour}_1", 80, 80, *reversed(timebomb(colour, flavour)))
        save("big", f"BIG_SIDE_COLOR_{colour}_1", 80, 80, *reversed(big_side_part(colour)))
    save("obstacles", "GOLD_NONE_1", 80, 80, *reversed(gold()))
    save("obstacles", "JAM_NONE_1", 80, 80, *reversed(jam()))
    save("obstacles", "LAVA_NONE_1", 80, 80, *reversed(lava()))
    save("obstacles", "JAIL_NONE_1", 80, 80, *reversed(jail()))
    save("obstacles", "BANDAGE_NONE_1", 80, 80, *reversed(cloud()))
    for k, name in ((1, "DROP_RELIC1"), (2, "DROP_RELIC2"), (3, "DROP_RELIC3")):
        save("obstacles", f"{name}_NONE_1", 80, 80, *reversed(relic(k)))
    save("obstacles", "ACTINIARIA_NONE_1", 80, 80, *reversed(actiniaria()))
    save("obstacles", "TURN_BOX_NONE_1", 80, 80, *reversed(turn_box(False)))
    save("obstacles", "TURN_BOX_RED_1", 80, 80, *reversed(turn_box(True)))
    save("obstacles", "METAL_GRAVITY_NONE_1", 80, 80, *reversed(metal_gravity()))
    save("obstacles", "IRONBLOCKBLIND_NONE_1", 80, 80, *reversed(iron_blind()))
    save("obstacles", "CLIMBRELIC_NONE_1", 80, 80, *reversed(climb_relic()))
    save("obstacles", "RAIL_COVER_NONE_1", 80, 80, *reversed(rail_cover()))
    save("obstacles", "GEAR_CORE_NONE_1", 80, 80, *reversed(gear_core()))
    save("obstacles", "Gear_Clockwise", 80, 80, *reversed(turn_arrow(True)))
    save("obstacles", "Gear_CounterClockwise", 80, 80, *reversed(turn_arrow(False)))


def with_pips(drawing, hp):
    defs, body = drawing
    return defs, body + pips(hp, 40)


# Iron blind decoration: the roll housing on top, its end caps, the linkers to neighbours and the
# shadow. Offsets are set on the block's template; these sizes match them.
def iron_decoration():
    save("obstacles", "IronBlockBlinder_Top", 80, 14,
         '<rect x="2" y="1" width="76" height="12" rx="6" fill="#455a64" stroke="#1c262b" stroke-width="2"/>'
         '<line x1="8" y1="7" x2="72" y2="7" stroke="#90a4ae" stroke-width="2"/>')
    save("obstacles", "IronBlockBlinder_TopSide", 14, 14,
         '<circle cx="7" cy="7" r="6" fill="#37474f" stroke="#1c262b" stroke-width="2"/><circle cx="7" cy="7" r="2" fill="#b0bec5"/>')
    chain_h = ""
    for i in range(3):
        chain_h += f'<ellipse cx="{6 + i * 8}" cy="8" rx="5" ry="3.5" fill="none" stroke="#cfd8dc" stroke-width="2.5"/>'
    save("obstacles", "IronBlockBlinder_Linker_h", 28, 16, chain_h)
    chain_w = ""
    for i in range(3):
        chain_w += f'<ellipse cx="8" cy="{6 + i * 8}" rx="3.5" ry="5" fill="none" stroke="#cfd8dc" stroke-width="2.5"/>'
    save("obstacles", "IronBlockBlinder_Linker_w", 16, 28, chain_w)
    save("obstacles", "IronBlockBlinder_Shadow", 80, 80, '<rect x="4" y="8" width="72" height="72" rx="4" fill="#000000" opacity="0.25"/>')


def big_objects():
    big = ('<rect x="6" y="6" width="148" height="148" rx="12" fill="#8d6e63" stroke="#3e2723" stroke-width="4"/>'
           '<rect x="16" y="16" width="60" height="60" rx="6" fill="#a1887f" stroke="#4e342e" stroke-width="3"/>'
           '<rect x="84" y="16" width="60" height="60" rx="6" fill="#a1887f" stroke="#4e342e" stroke-width="3"/>'
           '<rect x="16" y="84" width="60" height="60" rx="6" fill="#a1887f" stroke="#4e342e" stroke-width="3"/>'
           '<rect x="84" y="84" width="60" height="60" rx="6" fill="#a1887f" stroke="#4e342e" stroke-width="3"/>'
           '<circle cx="80" cy="80" r="12" fill="#ffca28" stroke="#8d6e00" stroke-width="3"/>')
    save("big", "BigSide", 160, 160, big)
    save("big", "BIG_SIDE_NONE_1", 80, 80, *reversed(big_side_plain()))
    gems = '<rect x="6" y="6" width="148" height="148" rx="12" fill="#5d4037" stroke="#3e2723" stroke-width="4"/>'
    for (x, y), c in zip(((44, 44), (116, 44), (44, 116), (116, 116), (80, 80)), ["RED", "YELLOW", "GREEN", "BLUE", "PURPLE"]):
        base, light, dark = PALETTE[c]
        gems += f'<circle cx="{x}" cy="{y}" r="24" fill="{base}" stroke="{dark}" stroke-width="3"/>'
        gems += f'<circle cx="{x - 8}" cy="{y - 8}" r="6" fill="{light}" opacity="0.8"/>'
    save("big", "BigSideColor", 160, 160, gems)
    arrows = '<rect x="6" y="6" width="148" height="148" rx="12" fill="#546e7a" stroke="#263238" stroke-width="4"/>'
    for angle in (0, 90, 180, 270):
        arrows += f'<polygon points="80,14 66,34 94,34" transform="rotate({angle} 80 80)" fill="#ffca28" stroke="#8d6e00" stroke-width="2.5"/>'
    arrows += '<rect x="50" y="50" width="60" height="60" rx="8" fill="#78909c" stroke="#263238" stroke-width="3"/>'
    save("big", "BigSideDirection", 160, 160, arrows)
    save("big", "BIG_SIDE_DIRECTION_NONE_1", 80, 80, *reversed(big_side_arrows()))
    statue = ('<rect x="30" y="120" width="100" height="30" rx="6" fill="#8d6e63" stroke="#3e2723" stroke-width="4"/>'
              '<path d="M80,12 q34,0 34,40 q0,30 -16,46 l8,22 h-52 l8,-22 q-16,-16 -16,-46 q0,-40 34,-40 z" fill="#ffca28" stroke="#8d6e00" stroke-width="4"/>'
              '<circle cx="66" cy="50" r="7" fill="#3e2723"/><circle cx="94" cy="50" r="7" fill="#3e2723"/>'
              '<path d="M64,76 q16,10 32,0" fill="none" stroke="#3e2723" stroke-width="4" stroke-linecap="round"/>'
              '<polygon points="80,2 88,16 72,16" fill="#e53935" stroke="#8d6e00" stroke-width="2"/>')
    save("big", "BigRelic", 160, 160, statue)
    save("big", "BIG_RELIC_NONE_1", 80, 80, *reversed(statue_small()))
    save("big", "Gear", 240, 240, *reversed(gear_wheel()))
    save("big", "GEAR_NONE_1", 80, 80, '<circle cx="40" cy="40" r="30" fill="none" stroke="#37474f" stroke-width="6" stroke-dasharray="8 6"/>')
    save("big", "TABLET_NONE_1", 80, 80, *reversed(tablet(1, 1)))
    for cols, rows in ((1, 1), (2, 1), (2, 2), (3, 2), (3, 3)):
        save("big", f"Tablet_{cols}{rows}", cols * 80, rows * 80, *reversed(tablet(cols, rows)))


# Rails: the track under the blocks from the entry side to the exit side, and over them a small
# chevron at the exit side that shows which way the blocks ride.
RAIL_KINDS = {
    1: ("RIGHT", "LEFT"), 2: ("LEFT", "RIGHT"), 3: ("DOWN", "UP"), 4: ("UP", "DOWN"),
    5: ("RIGHT", "DOWN"), 6: ("DOWN", "LEFT"), 7: ("DOWN", "RIGHT"), 8: ("LEFT", "DOWN"),
    9: ("UP", "RIGHT"), 10: ("LEFT", "UP"), 11: ("RIGHT", "UP"), 12: ("UP", "LEFT"),
}
SIDE = {"UP": (40, 0), "DOWN": (40, 80), "LEFT": (0, 40), "RIGHT": (80, 40)}
ANGLE = {"RIGHT": 0, "DOWN": 90, "LEFT": 180, "UP": 270}


def rail_path(entry, exit_):
    (x0, y0), (x1, y1) = SIDE[entry], SIDE[exit_]
    if x0 == x1 or y0 == y1:
        return f"M{x0},{y0} L{x1},{y1}"
    # A quarter turn round the corner between the two sides.
    cx = 0 if 0 in (x0, x1) else 80
    cy = 0 if 0 in (y0, y1) else 80
    sweep = 1 if ((x0 - cx) * (y1 - cy) - (y0 - cy) * (x1 - cx)) > 0 else 0
    return f"M{x0},{y0} A40,40 0 0 {sweep} {x1},{y1}"


def rails():
    for kind, (entry, exit_) in RAIL_KINDS.items():
        d = rail_path(entry, exit_)
        body = f'<path d="{d}" fill="none" stroke="#6d4c41" stroke-width="30" stroke-dasharray="6 8"/>'
        body += f'<path d="{d}" fill="none" stroke="#90a4ae" stroke-width="26" opacity="0.35"/>'
        body += f'<path d="{d}" fill="none" stroke="#455a64" stroke-width="22"/>'
        body += f'<path d="{d}" fill="none" stroke="#263238" stroke-width="15"/>'
        body += f'<path d="{d}" fill="none" stroke="#cfd8dc" stroke-width="3" stroke-dasharray="10 10"/>'
        save("rails", f"RAIL_NONE_{kind}", 80, 80, body)
        ex, ey = SIDE[exit_]
        a = ANGLE[exit_]
        nx, ny = SIDE[entry]
        b = ANGLE[entry]
        # Over the blocks: a chevron where they leave the cell and a clamp where they come in.
        top = (f'<g transform="translate({nx} {ny}) rotate({b})">'
               f'<rect x="-7" y="-12" width="5" height="24" rx="2" fill="#b0bec5" stroke="#263238" stroke-width="1.5"/></g>'
               f'<g transform="translate({ex} {ey}) rotate({a})">'
               f'<polygon points="-2,0 -12,-9 -12,-4 -18,-4 -18,4 -12,4 -12,9" fill="#ffca28" stroke="#5d4037" stroke-width="2" stroke-linejoin="round"/></g>')
        save("rails", f"RAIL_TOP_NONE_{kind}", 80, 80, top)


# Board pieces: cell backgrounds, border lines, markers on cells and edges.
def board():
    cell = '<rect x="1.5" y="1.5" width="77" height="77" rx="9" fill="#3f5177" stroke="#2b3a58" stroke-width="2"/>'
    cell_glow = '<rect x="6" y="6" width="68" height="34" rx="7" fill="#ffffff" opacity="0.04"/>'
    save("board", "Tile_NORMAL", 80, 80, cell + cell_glow)
    save("board", "Tile_END", 80, 80, cell + cell_glow)
    save("board", "Tile_START", 80, 80, cell + cell_glow)
    ladder = ('<rect x="1.5" y="1.5" width="77" height="77" rx="9" fill="#34425f" stroke="#2b3a58" stroke-width="2"/>'
              '<path d="M22,2 V78 M58,2 V78" stroke="#a1887f" stroke-width="6"/>'
              '<path d="M22,16 H58 M22,40 H58 M22,64 H58" stroke="#a1887f" stroke-width="5"/>')
    save("board", "Tile_LADDER", 80, 80, ladder)
    save("board", "Tile_VOID", 80, 80, '<rect x="4" y="4" width="72" height="72" rx="8" fill="none" stroke="#5c6b8a" stroke-width="2" stroke-dasharray="6 6"/>')
    # The board's frame. An edge piece sits centred on a cell's top side (turned for the others)
    # and draws only on the cell's inner half, so that a window's edge never cuts it; a corner
    # piece fills the inner quarter where two edges meet.
    save("board", "TileLine", 82, 12, '<rect x="0" y="6" width="82" height="5" fill="#c5d3f0"/>')
    save("board", "TileLineCorner", 24, 24, '<path d="M12,23 V16 Q12,12 16,12 H23 V17 H18 Q17,17 17,18 V23 Z" fill="#c5d3f0"/>')
    for d, angle in (("DOWN", 0), ("LEFT", 90), ("UP", 180), ("RIGHT", 270)):
        save("board", f"Gravity_{d}", 80, 80,
             f'<g transform="rotate({angle} 40 40)"><polygon points="40,70 20,44 32,44 32,12 48,12 48,44 60,44" fill="#80deea" stroke="#006064" stroke-width="3" stroke-linejoin="round"/></g>')
    # The idle lane hint: an arrow along the drop direction (pointing down when not turned).
    save("board", "GravityArrow", 48, 48,
         '<polygon points="24,45 5,24 16,24 16,3 32,3 32,24 43,24" fill="#80deea" fill-opacity="0.7" stroke="#00363a" stroke-width="2.5" stroke-linejoin="round"/>')
    # Relic target: the marker's centre sits just past the cell's downstream edge, so the
    # chevrons are drawn in the sprite's upper part, which lies inside the cell.
    save("board", "RelicArrow", 80, 60,
         '<polygon points="40,26 18,8 28,8 40,17 52,8 62,8" fill="#ffca28" stroke="#6d4c00" stroke-width="2.5" stroke-linejoin="round"/>'
         '<polygon points="40,16 22,2 30,2 40,9 50,2 58,2" fill="#fff59d" stroke="#6d4c00" stroke-width="1.5" stroke-linejoin="round"/>')
    save("board", "TARGET_RELIC_NONE_1", 80, 80, arrow_down())
    # Barricade: a striped bar on the cell's left edge (turned a quarter for the top edge).
    bar = '<rect x="1" y="0" width="14" height="88" rx="4" fill="#fafafa" stroke="#3e2723" stroke-width="2"/>'
    for y in range(6, 84, 16):
        bar += f'<polygon points="2,{y} 14,{y - 6} 14,{y + 4} 2,{y + 10}" fill="#e53935"/>'
    bar += '<rect x="1" y="0" width="14" height="88" rx="4" fill="none" stroke="#3e2723" stroke-width="2"/>'
    save("board", "Barricade", 16, 88, bar)
    save("board", "BARRICADE_NONE_1", 16, 88, bar)
    # Tunnel mouths on the downstream edge (entrance) and the upstream edge (exit), for a cell
    # falling down; the markers turn with the cell's drop direction.
    entrance = ('<path d="M4,2 H76 V10 Q76,30 40,30 Q4,30 4,10 Z" fill="#1b1b1b" stroke="#8d6e63" stroke-width="3"/>'
                '<polygon points="40,26 30,12 50,12" fill="#ffca28"/>')
    exit_ = ('<path d="M4,30 H76 V22 Q76,2 40,2 Q4,2 4,22 Z" fill="#1b1b1b" stroke="#8d6e63" stroke-width="3"/>'
             '<polygon points="40,28 30,14 50,14" fill="#80deea"/>')
    save("board", "TunnelEntrance", 80, 32, entrance)
    save("board", "TUNNEL_ENTRANCE_NONE_1", 80, 32, entrance)
    save("board", "TunnelExit", 80, 32, exit_)
    save("board", "TUNNEL_EXIT_NONE_1", 80, 32, exit_)
    # Special tiles: a spawn gate, one star per kind. The marker's centre lies most of a cell
    # upstream of the special cell, so the gate is drawn at the sprite's lower end, which covers
    # the entry side of the special cell itself.
    for hp, colour in ((1, "#26a69a"), (2, "#ab47bc"), (3, "#ffa000")):
        gate = f'<rect x="3" y="81" width="74" height="16" rx="8" fill="{colour}" stroke="#102027" stroke-width="2.5"/>'
        start = 40 - (hp - 1) * 10
        for i in range(hp):
            gate += f'<polygon points="{pts(star_points(start + i * 20, 89, 7, 3))}" fill="#ffffff"/>'
        save("board", f"SPECIAL_TILE_NONE_{hp}", 80, 100, gate)
    # The hint: a bright line along each outer side of the group the game suggests (placed on a
    # cell's top side and turned for the others).
    save("board", "HintLine", 84, 10, '<rect x="1" y="1" width="82" height="8" rx="4" fill="#fff59d" stroke="#f57f17" stroke-width="1.5"/>')


# Mission icons: the kind's own picture on a round badge.
def missions():
    pictures = {
        "BOX": crate(3), "OAK": dice(3), "GOLD": gold(), "JAM": jam(), "ICE": ice(2),
        "BOX_COLOR": crate(2, band=PALETTE["RED"]), "GLASS_COLOR": glass("BLUE"), "LAVA": lava(), "JAIL": jail(),
        "TIMEBOMB_ICE": timebomb("BLUE", "ICE"), "TIMEBOMB_LAVA": timebomb("RED", "LAVA"), "BANDAGE": cloud(),
        "GIFTBOX": giftbox(3), "DROP_RELIC1": relic(1), "DROP_RELIC2": relic(2), "DROP_RELIC3": relic(3),
        "CHAMELEON": chameleon("GREEN"), "SHIELD": shield(2), "RELIC_IN_INVISIBLE_BOX": duck_pond(1),
        "INVISIBLE_BOX": invisible_box(2), "ACTINIARIA": actiniaria(), "CLAM": clam(1), "METAL_BOX": metal_box(2),
        "TURN_BOX": turn_box(False), "FIZZ": fizz(2), "DOUBLE": double_block(2), "METAL_GRAVITY": metal_gravity(),
        "INVERSE_GRAVITY": inverse_gravity(2), "INVERSE_COLOR": inverse_color("NONE", 2), "SOAP": soap(2),
        "IRONBLOCKBLIND": iron_blind(), "CLIMBRELIC": climb_relic(), "TABLET": tablet(1, 1),
        "BIG_SIDE": big_side_plain(), "BIG_SIDE_COLOR": big_side_part("NONE"), "BIG_RELIC": statue_small(),
    }
    for kind, (defs, body) in pictures.items():
        badge = '<circle cx="40" cy="40" r="39" fill="#fff8e1" stroke="#ffb300" stroke-width="2"/>'
        save("missions", f"Mission_{kind}", 80, 80,
             badge + f'<g transform="translate(8 8) scale(0.8)">{body}</g>', defs)


# Interface pictures of the play HUD and the popups. An interface image is drawn at the size of
# its rectangle. The atlas draws every picture at 72 % of its pixels in a 540 x 960 window, so a
# HUD picture whose size is what the HUD shows it at, over 0.72, is copied one to one there (a
# stretched copy costs the software renderer several times as much, on every frame).
ATLAS_SCALE_540 = 0.72


def g(scale, body, size=80):
    return f'<g transform="scale({scale})">{body}</g>'


def on_hud(pixels):
    """The size of a picture the HUD shows `pixels` wide and high in a 540 x 960 window."""
    side = round(pixels / ATLAS_SCALE_540, 2)
    return (side, side)


def screens():
    star = f'<polygon points="{pts(star_points(40, 43, 36, 16))}" stroke-linejoin="round" '
    save("ui", "UI_Star", 120, 120, g(1.5, star + 'fill="url(#s)" stroke="#e65100" stroke-width="3"/>'
                                      '<ellipse cx="32" cy="30" rx="7" ry="4" fill="#ffffff" opacity="0.6"/>'),
         vgrad("s", "#fff59d", "#ffca28", "#ff8f00", 0, 120), on_hud(40))
    save("ui", "UI_StarEmpty", 120, 120, g(1.5, star + 'fill="#55627f" stroke="#2f3a55" stroke-width="3"/>'),
         shown=on_hud(40))
    save("ui", "UI_Check", 120, 120, g(1.5, '<circle cx="40" cy="40" r="34" fill="#43a047" stroke="#ffffff" stroke-width="4"/>'
                                      '<polyline points="22,41 35,54 59,28" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>'),
         shown=on_hud(32))
    save("ui", "UI_Pause", 120, 120, g(1.5, '<rect x="6" y="6" width="68" height="68" rx="16" fill="#3f51b5" stroke="#ffffff" stroke-width="4"/>'
                                      '<rect x="26" y="22" width="10" height="36" rx="3" fill="#ffffff"/><rect x="44" y="22" width="10" height="36" rx="3" fill="#ffffff"/>'),
         shown=on_hud(52))
    hammer = ('<rect x="6" y="6" width="68" height="68" rx="16" fill="#8d6e63" stroke="#ffffff" stroke-width="4"/>'
              '<rect x="36" y="30" width="9" height="38" rx="3" transform="rotate(-35 40 48)" fill="#d7ccc8" stroke="#3e2723" stroke-width="2"/>'
              '<rect x="18" y="16" width="38" height="18" rx="4" transform="rotate(-35 37 25)" fill="#90a4ae" stroke="#263238" stroke-width="2.5"/>')
    save("ui", "UI_Booster_Hammer", 120, 120, g(1.5, hammer), shown=on_hud(84))
    cross = ('<rect x="6" y="6" width="68" height="68" rx="16" fill="#0288d1" stroke="#ffffff" stroke-width="4"/>'
             '<polygon points="40,12 48,24 44,24 44,36 56,36 56,32 68,40 56,48 56,44 44,44 44,56 48,56 40,68 32,56 36,56 36,44 24,44 24,48 12,40 24,32 24,36 36,36 36,24 32,24" fill="#ffffff" stroke="#01579b" stroke-width="2" stroke-linejoin="round"/>')
    save("ui", "UI_Booster_Cross", 120, 120, g(1.5, cross), shown=on_hud(84))
    save("ui", "UI_Booster_Bomb", 120, 120, g(1.5, '<rect x="6" y="6" width="68" height="68" rx="16" fill="#37474f" stroke="#ffffff" stroke-width="4"/>'
                                             + '<g transform="translate(8 6) scale(0.8)">' + bomb("NONE")[1] + '</g>'), bomb("NONE")[0],
         on_hud(84))
    save("ui", "UI_Booster_Color", 120, 120, g(1.5, '<rect x="6" y="6" width="68" height="68" rx="16" fill="#6a1b9a" stroke="#ffffff" stroke-width="4"/>'
                                              + '<g transform="translate(10 10) scale(0.75)">' + rainbow()[1] + '</g>'),
         shown=on_hud(84))
    save("ui", "UI_BoosterOutline", 120, 120, '<rect x="4" y="4" width="112" height="112" rx="26" fill="none" stroke="#ffeb3b" stroke-width="8"/>',
         shown=on_hud(100))
    save("ui", "UI_CountBadge", 80, 80, '<circle cx="40" cy="40" r="36" fill="#e53935" stroke="#ffffff" stroke-width="5"/>',
         shown=on_hud(34))
    coin = ('<circle cx="40" cy="40" r="36" fill="url(#c)" stroke="#ff8f00" stroke-width="4"/>'
            '<circle cx="40" cy="40" r="26" fill="none" stroke="#ffe082" stroke-width="3"/>'
            '<path d="M50,28 A15,15 0 1 0 50,52" fill="none" stroke="#8d5300" stroke-width="7" stroke-linecap="round"/>'
            '<ellipse cx="28" cy="24" rx="8" ry="4" fill="#ffffff" opacity="0.6" transform="rotate(-30 28 24)"/>')
    save("ui", "UI_Coin", 224, 224, g(2.8, coin), vgrad("c", "#fff59d", "#ffc107", "#ff8f00", 0, 224))
    # Loading tips: one picture card per tip, each showing a piece the tip is about.
    tips = [rocket("NONE", 0), rocket("NONE", 90), bomb("NONE"), rainbow(), x_rockets("NONE"), fish("BLUE"),
            block("GREEN", "t"), crate(3), gold(), jail()]
    cards = ["#e53935", "#1e88e5", "#43a047", "#fdd835", "#8e24aa", "#fb8c00", "#00897b", "#6d4c41", "#3949ab", "#d81b60"]
    for i, ((defs, body), card) in enumerate(zip(tips, cards)):
        save("ui", f"LoadingTip_{i}", 336, 336,
             f'<rect x="8" y="8" width="320" height="320" rx="40" fill="{card}" stroke="#fff59d" stroke-width="10"/>'
             f'<rect x="40" y="40" width="256" height="256" rx="28" fill="#3f5177"/>'
             f'<g transform="translate(48 48) scale(3)">{body}</g>', defs)


def main():
    plain_blocks()
    specials()
    obstacles()
    iron_decoration()
    big_objects()
    rails()
    board()
    missions()
    screens()
    print(f"{len(written)} sprites written under {os.path.normpath(ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
