#!/usr/bin/python3
"""What Orca itself speaks: the real screen reader, on the X display and the
AT-SPI bus of the test, with its speech written to its debug log instead of
a synthesizer, while the built program is driven by keys alone, in one
language.

The main window: the key type's new value as Down and Up change it with its
list closed, and the item chosen as the list opens; the one default button, the one Enter presses outside a button,
named by Orca's status bar command after the focus has been on About. The
host key dialog, on stand-ins for ssh and ssh-keygen: the verdict as it
comes; whether the fingerprint typed into the field names the offered key;
the offered key read again by Shift+Tab, by flat review and by Where Am I;
after Trust This Key, the new verdict with no word of the keys known before.
Back in the main window, disabled while a terminal stays open: Where Am I
and flat review name what it waits for, and its end is said.

Each step's words are those Orca logged between the step's keys and the
moment its log has been quiet for a while. Texts of the program are looked
up in the language's translation file, so the test checks every language.

Usage: heard.py KESTRUNE_BINARY STANDIN_DIR HOSTKEY_STANDIN_DIR LOCALE TRANSLATIONS_DIR
(in the source folder, under tests/lib/with-xvfb.sh and tests/lib/with-atspi.sh).
LOCALE is C.UTF-8 or de_DE.UTF-8, say. Exits 77 (skipped) without Orca
(package orca) or pyatspi (package python3-pyatspi).
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree

ORCA = "/usr/bin/orca"


def run_orca(log, preferences):
    """Runs Orca in this process, as /usr/bin/orca does, with three changes:
    speech goes to no synthesizer, only to the debug log; the log is written
    a line at a time, so that the test reads it as it grows; and this Orca
    is not named "orca" and looks for no other, so that it neither stops nor
    is stopped by another Orca of the user (orca --replace kills them all),
    the user's own or a second run's."""
    from orca import debug
    debug.debugLevel = debug.LEVEL_ALL
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(log, "w", buffering=1)
    from orca import settings
    settings.speechServerFactory = "none"
    settings.speechFactoryModules = []
    from orca import orca
    manager = orca.getSettingsManager()
    manager.activate(preferences, {})
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


class Translation:
    """The program's texts in one language, by their English source."""

    def __init__(self, folder, locale):
        self.texts = {}
        language = locale.split("_")[0].split(".")[0]
        path = os.path.join(folder, "kestrune_%s.ts" % language)
        if language in ("C", "en") or not os.path.exists(path):
            return
        for message in ElementTree.parse(path).getroot().iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            if source and translation is not None and translation.text:
                self.texts.setdefault(source, translation.text)

    def __call__(self, source):
        return self.texts.get(source, source)

    def mnemonic(self, source):
        """The letter that Alt takes for a text with a mnemonic."""
        text = self(source)
        return text[text.index("&") + 1].lower()

    def shown(self, source):
        """A text as it shows, without its mnemonic's ampersand."""
        return self(source).replace("&", "")


class Orca:
    def __init__(self, log):
        self.log = log
        self.read = 0

    def _text(self):
        with open(self.log, "rb") as file:
            file.seek(self.read)
            data = file.read()
        self.read += len(data)
        return data.decode("utf-8", "replace")

    def wait_until_on(self, seconds=60):
        deadline = time.monotonic() + seconds
        seen = ""
        while time.monotonic() < deadline:
            if os.path.exists(self.log):
                seen += self._text()
                # Its first words, "Screen reader on" in its language.
                if "SPEECH OUTPUT: '" in seen:
                    return
            time.sleep(0.2)
        raise AssertionError("Orca did not start within %d s" % seconds)

    def heard(self, quiet=2.0, limit=30):
        """What Orca spoke from the last call on, once its log has stayed
        unchanged for quiet seconds: each utterance, its lines joined."""
        deadline = time.monotonic() + limit
        size, since = -1, time.monotonic()
        while time.monotonic() < deadline:
            now = os.path.getsize(self.log)
            if now != size:
                size, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                break
            time.sleep(0.1)
        text = self._text()
        spoken = re.findall(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?\[?\{'established", text, re.S)
        # A continued line of the log starts with the indentation of its fields.
        return [re.sub(r"\n {18}", "\n", words) for words in spoken]


def window(name, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name], capture_output=True,
                               text=True).stdout.split()
        if found:
            return found[0]
        time.sleep(0.2)
    raise AssertionError("no window named %r" % name)


def focus(window_id):
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True)


def keys(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "15", "--", text], check=True)


