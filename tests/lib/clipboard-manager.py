#!/usr/bin/python3
"""Stands in for a clipboard manager that never answers.

Usage: clipboard-manager.py READY_FILE
Owns the CLIPBOARD_MANAGER selection, as a desktop's clipboard manager does,
writes READY_FILE once it does, and then answers no request: a program that
hands its clipboard over at exit and waits for the answer waits in vain.
Ends when its X server does, or when it is killed.
"""

import sys
import time

from Xlib import X, display

d = display.Display()
window = d.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
manager = d.intern_atom("CLIPBOARD_MANAGER")
window.set_selection_owner(manager, X.CurrentTime)
d.flush()
if d.get_selection_owner(manager) != window:
    sys.exit("could not own CLIPBOARD_MANAGER")
with open(sys.argv[1], "w") as ready:
    ready.write("ready\n")
while True:
    # Events are read and dropped: no SelectionNotify is ever sent.
    while d.pending_events():
        d.next_event()
    time.sleep(0.05)
