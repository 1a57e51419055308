"""Runs the stand-in host's program in a seat.

Usage: run_host.py [--check] COMMAND [OPTIONS]. With --check it only looks at the options, so that a bad
one is refused before anything is built.
"""

import argparse
import math
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
from pathlib import Path

from seats import BUILD, WINE, Seat, call, exit_on_signals

PLUGIN_FAILED, BAD_OPTION = 1, 2
LARGEST_SIDE = 30000
LATEST_SECONDS = 86400  # the host's times are 32-bit


def fail(status, message):
    print(f"run: {message}", file=sys.stderr)
    sys.exit(status)


class Parser(argparse.ArgumentParser):
    def error(self, message):
        fail(BAD_OPTION, message.removeprefix("argument "))


def require(condition, complaint):
    if not condition:
        raise argparse.ArgumentTypeError(complaint)


def readable_file(text):
    require(os.path.isfile(text) and os.access(text, os.R_OK), f"cannot read the file '{text}'")
    return Path(text).resolve()


def writable_file(text):
    path = Path(text).absolute()
    require(os.path.isdir(path.parent) and not os.path.isdir(path)
            and os.access(path if os.path.exists(path) else path.parent, os.W_OK), f"cannot write the file '{text}'")
    return path


def output_file(text):
    require(Path(text).suffix.lower() in (".png", ".pfm"), f"'{text}' is neither a .png nor a .pfm file")
    return writable_file(text)


def data_folder(text):
    path = Path(text).absolute()
    nearest = next(filter(os.path.exists, [path, *path.parents]))
    require(text and nearest.is_dir(), f"'{text}' is not a folder")
    return path.resolve()


def size(text):
    match = re.fullmatch(r"([0-9]+)x([0-9]+)", text)
    require(match and all(1 <= int(side) <= LARGEST_SIDE for side in match.groups()),
            f"'{text}' is not WxH with sides from 1 to {LARGEST_SIDE}")
    return match.groups()


def seconds(text):
    value = float(text)
    require(math.isfinite(value) and abs(value) <= LATEST_SECONDS, f"'{text}' is not within {LATEST_SECONDS} seconds")
    return f"{value:.9f}"


def count(text):
    require(re.fullmatch(r"[0-9]{1,9}", text) and int(text) > 0, f"'{text}' is not a count from 1")
    return text


def setting(text):
    match = re.fullmatch(r"([0-9]{1,9})=(.+)", text)
    require(match, f"'{text}' is not ID=VALUE")
    name, value = match.groups()
    return f"{name}={readable_file(value) if value.lower().endswith('.png') else value}"


def parse(command, arguments):
    parser = Parser(prog=f"./run {command}", allow_abbrev=False)
    add = parser.add_argument
    add("--data", type=data_folder, default=BUILD / "data", metavar="DIR",
        help="the root of the plug-in's presets, textures and preferences; default: build/data")
    if command == "about":
        return parser.parse_args(arguments)
    if command == "edit":
        add("--save", type=writable_file, metavar="FILE.nbp", help="gets the stored flare when the editor has closed")
    default_out = "flare.png" if command == "render" else None
    add("--out", type=output_file, default=default_out, metavar="FILE",
        help=f".png (8-bit RGBA) or .pfm (float RGB); default: {default_out or 'render nothing after editing'}")
    add("--preset", type=readable_file, metavar="FILE", help="an .nbp file; default: the built-in flare")
    add("--size", type=size, default="1920x1080", metavar="WxH", help="default: 1920x1080")
    add("--depth", choices=["8", "16", "32"], default="8", help="bits a channel; default: 8")
    add("--time", type=seconds, default="0", metavar="SECONDS", help="default: 0")
    add("--input", type=readable_file, metavar="FILE.png",
        help="the layer under the effect, which also gives the size; default: opaque black")
    add("--set", type=setting, action="append", default=[], metavar="ID=VALUE",
        help="an effect parameter by its id: a number, x,y in pixels, r,g,b in 0..255, or a .png for a layer")
    add("--repeat", type=count, metavar="N", help="after one warm-up, render N times and print the median time")
    return parser.parse_args(arguments)


