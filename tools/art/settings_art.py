"""The pieces of the Settings tab's screens: achievement rows, the consent screens' background and
shield, the toggle's track and mark, and the policy link buttons.

Drawn in the steel and hazard colours of panel_art. Pieces that stretch are drawn for the sliced
image mode: their corners keep their size and their middles are flat along the stretch.
"""
from panel_art import OUTLINE, STEEL_LIGHT, YELLOW, _corner_bolts, _lipped_plate, _plain_plate, _plate
from svgkit import Svg


def achievement_row():
    """One row of the Achievements list: a recessed dark plate with a thin bright rim."""
    svg = _plain_plate(48, 12, "#202733", "#2b3341", "#141920", 1.5)
    svg.rect(3, 3, 42, 42, "none", rx=9, stroke=STEEL_LIGHT, stroke_width=1, opacity=0.35)
    return svg


def consent_background():
    """The consent screens' panel: the overlay steel with a hazard stripe along the top edge."""
    svg = Svg(120, 120)
    _plate(svg, 120, 26, "#34404f", "#1f2530", OUTLINE, 3)
    svg.rect(7, 7, 106, 106, "none", rx=20, stroke=STEEL_LIGHT, stroke_width=1.6, opacity=0.5)
    svg.rect(30, 3, 60, 4, YELLOW, rx=2, opacity=0.85)
    _corner_bolts(svg, 120, 15, r=3.2)
    return svg


def consent_shield():
    """A steel shield with a yellow tick: the emblem over the consent screens."""
    svg = Svg(64, 64, 128, 128)
    shield = "M32 5L54 13V30C54 44 44 54 32 59C20 54 10 44 10 30V13Z"
    svg.path(shield, svg.linear(0, 5, 0, 59, [(0, "#8796ab"), (1, "#3c4759")]), stroke=OUTLINE, stroke_width=2.5,
             stroke_linejoin="round")
    svg.path("M32 10L49 16V30C49 41 41 49 32 53Z", "#ffffff", opacity=0.12)
    svg.stroke("M21 32L29 40L44 23", OUTLINE, 8)
    svg.stroke("M21 32L29 40L44 23", YELLOW, 5)
    return svg


def _toggle(slot, knob_x, knob):
    """A toggle slot with its knob; slot and knob are (top, bottom) colours."""
    svg = Svg(84, 44, 168, 88)
    svg.rect(1.5, 1.5, 81, 41, svg.linear(0, 0, 0, 44, [(0, slot[0]), (1, slot[1])]), rx=20.5,
             stroke=OUTLINE, stroke_width=2)
    svg.circle(knob_x, 22, 16, svg.linear(0, 6, 0, 38, [(0, knob[0]), (1, knob[1])]), stroke=OUTLINE, stroke_width=2)
    return svg


def toggle_track():
    """The toggle's track when off: a dark slot with the knob at the left."""
    return _toggle(("#141920", "#2a3240"), 22, ("#aab6c6", "#5d6b80"))


def toggle_mark():
    """The toggle when on, laid over the track: a yellow slot with a ticked knob at the right."""
    svg = _toggle(("#ffd76a", "#e0a100"), 62, ("#ffffff", "#c5cfdc"))
    svg.stroke("M55 22L60 27L69 17", OUTLINE, 3.5)
    return svg


def link_button():
    """A policy link: a low steel strip with a blue glint along its top, flat along its length."""
    return _lipped_plate(56, 12, "#2f3a4a", "#252d3a", OUTLINE, 1.5, (10, 3, 1.5), "#8cc8ff", 0.45)


PIECES = [
    ("AchievementRow", achievement_row),
    ("ConsentBackground", consent_background),
    ("ConsentShield", consent_shield),
    ("ToggleTrack", toggle_track),
    ("ToggleMark", toggle_mark),
    ("LinkButton", link_button),
]
