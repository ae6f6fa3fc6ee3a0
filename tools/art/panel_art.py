"""The screens' own pieces: panel, tab bar and tabs, cells, buttons, top bar, badges, overlay panel.

The same steel blue-greys, outline and hazard yellow as the factory. Pieces that stretch are drawn
for the sliced image mode: their corners (the slice borders named in the scene content) keep their
size and the middle stretches, so every stretching part of them is flat along the stretch.
Neutral pieces (Cell, Button) are near-white with grey shading only, because the game tints them.
"""
from svgkit import Svg, polar, poly_d, star_points

OUTLINE = "#1f2633"
STEEL_LIGHT, STEEL_MID, STEEL_DARK = "#8796ab", "#5d6b80", "#3c4759"
PANEL_TOP, PANEL_BOTTOM = "#2c3442", "#1b212b"
YELLOW = "#ffc83d"
ORANGE = "#ff9614"


def _plate(svg, size, radius, top, bottom, rim, rim_width, inset=1.0):
    """A rounded plate whose gradient runs top to bottom, so a sliced copy stretches cleanly sideways."""
    svg.rect(
        inset,
        inset,
        size - 2 * inset,
        size - 2 * inset,
        svg.linear(0, 0, 0, size, [(0, top), (1, bottom)]),
        rx=radius,
        stroke=rim,
        stroke_width=rim_width,
    )


def _plain_plate(size, radius, top, bottom, rim, rim_width, inset=1.0):
    """A sprite that is nothing but a plate."""
    svg = Svg(size, size)
    _plate(svg, size, radius, top, bottom, rim, rim_width, inset)
    return svg


def _lipped_plate(size, radius, top, bottom, rim, rim_width, lip, lip_colour, lip_opacity):
    """A plate with a glint along its top edge; lip is (margin, top, height)."""
    svg = _plain_plate(size, radius, top, bottom, rim, rim_width)
    margin, y, height = lip
    svg.rect(margin, y, size - 2 * margin, height, lip_colour, rx=height / 2, opacity=lip_opacity)
    return svg


def _corner_bolts(svg, size, offset, r=2.6):
    for x in (offset, size - offset):
        for y in (offset, size - offset):
            svg.circle(x, y, r, "#c5cfdc", stroke=OUTLINE, stroke_width=1.2)
            svg.line(x - r * 0.6, y, x + r * 0.6, y, "#5d6b80", 0.9)


def panel_background():
    """The bottom panel behind the tab strips: dark steel with a bright top lip."""
    return _lipped_plate(96, 20, PANEL_TOP, PANEL_BOTTOM, OUTLINE, 2, (8, 3, 3), STEEL_LIGHT, 0.55)


def tab_bar():
    """The strip the four tab buttons sit on."""
    return _plain_plate(48, 10, "#151a22", "#202734", "#10141b", 1.5)


def tab():
    """A tab button: raised steel."""
    return _lipped_plate(56, 12, "#4a566a", "#333c4b", OUTLINE, 2, (10, 4, 2.5), "#aab6c6", 0.5)


def tab_hilight():
    """The selected tab's marker: an orange rim and a glowing foot over the tab."""
    svg = Svg(56, 56)
    svg.rect(1.5, 1.5, 53, 53, svg.linear(0, 0, 0, 56, [(0, ORANGE, 0.0), (1, ORANGE, 0.35)]), rx=12)
    svg.rect(1.5, 1.5, 53, 53, "none", rx=12, stroke=ORANGE, stroke_width=3)
    svg.rect(14, 48, 28, 4, "#ffd27a", rx=2)
    return svg


def cell():
    """A tab cell: a near-white card with a lighter rim, tinted dark by the game."""
    svg = Svg(72, 72)
    _plate(svg, 72, 14, "#ffffff", "#d9dde3", "#f2f4f7", 2)
    svg.rect(4, 4, 64, 64, "none", rx=11, stroke="#b9c0ca", stroke_width=1.2)
    return svg


def button():
    """A neutral button: white with a soft lower shade, tinted by the game (orange, grey)."""
    return _lipped_plate(64, 14, "#ffffff", "#c9ced6", "#8c939e", 2, (8, 5, 6), "#ffffff", 0.6)


def top_bar():
    """The heads-up bar: steel with bolts in its corners."""
    svg = _lipped_plate(96, 20, "#323b4b", "#1d232d", OUTLINE, 2.5, (12, 4, 3), STEEL_LIGHT, 0.5)
    _corner_bolts(svg, 96, 11)
    return svg