def host_arguments(options, out):
    pairs = [("out", out), ("preset", options.preset), ("input", options.input), ("width", options.size[0]),
             ("height", options.size[1]), ("depth", options.depth), ("time", options.time),
             ("repeat", options.repeat), *(("set", assignment) for assignment in options.set)]
    return [word for name, value in pairs if value is not None for word in (f"--{name}", str(value))]


def run_host(seat, data, arguments, program="host.exe"):
    """Returns the lines that the host printed; exits if it failed."""
    # The seat's registry is made anew for each run, so nobody else sees this value.
    call([WINE, "reg", "add", r"HKLM\SOFTWARE\Korvane", "/v", "NimbrelDataPath", "/f",
          "/d", "Z:" + str(data).replace("/", "\\")], seat.env)
    # A file, not a pipe, which Wine's own processes would keep open. From the root, Unix paths work as they are.
    with tempfile.TemporaryFile() as output:
        status = subprocess.run([WINE, BUILD / "release" / program, *arguments], env=seat.env, cwd="/",
                                stdin=subprocess.DEVNULL, stdout=output, stderr=subprocess.DEVNULL).returncode
        output.seek(0)
        lines = output.read().decode(errors="replace").splitlines()
    if lines and lines[-1].startswith("status="):
        reported = int(lines.pop().removeprefix("status="))
        status = reported if status == -signal.SIGKILL else status
    if status in (PLUGIN_FAILED, BAD_OPTION) and lines:
        fail(status, lines[-1])
    if status != 0:
        fail(PLUGIN_FAILED, f"the host crashed (status {status})")
    return lines


def deliver(draft, path):
    """The host writes into its seat, so that a failure leaves the caller's file as it was."""
    try:
        shutil.copyfile(draft, path)
    except OSError as error:
        fail(BAD_OPTION, f"cannot write the file '{path}': {error.strerror}")


def draft_frame(seat, options):
    return options.out and seat.prefix / f"frame{options.out.suffix.lower()}"


def deliver_frame(seat, options, lines):
    deliver(draft_frame(seat, options), options.out)
    summary, *figures = lines
    print(f"{summary} into {options.out}", *figures, sep="\n")


def render(options):
    with Seat() as seat:
        lines = run_host(seat, options.data, ["render", *host_arguments(options, draft_frame(seat, options))])
        deliver_frame(seat, options, lines)


def edit(options):
    try:
        options.data.mkdir(parents=True, exist_ok=True)
    except OSError as error:
        fail(BAD_OPTION, f"cannot make the folder '{options.data}': {error.strerror}")
    with Seat(callers_display=True) as seat:
        # The editor's first preferences go to Documents.
        seat.keep_documents_in(options.data)
        flare = seat.prefix / "flare.nbp"
        lines = run_host(seat, options.data,
                         ["edit", "--save", flare, *host_arguments(options, draft_frame(seat, options))])
        if options.save:
            deliver(flare, options.save)
            print(f"Saved the flare into {options.save}")
        if options.out:
            deliver_frame(seat, options, lines)


def about(options):
    with Seat(callers_display=True) as seat:
        run_host(seat, options.data, ["about"])


COMMANDS = {"render": render, "edit": edit, "about": about}


def main(arguments):
    check_only = arguments[0] == "--check"
    command, *rest = arguments[check_only:]
    options = parse(command, rest)
    if command != "render" and not os.environ.get("DISPLAY"):
        fail(BAD_OPTION, f"{command} opens windows and needs a display, but DISPLAY is not set")
    if not check_only:
        COMMANDS[command](options)


if __name__ == "__main__":
    exit_on_signals()
    main(sys.argv[1:])
