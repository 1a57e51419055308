"""Rules for the C++ sources: formatting and layering. Run directly, it formats them."""

import re
import subprocess
from concurrent.futures import ThreadPoolExecutor

from seats import ROOT

PRODUCT = ["hostapi", "framework", "flare", "render", "plugin/common", "editor", "plugin"]

# Folder -> the folders whose headers it may include.
LAYERS = {folder: PRODUCT[:rank + 1] for rank, folder in enumerate(PRODUCT)} | {
    "uikit": ["framework/system", "uikit"],
    "host": ["hostapi", "host"],
}


def sources(folders):
    return sorted({path.relative_to(ROOT) for folder in folders for path in (ROOT / folder).rglob("*")
                   if path.suffix in (".h", ".cpp")})


def clang_format(*options):
    """Runs the formatter on every source; returns those it objects to."""
    def objects_to(path):
        return subprocess.run(["clang-format-19", *options, path], cwd=ROOT, capture_output=True).returncode != 0

    paths = sources([*LAYERS, "tests", "bench"])
    with ThreadPoolExecutor() as pool:
        return [path for path, bad in zip(paths, pool.map(objects_to, paths)) if bad]


def formatting_faults():
    return [f"{path}: not formatted; ./run format mends it" for path in clang_format("--dry-run", "--Werror")]


def layering_faults():
    def layer_of(path):
        return max((folder for folder in LAYERS if path.startswith(folder + "/")), key=len, default=None)

    def allowed(source, header):
        return any(folder == layer_of(header) or folder not in LAYERS and header.startswith(folder + "/")
                   for folder in LAYERS[layer_of(source)])

    return [f"{path}: includes {header} against the layers" for path in sources(LAYERS)
            for header in re.findall(r'^#include "(.+)"', (ROOT / path).read_text("utf-8"), re.MULTILINE)
            if not allowed(str(path), header)]


if __name__ == "__main__":
    clang_format("-i")
