#!/usr/bin/env python3
"""Checks that a name resolves to one thing: tools/check-unique-names.py [build folder, default build/test].

- No two public headers (under an include/ folder) share a file name: every module folder is on the include
  path, so a bare include of a shared name could resolve to either.
- No two interfaces share a name (KORDeclareInterface in the headers).
- No two interfaces share an identifier: the identifiers written in the sources and those the interface
  generator wrote into the build folder (configure and build it first to check those too).
Prints each clash and exits 1 when there is one."""
import collections
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
SKIPPED = {".git", "build"}
IID = re.compile(r"\bconst\s+IID\s+IID_(\w+)\s*=\s*\{([^;]*)\}\s*;")
DECLARED = re.compile(r"\bKORDeclareInterface\s*\(\s*(\w+)\s*\)")
# Names of one interface on purpose: the base unknown is the OLE unknown.
ALIASES = [{"IUnknown", "KORBaseUnknown"}]


def files(top, suffixes):
    for folder, subfolders, names in os.walk(top):
        subfolders[:] = [s for s in subfolders if s not in SKIPPED and not s.startswith("build")]
        for name in names:
            if name.endswith(suffixes):
                yield os.path.join(folder, name)


def read(path):
    with open(path, encoding="utf-8", errors="replace") as source:
        return source.read()


def public_header_clashes():
    by_name = collections.defaultdict(list)
    for path in files(ROOT, (".h", ".hpp")):
        relative = os.path.relpath(path, ROOT)
        if f"{os.sep}include{os.sep}" in f"{os.sep}{relative}":
            by_name[os.path.basename(path)].append(relative)
    return [f"public header {name} in {', '.join(sorted(paths))}" for name, paths in sorted(by_name.items())
            if len(paths) > 1]


def interface_name_clashes():
    by_name = collections.defaultdict(list)
    for path in files(ROOT, (".h", ".hpp")):
        for name in DECLARED.findall(read(path)):
            by_name[name].append(os.path.relpath(path, ROOT))
    return [f"interface {name} declared in {', '.join(sorted(paths))}" for name, paths in sorted(by_name.items())
            if len(paths) > 1]


def identifier_value(text):
    numbers = re.findall(r"0[xX][0-9a-fA-F]+|\d+", text)
    return tuple(int(n, 0) for n in numbers)


def identifier_clashes(build):
    sources = list(files(ROOT, (".cpp",)))
    generated = os.path.join(build, "generated")
    if os.path.isdir(generated):
        sources += list(files(generated, (".cpp",)))
    values_of_name = collections.defaultdict(set)
    names_of_value = collections.defaultdict(set)
    for path in sources:
        for name, value in IID.findall(read(path)):
            values_of_name[name].add(identifier_value(value))
            names_of_value[identifier_value(value)].add(name)
    clashes = [f"identifier IID_{name} defined with {len(values)} values" for name, values in
               sorted(values_of_name.items()) if len(values) > 1]
    clashes += [f"one identifier for the interfaces {', '.join(sorted(names))}" for names in names_of_value.values()
                if len(names) > 1 and names not in ALIASES]
    return clashes


def main():
    build = os.path.join(ROOT, sys.argv[1] if len(sys.argv) > 1 else "build/test")
    clashes = public_header_clashes() + interface_name_clashes() + identifier_clashes(build)
    for clash in clashes:
        print(f"check-unique-names: {clash}", file=sys.stderr)
    return 1 if clashes else 0


if __name__ == "__main__":
    sys.exit(main())