def cash_button():
    """The cash read-out: a golden button."""
    return _lipped_plate(80, 18, "#ffc04d", "#e07a00", "#7a3d00", 2.5, (10, 5, 8), "#ffe2a3", 0.7)


def warning():
    """The stop sign: a hazard triangle with an exclamation mark."""
    svg = Svg(64, 56, 128, 112)
    svg.poly([(32, 3), (61, 53), (3, 53)], YELLOW, stroke=OUTLINE, stroke_width=3.5, stroke_linejoin="round")
    svg.poly([(32, 11), (54, 49), (10, 49)], "none", stroke="#1f2633", stroke_width=1.2, opacity=0.4)
    svg.rect(29, 20, 6, 18, OUTLINE, rx=3)
    svg.circle(32, 44, 3.4, OUTLINE)
    return svg


def speed_gauge():
    """The speed bar: green to hazard yellow to red along its length."""
    svg = Svg(128, 8, 256, 16)
    svg.rect(0, 0, 128, 8, svg.linear(0, 0, 128, 0, [(0, "#3ddc84"), (0.55, YELLOW), (1, "#ff4d2e")]), rx=4)
    svg.rect(2, 1, 124, 2, "#ffffff", rx=1, opacity=0.45)
    return svg


def _trophy(svg, cup, rim, handle):
    svg.path(
        "M18 14H46V26C46 36 39 42 32 42C25 42 18 36 18 26Z",
        cup,
        stroke=OUTLINE,
        stroke_width=2.5,
        stroke_linejoin="round",
    )
    svg.stroke("M18 18H11C11 28 15 31 20 32", handle, 3.5)
    svg.stroke("M46 18H53C53 28 49 31 44 32", handle, 3.5)
    svg.rect(28, 42, 8, 7, rim, stroke=OUTLINE, stroke_width=1.8)
    svg.rect(20, 49, 24, 7, rim, rx=2, stroke=OUTLINE, stroke_width=2)
    svg.rect(22, 16, 5, 16, "#ffffff", rx=2.5, opacity=0.35)


def achievement_off():
    """The achievements button with nothing to collect: a steel trophy."""
    svg = Svg(64, 64, 128, 128)
    svg.circle(32, 32, 30, "#2a3240", stroke=OUTLINE, stroke_width=2.5)
    _trophy(svg, STEEL_LIGHT, STEEL_MID, "#aab6c6")
    return svg


def achievement_on():
    """The achievements button with something to collect: a gold trophy in a glow."""
    svg = Svg(64, 64, 128, 128)
    svg.circle(32, 32, 31, svg.radial(32, 32, 31, [(0, "#ffe9a8"), (0.6, ORANGE), (1, "#c25a00")]),
               stroke=OUTLINE, stroke_width=2.5)
    for degrees in range(0, 360, 45):
        p = polar(32, 32, 27, degrees)
        svg.circle(p[0], p[1], 1.6, "#fff3c4", opacity=0.8)
    _trophy(svg, "#ffd23f", "#e0a100", "#fff0b0")
    return svg


def badge():
    """A dark read-out pill (multiplier, gold)."""
    return _plain_plate(64, 20, "#2a3240", "#161b23", "#0f1318", 2)


def buy_amount():
    """The frame of the buy-amount toggle: a dark pill with a steel rim."""
    return _plain_plate(48, 16, "#222935", "#12161d", STEEL_DARK, 2)


def buy_amount_choice():
    """One amount of the toggle: a small near-white plate with a glint, tinted by the game."""
    return _lipped_plate(40, 12, "#ffffff", "#c9ced6", "#8a929e", 2, (8, 3.5, 2.5), "#ffffff", 0.6)


def badge_rect():
    """The count-down badge's time plate: dark with an orange rim."""
    return _plain_plate(48, 15, "#262d39", "#141920", ORANGE, 2.5, inset=1.5)


def badge_circle():
    """The count-down badge's multiplier disc."""
    svg = Svg(64, 64, 128, 128)
    svg.circle(32, 32, 30, svg.radial(26, 24, 34, [(0, "#fff1b8"), (0.55, YELLOW), (1, "#e07a00")]),
               stroke=OUTLINE, stroke_width=3)
    svg.circle(32, 32, 24, "none", stroke="#fff6d1", stroke_width=1.4, opacity=0.6)
    return svg


