"""Seats: private places to run Windows programs.

A seat is a Wine prefix under build/ and, unless the caller's display is wanted, a virtual display of
its own. One process holds a seat at a time, so programs that run side by side share no registry,
Documents folder, clipboard, pointer or keyboard focus. Seats are cheap: they borrow the large
read-only folders of one template prefix.
"""

import contextlib
import ctypes
import fcntl
import itertools
import os
import shutil
import signal
import struct
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BUILD = ROOT / "build"
HOME = BUILD / "wine" / "home"
TEMPLATE = BUILD / "wine" / "template"
WINE = "/usr/lib/wine/wine64"
WINESERVER = "/usr/lib/wine/wineserver64"

# Wine kills a process that has ended but is slow to go, as happens on a busy machine.
CLEAN_EXITS = (0, -signal.SIGKILL)

# Wine ships none of the fonts we ask for, and GDI+ and DirectWrite then draw no text at all.
FONT_REPLACEMENTS = {"Verdana": "DejaVu Sans", "Tahoma": "DejaVu Sans", "Arial": "Liberation Sans"}

# A virtual display has no window manager. Unless told so, Wine draws no captions there and waits two
# seconds for a manager to answer whenever a window is hidden.
NO_WINDOW_MANAGER = '\n[Software\\\\Wine\\\\X11 Driver]\n"Managed"="N"\n'


def environment(prefix):
    """What Wine runs with: nothing in it leads to the user's home folder or display."""
    kept = {name: value for name, value in os.environ.items()
            if not name.startswith(("XDG_", "WINE")) and name not in ("DISPLAY", "WAYLAND_DISPLAY")}
    return kept | {
        "HOME": str(HOME),
        "XDG_CACHE_HOME": str(HOME / ".cache"),  # Mesa's shader cache heeds this, but not HOME
        "LC_ALL": "C.UTF-8",  # how Wine reads file names and arguments
        "WINEPREFIX": str(prefix),
        "WINEDEBUG": "-all",
        # No installers, no menu entries, and no debugger window to hang in after a crash.
        "WINEDLLOVERRIDES": "mscoree,mshtml=;winemenubuilder.exe=d;winedbg.exe=d",
    }


def call(command, env, check=True):
    status = subprocess.run(command, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL).returncode
    if check and status not in CLEAN_EXITS:
        sys.exit(f"run: '{' '.join(command)}' failed with status {status} in {env['WINEPREFIX']}")


def keep_addresses_fixed():
    """Debian's Wine has no preloader, so once in some thousand starts the kernel puts a program's heap
    where Windows needs a fixed page, and the program ends at once. Child processes inherit this."""
    addr_no_randomize = 0x0040000
    ctypes.CDLL(None).personality(addr_no_randomize)


def exit_on_signals():
    """Makes an interrupt or a kill leave the `with` blocks, so that no seat's programs stay behind."""
    for number in (signal.SIGHUP, signal.SIGINT, signal.SIGTERM):
        if signal.getsignal(number) != signal.SIG_IGN:
            signal.signal(number, lambda caught, _: sys.exit(128 + caught))


