#!/usr/bin/python3
"""What a screen reader hears: the built program, driven by keys on an X
display, with pyatspi listening on the AT-SPI bus as a screen reader does.
Orca presents a notification when its "showing" state turns on, and a change
of name only on the object that has the focus; each status the program shows
must reach the listener as such a notification, named by its text, a repeated
one included.

Then what a screen reader asks a field for as the caret moves by word or by
line (Orca on Ctrl+Left, and when the focus lands on a field): the word and
the line at the end of the text and just before it, and the runs of text
attributes, each of which must cover the whole value. Each question gets a
bounded wait, so that a program that never answers fails the test.

Then the first Tab into Jump host, whose focus must come before any caret
move, and the word boundary after a space there. Last, the key type list
closed, whose value is said in its description as it changes, and the host
list, which says that it opened and what a chosen row filled in.

Usage: spoken.py KESTRUNE_BINARY STANDIN_DIR   (in the source folder, under
tests/lib/with-xvfb.sh and tests/lib/with-atspi.sh)
Exits 77 (skipped) without pyatspi (package python3-pyatspi).
"""

import os
import queue
import subprocess
import sys
import tempfile
import threading
import time

try:
    import pyatspi
    from gi.repository import GLib
except ImportError:
    print("SKIP: needs pyatspi (package python3-pyatspi)")
    sys.exit(77)

heard = queue.Queue()
# The focus and caret events of text fields, in the order they came.
field_events = []


def on_event(event):
    source = event.source
    try:
        if source.getApplication().name != "kestrune":
            return
        if source.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY) and (
                event.type.startswith("object:state-changed:focused") or event.type == "object:text-caret-moved"):
            field_events.append((event.type, source.name, event.detail1))
        if event.type.startswith("object:state-changed:showing"):
            if source.getRole() == pyatspi.ROLE_NOTIFICATION and event.detail1 == 1:
                heard.put(source.name)
        # A screen reader speaks the new description of the object that has
        # the focus: the key type list says so what it holds now.
        elif event.type.startswith("object:property-change:accessible-description"):
            if source.getRole() == pyatspi.ROLE_COMBO_BOX and source.getState().contains(pyatspi.STATE_FOCUSED):
                heard.put(source.description)
    except Exception:  # an object gone meanwhile
        pass


def keys(window, *names):
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True)


def type_into(window, mnemonic, text):
    keys(window, "alt+" + mnemonic, "ctrl+a", "BackSpace")
    subprocess.run(["xdotool", "type", "--delay", "20", "--", text], check=True)


def expect(what, seconds=10):
    deadline = time.monotonic() + seconds
    while True:
        try:
            name = heard.get(timeout=max(0.1, deadline - time.monotonic()))
        except queue.Empty:
            raise AssertionError("heard nothing like %r within %g s" % (what, seconds))
        print("heard: %r" % name, flush=True)
        if name == what:
            return


def bounded(what, call, seconds=1.0):
    """The answer of call(), which must come within seconds."""
    box = []
    worker = threading.Thread(target=lambda: box.append(call()), daemon=True)
    worker.start()
    worker.join(seconds)
    if not box:
        raise AssertionError("no answer within %g s to %s" % (seconds, what))
    return box[0]


def program_objects():
    """Every accessible object of the program, its windows first."""
    for application in pyatspi.Registry.getDesktop(0):
        if application is None or application.name != "kestrune":
            continue
        pending = [application]
        while pending:
            node = pending.pop()
            if node is not None:
                yield node
                pending.extend(node[i] for i in range(node.childCount))


def field_named(name):
    """The program's text field that a screen reader names so."""
    for node in program_objects():
        if node.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY) and node.name == name:
            return node
    raise AssertionError("no field named %r among %r" % (name, [(node.getRoleName(), node.name)
                                                                  for node in program_objects()]))


def check_text_queries(fields):
    for name, value in fields:
        text = field_named(name).queryText()
        end = len(value)
        for offset, boundary, label in ((end, pyatspi.TEXT_BOUNDARY_WORD_START, "word"),
                                        (end, pyatspi.TEXT_BOUNDARY_LINE_START, "line"),
                                        (end - 1, pyatspi.TEXT_BOUNDARY_WORD_START, "word"),
                                        (end - 1, pyatspi.TEXT_BOUNDARY_LINE_START, "line")):
            what = "the %s at offset %d of %r" % (label, offset, name)
            answer = bounded(what, lambda: text.getTextAtOffset(offset, boundary))
            print("asked for %s: %r" % (what, tuple(answer)), flush=True)
            if tuple(answer) != (value, 0, end):
                raise AssertionError("%s is %r, not %r" % (what, tuple(answer), (value, 0, end)))
        for offset in range(end):
            what = "the attribute run at offset %d of %r" % (offset, name)
            run = bounded(what, lambda: text.getAttributeRun(offset, False))
            if (run[1], run[2]) != (0, end):
                raise AssertionError("%s is (%d, %d), not the whole text (0, %d)" % (what, run[1], run[2], end))


