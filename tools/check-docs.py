#!/usr/bin/env python3
"""Checks that the guide and the framework documents cite what exists: tools/check-docs.py.

Every `KOR...` name in README.md and docs/*.md must appear in the code (a source, header, CMake or script file),
and every path written in backquotes (a word with a slash or a file suffix) must name a file or folder of the tree,
or, for a bare file name, a file somewhere in it. Prints each stale citation and exits 1 when there is one."""
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
CODE_SUFFIXES = (".h", ".hpp", ".cpp", ".cxx", ".txt", ".cmake", ".py", ".sh", ".msgcat", ".in", ".json")
FILE_SUFFIXES = (".h", ".cpp", ".sh", ".py", ".md", ".msgcat", ".txt", ".cmake", ".json")
NAME = re.compile(r"\bKOR[A-Za-z0-9_]+")
QUOTED = re.compile(r"`([^`\s]+)`")


def walk(top):
    for folder, subfolders, names in os.walk(top):
        subfolders[:] = [s for s in subfolders if s != ".git" and not s.startswith("build")]
        for name in names:
            yield folder, name


def documents():
    found = [os.path.join(ROOT, "README.md")]
    docs = os.path.join(ROOT, "docs")
    if os.path.isdir(docs):
        found += sorted(os.path.join(docs, n) for n in os.listdir(docs) if n.endswith(".md"))
    return found


def code_words_and_files():
    words = set()
    files = set()
    for folder, name in walk(ROOT):
        files.add(name)
        if name.endswith(CODE_SUFFIXES):
            with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as source:
                words.update(NAME.findall(source.read()))
        words.update(NAME.findall(name))
    return words, files


def looks_like_path(token):
    """A file name with a known suffix, a folder written with its trailing slash, or a path of the tree."""
    if token.startswith(("-", "http", "$", "...")) or any(c in token for c in "*<>=|{}"):
        return False
    return token.endswith(FILE_SUFFIXES) or token.endswith("/") or os.path.exists(os.path.join(ROOT, token.split("/")[0]))


def tree_paths():
    """Every file and folder of the tree, by each of its trailing part-paths ("a/b/c": "c", "b/c", "a/b/c")."""
    found = set()
    for folder, subfolders, names in os.walk(ROOT):
        subfolders[:] = [s for s in subfolders if s != ".git" and not s.startswith("build")]
        for name in subfolders + names:
            parts = os.path.relpath(os.path.join(folder, name), ROOT).split(os.sep)
            for start in range(len(parts)):
                found.add("/".join(parts[start:]))
    return found


def path_exists(token, paths):
    candidate = token.rstrip(".,;:)").lstrip("(").rstrip("/")
    # The build folder is made by a build; a path may be written from its framework or module folder.
    # Adapter headers (TIE_) are generated into the build folder.
    return candidate.startswith("build/") or candidate.startswith("TIE_") or candidate in ("", "/") or candidate in paths


def main():
    words, _ = code_words_and_files()
    paths = tree_paths()
    stale = []
    for document in documents():
        relative = os.path.relpath(document, ROOT)
        with open(document, encoding="utf-8") as text:
            for number, line in enumerate(text, 1):
                for match in NAME.finditer(line):
                    name = match.group(0)
                    # A name written as a prefix ("KORGolden*", "KORDynCreate...") or the placeholder of an example.
                    prefix = line[match.end():match.end() + 1] in ("*", ".") and line[match.end():].startswith(("*", "..."))
                    if name.startswith("KORFoo") or (prefix and any(w.startswith(name) for w in words)):
                        continue
                    if name not in words:
                        stale.append(f"{relative}:{number}: {name} is in no code")
                for token in QUOTED.findall(line):
                    if looks_like_path(token) and not path_exists(token, paths):
                        stale.append(f"{relative}:{number}: {token} does not exist")
    for line in stale:
        print(f"check-docs: {line}", file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
