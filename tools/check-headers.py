#!/usr/bin/env python3
"""Compiles every header of the libraries on its own, so that a header that leans on what its includer
happened to include first is found: tools/check-headers.py [build folder, default build/dev].

The include paths and definitions are those of the compile commands of the build folder (configure it
first); a header is compiled with the flags of a source of its own library and its own folder added."""
import json
import os
import shlex
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
LIBRARIES = ["Platform/SystemBase", "Platform/Mathematics", "Platform/AdvancedMathematics",
             "PlatformUpper/TopologicalObjects", "GeometricObjects", "GeometricObjectsTOV", "GeometricOperators"]


def library_of(source):
    """The library folder of a source path relative to the root, or None."""
    return next((top for top in LIBRARIES if source.startswith(top + os.sep)), None)


def flags_by_library(build):
    """The include and definition flags of one library source per library folder."""
    commands = json.load(open(os.path.join(build, "compile_commands.json")))
    found = {}
    for entry in commands:
        source = os.path.relpath(entry["file"], ROOT)
        top = library_of(source)
        if top is None or f"{os.sep}tests{os.sep}" in source or top in found:
            continue
        args = shlex.split(entry["command"])
        found[top] = [a for a in args if a.startswith(("-I", "-D", "-std", "-isystem"))]
    return found


def headers(top):
    for folder, _, names in os.walk(os.path.join(ROOT, top)):
        if f"{os.sep}tests" in folder:
            continue
        for name in sorted(names):
            if name.endswith(".h"):
                yield os.path.join(folder, name)


def check(job):
    header, flags = job
    with tempfile.NamedTemporaryFile("w", suffix=".cpp") as unit:
        unit.write(f'#include "{os.path.basename(header)}"\n')
        unit.flush()
        result = subprocess.run(["c++", *flags, f"-I{os.path.dirname(header)}", "-fsyntax-only", unit.name],
                                capture_output=True, text=True)
    return header, result.returncode, result.stderr


def main():
    build = os.path.join(ROOT, sys.argv[1] if len(sys.argv) > 1 else "build/dev")
    flags = flags_by_library(build)
    jobs = [(header, flags[top]) for top in LIBRARIES if top in flags for header in headers(top)]
    failed = 0
    with ThreadPoolExecutor(4) as pool:
        for header, code, errors in pool.map(check, jobs):
            if code != 0:
                failed += 1
                print(f"{os.path.relpath(header, ROOT)} does not compile on its own:\n{errors}")
    print(f"{len(jobs)} headers, {failed} not self-contained")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