def overlay_panel():
    """The modal panel of every overlay: steel plate, bright frame, bolts in the corners."""
    svg = Svg(120, 120)
    _plate(svg, 120, 26, "#3a4456", "#232a36", OUTLINE, 3)
    svg.rect(7, 7, 106, 106, "none", rx=20, stroke=STEEL_LIGHT, stroke_width=1.6, opacity=0.55)
    svg.rect(20, 3.5, 80, 3, "#c5cfdc", rx=1.5, opacity=0.6)
    _corner_bolts(svg, 120, 15, r=3.2)
    return svg


def _action_button(top, bottom, rim):
    return _lipped_plate(80, 18, top, bottom, rim, 2.5, (10, 5, 8), "#ffffff", 0.35)


def gather_button():
    """Gather: green."""
    return _action_button("#5ee08f", "#1e9a52", "#0c4a26")


def confirm_button():
    """Confirm a prestige: orange."""
    return _action_button("#ffb347", "#e06a00", "#6b3000")


def cancel_button():
    """Cancel: steel."""
    return _action_button("#7d8aa0", "#48536a", OUTLINE)


def cash_pile():
    """The Collect overlay's picture: a stack of coins with a note behind it."""
    svg = Svg(96, 96, 192, 192)
    svg.ellipse(48, 86, 34, 6, "#000000", opacity=0.3)
    svg.rect(18, 20, 56, 34, "#3ddc84", rx=4, stroke="#0c4a26", stroke_width=2, transform="rotate(-12 46 37)")
    svg.circle(46, 37, 8, "none", stroke="#0c4a26", stroke_width=2, transform="rotate(-12 46 37)")
    for k in range(5):
        y = 78 - k * 8
        svg.ellipse(48, y, 24, 7, "#c27a00", stroke="#5a3400", stroke_width=1.6)
        svg.ellipse(48, y - 2, 24, 7, svg.linear(24, 0, 72, 0, [(0, "#ffcf4d"), (0.5, "#fff0a8"), (1, "#e0a100")]),
                    stroke="#5a3400", stroke_width=1.6)
    svg.ellipse(48, 44, 14, 3.6, "none", stroke="#a86a00", stroke_width=1.4)
    return svg


def prestige_emblem():
    """The prestige overlay's picture: a gear ringed by a star, the factory starting over brighter."""
    svg = Svg(120, 120, 240, 240)
    svg.circle(60, 60, 56, svg.radial(60, 60, 56, [(0, "#ffe9a8", 0.9), (1, ORANGE, 0.0)]))
    teeth = []
    for k in range(24):
        teeth.append(polar(60, 60, 44 if k % 2 == 0 else 36, k * 15))
    svg.poly(teeth, svg.linear(0, 16, 0, 104, [(0, "#c5cfdc"), (1, STEEL_MID)]), stroke=OUTLINE, stroke_width=3)
    svg.circle(60, 60, 28, "#2a3240", stroke=OUTLINE, stroke_width=2.5)
    svg.poly(star_points(60, 60, 22, 9, 5, -90), YELLOW, stroke="#7a3d00", stroke_width=2)
    for degrees in (-60, 60, 180):
        p = polar(60, 60, 50, degrees)
        svg.poly(star_points(p[0], p[1], 6, 2.4, 4, 0), "#fff3c4")
    return svg


# Pieces below "Sprites/UI/", named as the scene content names them.
PIECES = [
    ("PanelBackground", panel_background),
    ("TabBar", tab_bar),
    ("Tab", tab),
    ("TabHilight", tab_hilight),
    ("Cell", cell),
    ("Button", button),
    ("TopBar", top_bar),
    ("CashButton", cash_button),
    ("Warning", warning),
    ("SpeedGauge", speed_gauge),
    ("AchievementOff", achievement_off),
    ("AchievementOn", achievement_on),
    ("Badge", badge),
    ("BadgeRect", badge_rect),
    ("BuyAmount", buy_amount),
    ("BuyAmountChoice", buy_amount_choice),
    ("BadgeCircle", badge_circle),
    ("OverlayPanel", overlay_panel),
    ("GatherButton", gather_button),
    ("ConfirmButton", confirm_button),
    ("CancelButton", cancel_button),
    ("CashPile", cash_pile),
    ("PrestigeEmblem", prestige_emblem),
]