class Steps:
    def __init__(self, orca):
        self.orca = orca
        self.failures = []

    def after(self, what, *actions, quiet=2.0):
        for action in actions:
            action()
        spoken = self.orca.heard(quiet)
        print("%s: heard %r" % (what, spoken), flush=True)
        return spoken

    def check(self, what, condition, spoken):
        if not condition:
            self.failures.append("%s; heard %r" % (what, spoken))
            print("FAILED: " + what, flush=True)


def said(spoken, text):
    return any(text in words for words in spoken)


def drive(binary, locale, tr, home, orca):
    steps = Steps(orca)
    environment = dict(os.environ, HOME=home, QT_QPA_PLATFORM="xcb", LANG=locale, LC_ALL=locale)
    environment.pop("LANGUAGE", None)
    hold = os.path.join(home, "release")
    environment["RECORDER_HOLD_UNTIL"] = hold
    program = subprocess.Popen([binary], env=environment)
    try:
        main = window("^Kestrune$")
        focus(main)
        steps.after("the window opens", quiet=3.0)

        # The key type, its list closed: each new value is spoken.
        key_type = "alt+" + tr.mnemonic("Key t&ype:")
        steps.after("Alt to the key type", lambda: keys(key_type))
        chosen = tr("%1 is chosen: Generate Key makes a key pair of this type.")
        spoken = steps.after("Down on the key type", lambda: keys("Down"))
        steps.check("Down on the key type says Ed25519 is chosen", said(spoken, chosen.replace("%1", "Ed25519")),
                    spoken)
        spoken = steps.after("Up on the key type", lambda: keys("Up"))
        steps.check("Up on the key type says RSA 4096 is chosen",
                    said(spoken, chosen.replace("%1", tr("RSA 4096"))), spoken)


        # The list opened: it names the item chosen. (Opened once, it must
        # not be where a screen reader finds the focus later.)
        spoken = steps.after("Alt+Down opens the key type's list", lambda: keys("alt+Down"))
        steps.check("the opened list names the item chosen", said(spoken, tr("RSA 4096")), spoken)
        steps.after("Escape closes the list", lambda: keys("Escape"))

        # The default button, after the focus was on About.
        user = "alt+" + tr.mnemonic("&User:")
        steps.after("to About and on to the status line", lambda: keys(user, "shift+Tab", "shift+Tab"))
        spoken = steps.after("Orca's status bar command", lambda: keys("Insert+KP_Enter", "Insert+KP_Enter"))
        steps.check("the default button named is Connect",
                    said(spoken, tr.shown("&Connect")) and not said(spoken, tr.shown("&About")), spoken)

        # The host key dialog.
        host = "alt+" + tr.mnemonic("&Host:")
        # Each field in a step of its own: Qt holds keys back while Orca
        # looks at them, and a mnemonic could overtake the letters before it.
        steps.after("the user", lambda: keys(user), lambda: type_text("alice"))
        steps.after("the host", lambda: keys(host), lambda: type_text("gateway"))
        first_use = tr("No key of this host is known yet: check the offered fingerprint another way, then paste it "
                       "below to trust it.")
        spoken = steps.after("Verify Host Key", lambda: keys("alt+" + tr.mnemonic("Ve&rify Host Key")))
        steps.check("the verdict is said as it comes", said(spoken, first_use), spoken)
        # The one window whose title goes on after "Kestrune: " (xdotool's
        # patterns take no letters outside ASCII in every locale).
        dialog = window("^Kestrune: ")
        focus(dialog)
        steps.after("the dialog has the focus")
        fingerprint = subprocess.run(["ssh-keygen", "-lf", os.path.join(home, "hostkey.pub")], capture_output=True,
                                     text=True, check=True).stdout.split()[1]
        spoken = steps.after("type the fingerprint", lambda: type_text(fingerprint))
        steps.check("the match is said", said(spoken, tr("This names the key that the host offers.")), spoken)
        spoken = steps.after("Shift+Tab to the verdict", lambda: keys("shift+Tab"))
        steps.check("Shift+Tab reaches the verdict", said(spoken, first_use), spoken)
        spoken = steps.after("Shift+Tab to the offered key", lambda: keys("shift+Tab"))
        steps.check("Shift+Tab reaches the offered key", said(spoken, fingerprint), spoken)
        spoken = steps.after("Where Am I", lambda: keys("KP_Enter"))
        steps.check("Where Am I reads the offered key", said(spoken, fingerprint), spoken)
        spoken = steps.after("flat review's current line", lambda: keys("KP_Up"))
        steps.check("flat review reads the offered key", said(spoken, fingerprint), spoken)
        known_before = tr("No key is known for %1.").replace("%1", "gateway")
        trusted = tr("The host offers the key that you trust.")
        spoken = steps.after("Trust This Key", lambda: keys("alt+" + tr.mnemonic("&Trust This Key")), quiet=3.0)
        steps.check("after Trust, the new verdict is said",
                    said(spoken, trusted), spoken)
        steps.check("after Trust, nothing of the keys known before is said",
                    not said(spoken[:next((i for i, w in enumerate(spoken) if trusted in w), len(spoken))],
                             known_before), spoken)

        # The main window, disabled while a terminal stays open, left for
        # another window (the host key dialog here) and come back to.
        focus(main)
        steps.after("back in the main window")
        waiting = tr("Waiting for the terminal window \"%1\" to close.").replace("%1", "SSH: Connections Menu")
        spoken = steps.after("Connections Menu", lambda: keys("alt+" + tr.mnemonic("Connections &Menu")))
        steps.check("the wait is said", said(spoken, waiting), spoken)
        spoken = steps.after("away and back", lambda: focus(dialog), lambda: time.sleep(1), lambda: focus(main))
        steps.check("coming back says the wait again", said(spoken, waiting), spoken)
        spoken = steps.after("Where Am I in the disabled window", lambda: keys("KP_Enter"))
        steps.check("Where Am I names what the window waits for", said(spoken, waiting), spoken)
        # Flat review from the window's last line up, a line at a time.
        spoken = steps.after("flat review, up from the last line", lambda: keys("Insert+KP_Page_Up"),
                             *[lambda: keys("KP_Home")] * 4)
        steps.check("flat review reaches the waiting line", said(spoken, waiting), spoken)
        with open(hold, "w"):
            pass
        spoken = steps.after("the terminal closes", quiet=3.0)
        steps.check("the end of the wait is said", said(spoken, tr("Every window that Kestrune opened is closed now.")),
                    spoken)
    finally:
        program.terminate()
        program.wait()
    return steps.failures


