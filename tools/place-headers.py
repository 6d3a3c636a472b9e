#!/usr/bin/env python3
"""Places the exported headers of a framework in the module folders of its include/:
tools/place-headers.py [--dry-run] <framework folder>... (e.g. GeometricOperators, Platform/Mathematics).

A header lying flat in <framework>/include/ goes to include/<Module>/, <Module> being a folder of
<framework>/src/, found by the first of these rules that decides:
  1. the module holding the source of the same base name (KORFoo.h -> src/<Module>/KORFoo.cpp);
  2. an interface (KORDeclareInterface(KORFoo)): the module of the source that implements it
     (KORFooTOV.cpp, or one that instantiates TIEKORFoo); an interface nothing implements goes where
     most of its derived interfaces went, else where its base interface went, else to Interfaces;
  3. the module whose sources define most members (KORFoo::) of the classes the header declares;
  4. the module whose sources and placed headers include it most (its main user);
  5. the module of the exported headers it includes or that include it, most of them (its concept);
  6. the module whose tests include it most;
  7. the module of the placed header whose name is the longest part of its name
     (KORListPtrKORCrvParam.h goes with KORCrvParam.h).
A header no rule places is reported and moved by hand.
Interfaces are placed under the names of the modules of the framework that implements them, so that a
family of interfaces sits together. Ties go to the module first by name. Headers already in a module
folder stay and count as placed. Run by hand (git mv); never part of a build.
"""
import argparse
import collections
import os
import re
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
FRAMEWORKS = ["Platform/SystemBase", "Platform/Mathematics", "Platform/AdvancedMathematics",
              "PlatformUpper/TopologicalObjects", "GeometricObjects", "GeometricObjectsTOV", "GeometricOperators"]
ROOT_INTERFACE_FOLDER = "Interfaces"

_texts = {}


def text(path):
    if path not in _texts:
        with open(path, encoding="utf-8", errors="replace") as source:
            _texts[path] = re.sub(r"//[^\n]*", " ", source.read())
    return _texts[path]


def files_under(folder, suffixes=(".cpp", ".h")):
    for directory, _, names in os.walk(folder):
        for name in sorted(names):
            if name.endswith(suffixes):
                yield os.path.join(directory, name)


def modules(framework, part):
    """Module name -> its source files, for <framework>/<part>/<Module>/."""
    base = os.path.join(ROOT, framework, part)
    if not os.path.isdir(base):
        return {}
    return {m: list(files_under(os.path.join(base, m))) for m in sorted(os.listdir(base))
            if os.path.isdir(os.path.join(base, m))}


def best(counter):
    counter = {m: n for m, n in counter.items() if n}
    if not counter:
        return None
    return min(counter, key=lambda m: (-counter[m], m))


def includes(path, base):
    return '"%s.h"' % base in text(path)


class Framework:
    def __init__(self, name):
        self.name = name
        self.include = os.path.join(ROOT, name, "include")
        self.sources = modules(name, "src")
        self.tests = modules(name, "tests")
        self.placed = {}
        self.flat = []
        for header in files_under(self.include, (".h",)):
            base = os.path.basename(header)[:-2]
            folder = os.path.relpath(os.path.dirname(header), self.include)
            if folder == ".":
                self.flat.append(base)
            else:
                self.placed[base] = folder

    def header_path(self, base):
        folder = self.placed.get(base)
        if folder is None or base in self.flat:
            return os.path.join(self.include, base + ".h")
        return os.path.join(self.include, folder, base + ".h")


def same_name_source(framework, base):
    found = [m for m, files in framework.sources.items()
             if any(os.path.basename(f) == base + ".cpp" for f in files)]
    return found[0] if len(found) == 1 else None


def interface_names(path):
    declared = re.findall(r"\bKORDeclareInterface\s*\(\s*(\w+)\s*\)", text(path))
    return [n for n in declared if re.search(r"\bclass\s+%s\b" % n, text(path))]


def interface_base(path, name):
    match = re.search(r"\bclass\s+%s\s*:\s*public\s+(\w+)" % name, text(path))
    return match.group(1) if match else None


