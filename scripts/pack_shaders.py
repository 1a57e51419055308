"""Packs GLSL stages into rows of a C++ table: pack_shaders.py OUTPUT FILE...

A line `#include "name.glsl"` stands for that file, the first time a stage names it.
"""

import re
import sys
import zlib
from pathlib import Path


def expanded(path, seen):
    if path in seen:
        return ""
    seen.add(path)
    return re.sub(r'^#include "(.+)"$', lambda line: expanded(path.parent / line[1], seen),
                  path.read_text("utf-8"), flags=re.MULTILINE)


def row(path):
    # Some drivers refuse what others allow in a comment.
    text = re.sub(r"\s*//.*", "", expanded(path, set())).lstrip().encode("ascii")
    stream = "".join(f"\\x{byte:02x}" for byte in zlib.compress(text, 9))
    return f'{{"{path.name}", {len(text)}, "{stream}"sv}},\n'


if __name__ == "__main__":
    output, *files = map(Path, sys.argv[1:])
    output.write_text("".join(row(path) for path in files if path.suffix != ".glsl"))