def main(argv):
    if len(argv) == 4 and argv[1] == "--orca":
        return run_orca(argv[2], argv[3])
    if not os.path.exists(ORCA):
        print("SKIP: needs Orca (package orca)")
        return 77
    try:
        import pyatspi  # noqa: F401  Orca needs it too
    except ImportError:
        print("SKIP: needs pyatspi (package python3-pyatspi)")
        return 77
    binary, standins, hostkey_standins, locale, translations = argv[1:6]
    work = tempfile.mkdtemp(prefix="kestrune-heard.")
    home = os.path.join(work, "home")
    os.makedirs(os.path.join(home, ".ssh", "config.d"), mode=0o700)
    subprocess.run(["ssh-keygen", "-q", "-t", "ed25519", "-N", "", "-C", "", "-f", os.path.join(home, "hostkey")],
                   check=True)
    with open(os.path.join(home, "hostkey.pub")) as public, open(os.path.join(home, "offers"), "w") as offers:
        offers.write(" ".join(public.read().split()[:2]) + "\n")
    os.environ["HOSTKEY_OFFERS"] = os.path.join(home, "offers")
    os.environ["RECORDER_DIR"] = os.path.join(work, "records")
    os.makedirs(os.environ["RECORDER_DIR"])
    os.environ["PATH"] = hostkey_standins + ":" + standins + ":" + os.environ["PATH"]
    log = os.path.join(work, "orca.log")
    preferences = os.path.join(work, "orca")
    os.makedirs(preferences)
    orca_environment = dict(os.environ, LANG=locale, LC_ALL=locale, HOME=os.path.join(work, "orca-home"))
    orca = subprocess.Popen(["/usr/bin/python3", os.path.abspath(__file__), "--orca", log, preferences],
                            env=orca_environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    failures = []
    try:
        listener = Orca(log)
        listener.wait_until_on()
        failures = drive(binary, locale, Translation(translations, locale), home, listener)
    except AssertionError as error:
        failures.append(str(error))
    finally:
        orca.send_signal(2)
        try:
            orca.wait(20)
        except subprocess.TimeoutExpired:
            orca.kill()
            orca.wait()
        shutil.rmtree(work, ignore_errors=True)
    for failure in failures:
        print("FAILED: %s" % failure)
    print("heard.py (%s): %s" % (locale, "FAILED" if failures else "passed"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