def implementing_module(interface, all_sources):
    """The module of the source implementing an interface, over every framework."""
    for framework_sources in all_sources:
        for module, files in framework_sources.items():
            if any(os.path.basename(f) == interface + "TOV.cpp" for f in files):
                return module
    counter = collections.Counter()
    pattern = re.compile(r"\bTIE%s\s*<" % interface)
    for framework_sources in all_sources:
        for module, files in framework_sources.items():
            counter[module] += sum(1 for f in files if f.endswith(".cpp") and pattern.search(text(f)))
    return best(counter)


def member_definitions(framework, path):
    classes = set(re.findall(r"\b(?:class|struct)\s+(?:\w+\s+)?(\w+)\s*(?:final\s*)?[:{]", text(path)))
    if not classes:
        return None
    pattern = re.compile(r"\b(?:%s)::" % "|".join(sorted(map(re.escape, classes))))
    counter = collections.Counter()
    for module, files in framework.sources.items():
        counter[module] += sum(len(pattern.findall(text(f))) for f in files if f.endswith(".cpp"))
    return best(counter)


def main_user(framework, base, placement):
    counter = collections.Counter()
    for module, files in framework.sources.items():
        counter[module] += sum(1 for f in files if includes(f, base))
    for other, module in placement.items():
        if other != base and includes(framework.header_path(other), base):
            counter[module] += 1
    return best(counter)


def concept(framework, base, placement):
    own = text(framework.header_path(base))
    counter = collections.Counter()
    for other, module in placement.items():
        if other != base and ('"%s.h"' % other in own or includes(framework.header_path(other), base)):
            counter[module] += 1
    return best(counter)


def test_user(framework, base):
    counter = collections.Counter()
    for module, files in framework.tests.items():
        counter[module] += sum(1 for f in files if includes(f, base))
    return best(counter)


def named_after(base, placement):
    parts = [other for other in placement if other != base and other in base]
    if not parts:
        return None
    return placement[max(parts, key=lambda other: (len(other), other))]


def place(framework, all_sources):
    placement = dict(framework.placed)
    pending = list(framework.flat)
    interfaces = {}
    for base in pending:
        path = framework.header_path(base)
        names = interface_names(path)
        if names:
            interfaces[base] = [(n, interface_base(path, n)) for n in names]

    def settle(rule):
        changed = True
        while changed:
            changed = False
            for base in list(pending):
                module = rule(base)
                if module:
                    placement[base] = module
                    pending.remove(base)
                    changed = True

    settle(lambda b: same_name_source(framework, b))
    settle(lambda b: implementing_module(interfaces[b][0][0], all_sources) if b in interfaces else None)

    def family(b):
        if b not in interfaces:
            return None
        name, parent = interfaces[b][0]
        derived = collections.Counter(placement.get(other) for other, decl in interfaces.items()
                                      if any(p == name for _, p in decl))
        derived.pop(None, None)
        if derived:
            return best(derived)
        if parent in placement:
            return placement[parent]
        if parent not in interfaces:
            return ROOT_INTERFACE_FOLDER
        return None

    settle(family)
    settle(lambda b: member_definitions(framework, framework.header_path(b)))
    settle(lambda b: main_user(framework, b, placement))
    settle(lambda b: concept(framework, b, placement))
    settle(lambda b: test_user(framework, b))
    settle(lambda b: named_after(b, placement))
    return {b: placement[b] for b in framework.flat if b in placement}, pending


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dry-run", action="store_true", help="print the moves, make none")
    parser.add_argument("frameworks", nargs="+")
    arguments = parser.parse_args()
    all_sources = [Framework(f).sources for f in FRAMEWORKS]
    unplaced = 0
    for name in arguments.frameworks:
        framework = Framework(name.rstrip("/"))
        moves, pending = place(framework, all_sources)
        for base, module in sorted(moves.items(), key=lambda item: (item[1], item[0])):
            source = os.path.relpath(framework.header_path(base), ROOT)
            target = os.path.join(os.path.relpath(framework.include, ROOT), module, base + ".h")
            print("%s -> %s" % (source, target))
            if not arguments.dry_run:
                os.makedirs(os.path.join(ROOT, os.path.dirname(target)), exist_ok=True)
                subprocess.run(["git", "mv", source, target], cwd=ROOT, check=True)
        for base in pending:
            unplaced += 1
            print("%s: no rule places it; move it by hand" % os.path.relpath(framework.header_path(base), ROOT))
    return 1 if unplaced else 0


if __name__ == "__main__":
    sys.exit(main())