def make_template():
    """Creates the template prefix, unless there is one made by this Wine and this script."""
    HOME.mkdir(parents=True, exist_ok=True)
    stamp = TEMPLATE / "ready"
    version = f"{os.stat(WINE).st_mtime} {FONT_REPLACEMENTS}"
    with open(TEMPLATE.with_suffix(".lock"), "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if stamp.exists() and stamp.read_text() == version:
            return
        print("run: creating a private Wine prefix", file=sys.stderr, flush=True)
        shutil.rmtree(TEMPLATE, ignore_errors=True)
        env = environment(TEMPLATE)
        call([WINE, "wineboot", "--init"], env)
        for font, replacement in FONT_REPLACEMENTS.items():
            call([WINE, "reg", "add", r"HKCU\Software\Wine\Fonts\Replacements", "/v", font, "/d", replacement], env)
        call([WINESERVER, "--wait"], env)
        for folder, _, _ in os.walk(TEMPLATE / "drive_c" / "users"):
            for link in filter(Path.is_symlink, Path(folder).iterdir()):
                link.unlink()
                link.mkdir()
        stamp.write_text(version)


class Seat:
    """Use in a `with` block, at whose end every process of the seat is ended."""

    def __init__(self, callers_display=False):
        self.callers_display = callers_display
        self.cleanup = contextlib.ExitStack()

    def __enter__(self):
        keep_addresses_fixed()
        make_template()
        with self.cleanup:
            self.prefix = self._claim()
            self.env = environment(self.prefix)
            self._furnish()
            self.env |= self._borrow_display() if self.callers_display else self._start_display()
            self.cleanup.callback(self._vacate)
            self.cleanup = self.cleanup.pop_all()
        return self

    def __exit__(self, *_):
        self.cleanup.close()

    def boot(self):
        """Starts Wine's own processes and keeps them between programs."""
        call([WINESERVER, "--persistent=30"], self.env)
        call([WINE, "cmd", "/c", "exit"], self.env)

    def stop_programs(self):
        call([WINESERVER, "--kill"], self.env, check=False)
        call([WINESERVER, "--wait"], self.env, check=False)

    def reset_user_folders(self):
        """Empties Documents, the temporary folder and the rest."""
        users = self.prefix / "drive_c" / "users"
        shutil.rmtree(users, ignore_errors=True)
        shutil.copytree(TEMPLATE / "drive_c" / "users", users, dirs_exist_ok=True)

    def keep_documents_in(self, folder):
        """Makes `folder` the user's Documents, so that what is written there outlasts the seat."""
        for documents in list(self.prefix.glob("drive_c/users/*/Documents")):
            shutil.rmtree(documents)
            documents.symlink_to(folder)

    def _claim(self):
        for number in itertools.count():
            prefix = TEMPLATE.with_name(f"seat-{number}")
            lock = open(prefix.with_suffix(".lock"), "w")
            try:
                fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
            except BlockingIOError:
                lock.close()
                continue
            self.lock = self.cleanup.enter_context(lock)
            return prefix

    def _vacate(self):
        """Wine takes most of a second to stop. Nobody waits for that, but the seat stays claimed meanwhile."""
        subprocess.Popen([WINESERVER, "--kill"], env=self.env, pass_fds=[self.lock.fileno()], start_new_session=True,
                         stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def _furnish(self):
        if self.prefix.exists():
            self.stop_programs()  # those of a run that was killed
            shutil.rmtree(self.prefix)
        shutil.copytree(TEMPLATE, self.prefix, symlinks=True, ignore=shutil.ignore_patterns("drive_c"))
        self.reset_user_folders()
        for folder in (TEMPLATE / "drive_c").iterdir():
            if folder.name != "users":
                (self.prefix / "drive_c" / folder.name).symlink_to(folder)

    def _borrow_display(self):
        authority = os.environ.get("XAUTHORITY", str(Path.home() / ".Xauthority"))
        return {"DISPLAY": os.environ["DISPLAY"], "XAUTHORITY": authority}

    def _start_display(self):
        with open(self.prefix / "user.reg", "a") as registry:
            registry.write(NO_WINDOW_MANAGER)
        authority = self.prefix / "Xauthority"
        authority.touch(mode=0o600)
        any_host = struct.pack(">H", 0xFFFF)
        fields = (b"", b"", b"MIT-MAGIC-COOKIE-1", os.urandom(16))
        authority.write_bytes(any_host + b"".join(struct.pack(">H", len(field)) + field for field in fields))
        # setpriv ends the server with this process, even one that is killed outright.
        server = subprocess.Popen(
            ["setpriv", "--pdeathsig", "TERM", "Xvfb", "-displayfd", "1", "-auth", authority, "-nolisten", "tcp",
             "-noreset", "-screen", "0", "1920x1200x24"],
            env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.cleanup.enter_context(server)
        self.cleanup.callback(server.terminate)
        number = server.stdout.readline().strip()
        if not number:
            sys.exit("run: the virtual display did not start")
        return {"DISPLAY": f":{number}", "XAUTHORITY": str(authority)}
