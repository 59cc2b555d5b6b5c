# Reads the running すもらき through AT-SPI, as a screen reader does: the focused object,
# its role, name, description and place, the dealer's names, and plays by keys (XTest).
#   turn_check.py focus      what has the focus now
#   turn_check.py names      the hand, captured rows and dealer names
#   turn_check.py play N     a new game by Alt+G N, every window answered with Enter, the
#                            first N turns of the human printed as they begin; then T T
#   turn_check.py shot       a new game up to the first turn, the table saved as a picture
import sys, time
import pyatspi

# The table's title and the words that name its boxes, in Japanese and in English.
TABLE = ("すもらき", "Sumoraki")
HAND = ("手札", "Hand card")

def dealer_named(name):
    return name.startswith("親：") or "（親）" in name or name.startswith("Dealer: ") \
        or name.endswith(" (dealer)")

def hand_named(name):
    return name.startswith(HAND)

def app():
    for _ in range(100):
        desk = pyatspi.Registry.getDesktop(0)
        for a in desk:
            if a is not None and a.name and ("sumoraki" in a.name.lower() or "すもらき" in a.name):
                return a
        time.sleep(0.2)
    sys.exit("app not found")

def walk(node, depth=0, out=None):
    out = [] if out is None else out
    try:
        out.append(node)
        for child in node:
            if child is not None:
                walk(child, depth + 1, out)
    except Exception:
        pass
    return out

def focused(a):
    for n in walk(a):
        try:
            if n.getState().contains(pyatspi.STATE_FOCUSED):
                return n
        except Exception:
            pass
    return None

def describe(n):
    if n is None:
        return "(nothing focused)"
    ext = n.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    st = n.getState()
    return "%s | role=%s | name=%r | desc=%r | focusable=%s | at=(%d,%d %dx%d)" % (
        n.getRoleName(), n.getRoleName(), n.name, n.description,
        st.contains(pyatspi.STATE_FOCUSABLE), ext.x, ext.y, ext.width, ext.height)

def key(sym):
    # Key codes of Xvfb's default keyboard.
    code = {"Return": 36, "Right": 114, "Left": 113, "t": 28, "1": 10}[sym]
    pyatspi.Registry.generateKeyboardEvent(code, None, pyatspi.KEY_PRESSRELEASE)
    time.sleep(0.4)

a = app()
print("app:", a.name)
cmd = sys.argv[1] if len(sys.argv) > 1 else "focus"
if cmd == "focus":
    print("focus:", describe(focused(a)))
elif cmd == "names":
    for n in walk(a):
        if n.name and (dealer_named(n.name) or hand_named(n.name) or "取札" in n.name
                       or "captures" in n.name):
            print(describe(n))
elif cmd == "key":
    for k in sys.argv[2:]:
        key(k)
    print("focus:", describe(focused(a)))

def active_window(a):
    for w in a:
        try:
            if w is not None and w.getState().contains(pyatspi.STATE_ACTIVE):
                return w
        except Exception:
            pass
    return None

KEYS = {"Return": 36, "Down": 116, "Alt": 64, "g": 42, "n": 57, "t": 28, "Right": 114}

def press(name, mod=None):
    if mod:
        pyatspi.Registry.generateKeyboardEvent(KEYS[mod], None, pyatspi.KEY_PRESS)
    pyatspi.Registry.generateKeyboardEvent(KEYS[name], None, pyatspi.KEY_PRESSRELEASE)
    if mod:
        pyatspi.Registry.generateKeyboardEvent(KEYS[mod], None, pyatspi.KEY_RELEASE)
    time.sleep(0.6)

if cmd == "play":
    turns = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    press("g", "Alt"); press("n")
    seen = 0
    for step in range(200):
        w = active_window(a)
        f = focused(a)
        wname = w.name if w is not None else None
        if wname in TABLE and f is not None and hand_named(f.name):
            seen += 1
            print("turn %d: %s" % (seen, describe(f)))
            for n in walk(a):
                if n.name and dealer_named(n.name):
                    try:
                        showing = n.getState().contains(pyatspi.STATE_SHOWING)
                    except Exception:
                        showing = False
                    if showing:
                        print("   dealer:", n.getRoleName(), repr(n.name))
            if seen >= turns:
                press("t"); press("t")
                print("after T T:", describe(focused(a)))
                break
            press("Return")
        else:
            print("  step %d: window=%r focus=%s" % (step, wname, describe(f) if f else None))
            press("Return")

if cmd == "shot":
    # Deals a new game and stops at the human's first card, for a picture of the table.
    press("g", "Alt"); press("n")
    for step in range(60):
        w = active_window(a)
        f = focused(a)
        if w is not None and w.name in TABLE and f is not None and hand_named(f.name):
            print("ready:", describe(f))
            break
        press("Return")
    time.sleep(1)
    import subprocess
    subprocess.run(["sh", "-c", "import -window \"$(xwininfo -name '%s' | awk '/Window id/{print $4}')\" table.png" % w.name], check=False)
