"""Reads graphpen's window as a screen reader does, through AT-SPI: the five status panels and
their texts, the news of their changes, and a menu item pressed through its action.

Usage: screen_reader.py   (run by the accessibility test with DISPLAY and the bus set up)
Prints one line per finding; exits 1 with the reason at the first fault.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PANEL_WIDTHS = (300, 70, 70, 70)
CHOSEN_CURVE = "f=tg(x)"
# X and Y are rewritten on every tick, but told of at most twice a second.
WATCH_SECONDS = 3.0
MOST_POSITION_NEWS = int(WATCH_SECONDS * 2) + 2
# The news of a new caption comes at once, not at the end of a pacing interval.
CAPTION_NEWS_WITHIN = 0.3


def fail(message):
    print(f"screen_reader: FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def log(message):
    print(f"screen_reader: {message}", flush=True)


def pause(seconds):
    """Waits while handling AT-SPI's signals, which keep its view of the program current."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if not context.iteration(False):
            time.sleep(0.01)


def wait_for(what, find, seconds=10.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        pause(0.1)
    fail(f"timed out after {seconds} s waiting for {what}")


def find_application():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == "graphpen":
            return application
    return None


def find(root, role, name=None):
    return pyatspi.findDescendant(
        root, lambda node: node is not None and node.getRole() == role
        and (name is None or node.name == name))


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def panel_names(bar):
    return [bar.getChildAtIndex(i).name for i in range(bar.childCount)]


def check_structure(application):
    frame = wait_for("the window Form1", lambda: find(application, pyatspi.ROLE_FRAME, "Form1"))
    bar = find(frame, pyatspi.ROLE_STATUS_BAR)
    if bar is None:
        fail("the window has no status bar")
    if bar.childCount != 5:
        fail(f"the status bar has {bar.childCount} children, 5 panels expected")
    panels = [bar.getChildAtIndex(i) for i in range(5)]
    # Qt's bridge gives static texts the role of a label, as for QLabel.
    roles = {panel.getRoleName() for panel in panels}
    if any(panel.getRole() != pyatspi.ROLE_LABEL for panel in panels):
        fail(f"the panels' roles are {roles}, label expected")
    names = panel_names(bar)
    if names[:4] != ["", "", "", ""] or not names[4]:
        fail(f"before any choice only the credit line should be written: {names}")
    bar_x, bar_y, bar_width, _ = extents(bar)
    left = bar_x
    for index, panel in enumerate(panels):
        x, y, width, _ = extents(panel)
        if x != left or y != bar_y:
            fail(f"panel {index} at {x},{y}, {left},{bar_y} expected")
        expected = PANEL_WIDTHS[index] if index < 4 else bar_x + bar_width - left
        if width != expected:
            fail(f"panel {index} is {width} wide, {expected} expected")
        left += width
    pen = find(frame, pyatspi.ROLE_IMAGE)
    if pen is None or not pen.name:
        fail("the pen picture is no named graphic")
    log(f"window Form1: status bar of 5 static texts {names}, pen picture '{pen.name}'")
    return frame, bar


class Listener:
    """Hears the program's news while the test pauses: names that change, items that take the
    focus."""

    NAME = "object:property-change:accessible-name"
    FOCUS = "object:state-changed:focused"

    def __init__(self):
        self.names = []
        self.focused = []
        pyatspi.Registry.registerEventListener(self.on_name, self.NAME)
        pyatspi.Registry.registerEventListener(self.on_focus, self.FOCUS)

    def on_name(self, event):
        # The new name as the event brought it into AT-SPI's cache.
        self.names.append((time.monotonic(), event.source.name))

    def on_focus(self, event):
        if event.detail1 and event.source is not None:
            self.focused.append(event.source)

    def focused_menu_item(self):
        items = [node for node in self.focused if node.getRole() == pyatspi.ROLE_MENU_ITEM]
        return items[-1] if items else None


# A popup menu is no child of the application: a screen reader meets it, as its user does,
# through the item that takes the focus when the menu is opened and Down is pressed.
def open_menu(frame, listener):
    x, y, width, height = extents(frame)
    subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 4),
                    "click", "3"], check=True)
    pause(0.3)
    subprocess.run(["xdotool", "key", "Down"], check=True)
    item = wait_for("a focused menu item", listener.focused_menu_item, 5.0)
    menu = item.parent
    chosen = [menu.getChildAtIndex(i) for i in range(menu.childCount)
              if menu.getChildAtIndex(i).name == CHOSEN_CURVE]
    if menu.childCount != 4 or not chosen:
        fail(f"the menu holds {[child.name for child in menu]}, four curves expected")
    return menu, chosen[0]


