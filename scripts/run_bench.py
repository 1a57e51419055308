"""Runs the benchmark in a seat. Usage: run_bench.py FILTER"""

import sys

from run_host import run_host
from seats import BUILD, Seat, exit_on_signals

# The peer: Mesa's software rasteriser, kept on the calling thread.
ONE_THREAD_LLVMPIPE = {"LIBGL_ALWAYS_SOFTWARE": "1", "GALLIUM_DRIVER": "llvmpipe", "LP_NUM_THREADS": "0"}


def main(name_filter):
    with Seat() as seat:
        print("run: measuring, which takes a minute or two; leave the machine idle", file=sys.stderr, flush=True)
        seat.env |= ONE_THREAD_LLVMPIPE
        data = seat.prefix / "data"
        arguments = [BUILD / "release" / "Nimbrel.aex", data / "Korvane" / "Nimbrel", name_filter]
        print(*run_host(seat, data, arguments, program="bench.exe"), sep="\n")


if __name__ == "__main__":
    exit_on_signals()
    main(sys.argv[1])