def drive(binary, home, result):
    program = None
    try:
        environment = dict(os.environ, HOME=home, QT_QPA_PLATFORM="xcb", LANG="C.UTF-8", LC_ALL="C.UTF-8",
                           RECORDER_DELAY_MS="1500")
        program = subprocess.Popen([binary], env=environment)
        window = None
        for _ in range(100):
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Kestrune$"],
                                   capture_output=True, text=True).stdout.split()
            if found:
                window = found[0]
                break
            time.sleep(0.2)
        if not window:
            raise AssertionError("no Kestrune window")
        time.sleep(1)
        type_into(window, "u", "alice")
        type_into(window, "h", "gateway")
        type_into(window, "p", "922")
        keys(window, "alt+o")
        expect("Config file not found.")
        keys(window, "alt+s")
        expect("Key file not found.")
        keys(window, "alt+s")
        expect("Key file not found.")
        keys(window, "alt+m")
        expect('Waiting for the terminal window "SSH: Connections Menu" to close.')
        time.sleep(2)  # until the stand-in terminal has ended
        keys(window, "alt+w")
        expect("Saved to %s/.ssh/config.d/alice-gateway" % home)
        # The caret at the end of a filled field, as after typing it.
        keys(window, "alt+u", "End")
        check_text_queries((("User:", "alice"), ("Host:", "gateway"), ("Port:", "922")))
        # The first Tab into Jump host: its focus comes before any caret
        # move, or a screen reader drops the focus and says only the caret.
        keys(window, "alt+p")
        time.sleep(0.5)
        del field_events[:]
        keys(window, "Tab")
        time.sleep(1)
        jump = [(kind, detail) for kind, name, detail in field_events if name == "Jump host:"]
        print("jump host events: %r" % jump, flush=True)
        if not jump or jump[0] != ("object:state-changed:focused", 1):
            raise AssertionError("the first Tab into Jump host sent %r" % jump)
        # A word that a space follows runs to the next word's start, as AT-SPI's words do.
        subprocess.run(["xdotool", "type", "--delay", "20", "--", "ops gw"], check=True)
        word = bounded("the word at offset 0 of Jump host",
                       lambda: tuple(field_named("Jump host:").queryText().getTextAtOffset(
                           0, pyatspi.TEXT_BOUNDARY_WORD_START)))
        if word != ("ops ", 0, 4):
            raise AssertionError("the word at offset 0 of 'ops gw' is %r, not ('ops ', 0, 4)" % (word,))
        keys(window, "ctrl+a", "BackSpace")
        # The key type, its list closed: said on focus and as it changes.
        keys(window, "alt+y")
        combo = [node for node in program_objects() if node.getRole() == pyatspi.ROLE_COMBO_BOX][0]
        if combo.description != "RSA 4096 is chosen: Generate Key makes a key pair of this type.":
            raise AssertionError("the key type is described as %r" % combo.description)
        keys(window, "Down")
        expect("Ed25519 is chosen: Generate Key makes a key pair of this type.")
        # The host list says that it opened, and a chosen row what it filled in.
        type_into(window, "h", "bo")
        expect("The list of saved hosts opened with 1 host; Down goes to the first.")
        keys(window, "Down", "Return")
        expect("The jump host is now empty; filled in the host bogus, the user bob and the port 22.")
        result.append("passed")
    except Exception as error:
        result.append("FAILED: %s" % error)
    finally:
        if program:
            program.terminate()
            program.wait()
        GLib.idle_add(pyatspi.Registry.stop)


def main(argv):
    binary, standins = argv[1], argv[2]
    records = tempfile.mkdtemp(prefix="kestrune-spoken.")
    home = tempfile.mkdtemp(prefix="kestrune-spoken-home.")
    os.makedirs(os.path.join(home, ".ssh", "config.d"), mode=0o700)
    with open(os.path.join(home, ".ssh", "config.d", "bob-bogus"), "w") as entry:
        entry.write("Host bob-bogus\n    Hostname bogus\n    User bob\n")
    os.environ["PATH"] = standins + ":" + os.environ["PATH"]
    os.environ["RECORDER_DIR"] = records
    # The client keeps each object's name from the name changes it listens
    # to, as a screen reader does; without them it would read a stale one.
    pyatspi.Registry.registerEventListener(on_event, "object:state-changed:showing",
                                           "object:state-changed:focused", "object:text-caret-moved",
                                           "object:property-change:accessible-name",
                                           "object:property-change:accessible-description")
    result = []
    threading.Thread(target=drive, args=(binary, home, result), daemon=True).start()
    pyatspi.Registry.start()
    subprocess.run(["rm", "-rf", records, home], check=True)
    print("spoken.py: %s" % (result[0] if result else "FAILED: the driver did not end"))
    return 0 if result == ["passed"] else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