def press(item):
    action = item.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail(f"the menu item {item.name} has the actions {names}, no Press")
    action.doAction(names.index("Press"))


def watch_choice(frame):
    """Presses the menu item, then listens to the panels; returns when and what was heard."""
    listener = Listener()
    menu, item = open_menu(frame, listener)
    press(item)
    pressed = time.monotonic()
    pause(0.2)
    if menu.getState().contains(pyatspi.STATE_SHOWING):
        fail("the menu is still showing after its item was pressed")
    pause(WATCH_SECONDS)
    return pressed, listener


# A faster pen shows in the speed panel at the next tick, and its news comes at once.
def check_speed_news(listener):
    subprocess.run(["xdotool", "key", "r"], check=True)
    typed = time.monotonic()
    pause(1.0)
    news = [when - typed for when, name in listener.names if name == "Скорость=2"]
    if not news or news[0] > CAPTION_NEWS_WITHIN:
        fail(f"the new speed was told {news or 'never'} s after r, "
             f"within {CAPTION_NEWS_WITHIN} s expected")
    log(f"speed 2 told {news[0]:.3f} s after r")


def check_news(pressed, heard):
    captions = [when - pressed for when, name in heard if name == CHOSEN_CURVE]
    if not captions or captions[0] > CAPTION_NEWS_WITHIN:
        fail(f"the new caption was told {captions or 'never'} s after the press, "
             f"within {CAPTION_NEWS_WITHIN} s expected")
    for prefix in ("X=", "Y="):
        news = [name for when, name in heard if name.startswith(prefix) and when >= pressed]
        if not news:
            fail(f"no news of the {prefix} panel while the pen moved")
        if len(news) > MOST_POSITION_NEWS:
            fail(f"{len(news)} news of the {prefix} panel in {WATCH_SECONDS} s, "
                 f"at most {MOST_POSITION_NEWS} expected")
        log(f"{prefix} panel told of {len(news)} times in {WATCH_SECONDS} s: {news[:3]}...")
    speeds = [name for _, name in heard if name.startswith("Скорость=")]
    log(f"caption told {captions[0]:.3f} s after the press; speed panel news {speeds}")


def check_texts_move(bar):
    first = panel_names(bar)
    pause(1.0)
    second = panel_names(bar)
    if first[0] != CHOSEN_CURVE or second[0] != CHOSEN_CURVE:
        fail(f"panel 0 reads {first[0]!r}, then {second[0]!r}, {CHOSEN_CURVE!r} expected")
    if not first[1].startswith("X=") or first[1] == second[1]:
        fail(f"the X panel reads {first[1]!r}, then {second[1]!r}: no moving pen")
    if first[3] != "Скорость=1" or second[3] != "Скорость=1":
        fail(f"the speed panel reads {first[3]!r}")
    log(f"panels read {first}, a second later {second}")


def main():
    application = wait_for("graphpen on the accessibility bus", find_application)
    frame, bar = check_structure(application)
    pressed, listener = watch_choice(frame)
    check_news(pressed, listener.names)
    check_texts_move(bar)
    check_speed_news(listener)
    log("PASS")


main()
