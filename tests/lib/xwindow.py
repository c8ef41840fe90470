#!/usr/bin/python3
"""Speaks to an X window as a window manager does.

Usage: xwindow.py ping WINDOW [SECONDS]
           Sends _NET_WM_PING and waits for the reply on the root window;
           exits 0 once it comes, 1 if it does not come within SECONDS (1).
       xwindow.py close WINDOW
           Asks the window to close with WM_DELETE_WINDOW.
WINDOW is a window id, decimal or 0x-prefixed hexadecimal.
"""

import select
import sys
import time

from Xlib import X, display, protocol


def client_message(d, window, protocol_atom):
    return protocol.event.ClientMessage(
        window=window,
        client_type=d.intern_atom("WM_PROTOCOLS"),
        data=(32, [protocol_atom, X.CurrentTime, window.id, 0, 0]),
    )


def ping(d, window, seconds):
    root = d.screen().root
    # A client answers by sending the message back to the root window, for
    # the clients that select structure events there (Qt sends it with the
    # structure, not the substructure, notify mask).
    root.change_attributes(event_mask=X.StructureNotifyMask | X.SubstructureNotifyMask)
    ping_atom = d.intern_atom("_NET_WM_PING")
    sent = time.monotonic()
    window.send_event(client_message(d, window, ping_atom), event_mask=X.NoEventMask)
    d.flush()
    deadline = sent + seconds
    while True:
        while d.pending_events():
            event = d.next_event()
            if (event.type == X.ClientMessage and event.window == root
                    and event.data[1][0] == ping_atom and event.data[1][2] == window.id):
                print("answered after %.0f ms" % ((time.monotonic() - sent) * 1000))
                return 0
        left = deadline - time.monotonic()
        if left <= 0:
            print("no answer within %g s" % seconds, file=sys.stderr)
            return 1
        select.select([d.fileno()], [], [], left)


def close(d, window):
    window.send_event(client_message(d, window, d.intern_atom("WM_DELETE_WINDOW")), event_mask=X.NoEventMask)
    d.sync()
    return 0


def main(argv):
    if len(argv) < 3 or argv[1] not in ("ping", "close"):
        print(__doc__, file=sys.stderr)
        return 2
    d = display.Display()
    window = d.create_resource_object("window", int(argv[2], 0))
    if argv[1] == "ping":
        return ping(d, window, float(argv[3]) if len(argv) > 3 else 1.0)
    return close(d, window)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
