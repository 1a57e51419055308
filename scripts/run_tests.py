"""Runs the built tests: each in a process of its own, on several seats at once.

Usage: run_tests.py FOLDER FILTER (either may be empty)
"""

import collections
import os
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

import sources
from seats import BUILD, CLEAN_EXITS, ROOT, WINE, Seat, exit_on_signals

TIME_LIMIT_SECONDS = 240
TESTS_PER_SEAT = 6  # fewer are not worth starting another Wine for
PICTURES = BUILD / "pictures"
DIRECT2D_SETTINGS = {
    "WINE_D3D_CONFIG": "csmt=0",  # what Direct2D draws is on the screen when its call returns
    # With buffer storage, Wine reserves large pools for every window, and clearing them is half of a test.
    "MESA_EXTENSION_OVERRIDE": "-GL_ARB_buffer_storage",
}

Test = collections.namedtuple("Test", "folder name")


def run_program(seat, folder, option):
    """Returns the exit status, or None if the time ran out, and the output."""
    env = seat.env | {
        "WINEDEBUG": "-all,warn+heap",  # poisons freed memory
        "LP_NUM_THREADS": "0",  # the seats already fill the cores
        "NIMBREL_TEST_BUILD": "Z:" + str(BUILD),
    } | (DIRECT2D_SETTINGS if folder == "uikit" else {})
    # A file, not a pipe: processes that Wine starts on the side would keep a pipe open.
    with tempfile.TemporaryFile() as output:
        try:
            status = subprocess.run([WINE, BUILD / "checked" / f"{folder}_tests.exe", option], env=env,
                                    cwd=seat.prefix / "drive_c", stdin=subprocess.DEVNULL, stdout=output,
                                    stderr=output, timeout=TIME_LIMIT_SECONDS).returncode
        except subprocess.TimeoutExpired:
            status = None
            seat.stop_programs()
            seat.boot()
        output.seek(0)
        return status, output.read().decode(errors="replace").replace("\r", "")


def list_tests(seat, folder):
    status, output = run_program(seat, folder, "--gtest_list_tests")
    if status not in CLEAN_EXITS:
        sys.exit(f"run: the tests of {folder} did not start (status {status})\n{output}")
    for line in output.splitlines():
        name = line.partition("#")[0].strip()
        if name.endswith("."):
            suite = name
        elif line.startswith("  "):
            yield Test(folder, suite + name)


def report(name, fault, seconds):
    """Prints one result in one piece, since several seats report at once; returns whether it passed."""
    details = "".join(f"    {line}\n" for line in fault.splitlines())
    print(f"{'FAILED' if fault else 'ok':6} {name} ({seconds:.1f} s)\n{details}", end="", flush=True)
    return not fault


def run_test(seat, test):
    seat.reset_user_folders()
    start = time.monotonic()
    status, output = run_program(seat, test.folder, f"--gtest_filter={test.name}")
    fault = ""
    if status is None:
        fault = f"{output}\nended after {TIME_LIMIT_SECONDS} s"
    elif status not in CLEAN_EXITS or "[  PASSED  ] 1 test." not in output:
        fault = f"{output}\nexit status {status}"
    return report(f"{test.folder}: {test.name}", fault, time.monotonic() - start)


def work_through(queue, seat):
    results = []
    while True:
        try:
            test = queue.popleft()
        except IndexError:
            return results
        results.append(run_test(seat, test))


def work_on_new_seat(queue):
    with Seat() as seat:
        seat.boot()
        return work_through(queue, seat)


def run_tests(folders, name_filter):
    with Seat() as seat, ThreadPoolExecutor(os.cpu_count()) as pool:
        seat.boot()
        queue = collections.deque(test for folder in folders for test in list_tests(seat, folder)
                                  if name_filter in test.name)
        if not queue:
            sys.exit(f"run: no test's name contains '{name_filter}'")
        seats = min(len(os.sched_getaffinity(0)), len(queue) // TESTS_PER_SEAT)
        others = [pool.submit(work_on_new_seat, queue) for _ in range(seats - 1)]
        try:
            return work_through(queue, seat) + [result for other in others for result in other.result()]
        finally:
            queue.clear()  # on an interrupt, lets the other seats finish


def check_sources(name, find_faults):
    start = time.monotonic()
    return report(f"sources: {name}", "\n".join(find_faults()), time.monotonic() - start)


def main(folder, name_filter):
    folders = [folder] if folder else sorted(path.parent.name for path in ROOT.glob("tests/*/CMakeLists.txt"))
    PICTURES.mkdir(exist_ok=True)
    results = run_tests(folders, name_filter)
    if not name_filter:
        results.append(check_sources("formatting", sources.formatting_faults))
        results.append(check_sources("layering", sources.layering_faults))
    print(f"{results.count(True)} passed, {results.count(False)} failed")
    return 0 if all(results) else 1


if __name__ == "__main__":
    exit_on_signals()
    sys.exit(main(*sys.argv[1:]))
