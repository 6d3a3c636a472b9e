#!/usr/bin/env python3
"""Generates the machinery of the interface classes from their headers.

An interface is written once, as a plain abstract class in its own header:

    class KORCurve : public KORGeometry
    {
      KORDeclareInterface(KORCurve)
    public:
      virtual void GetLimits(KORCrvLimits& oLimits) const = 0;
    };
    KORDeclareHandler(KORCurve, KORGeometry);

From every such header this script writes:
  - <out>/<Framework>Interfaces.cpp: the identifiers (IID_<name>, fixed values derived from the
    name), the static operations MetaObject, ClassId and ClassName, the load-time registration of
    each meta-class, and the table of operation counts;
  - <out>/include/TIE_<name>.h: the adapter template TIE<name><Impl>, which forwards each pure
    operation of the interface and of its bases to the implementation's operation of the same name.

Every parameter of a pure operation must be named: the adapter forwards it by that name.
"""

import argparse
import hashlib
import os
import re
import sys

HOST_OPERATION_COUNT = 16
TYPE_WORDS = {"int", "long", "short", "char", "double", "float", "unsigned", "signed", "bool", "void", "const",
              "volatile", "struct", "class", "enum"}


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    return re.sub(r"//[^\n]*", " ", text)


def split_top_level(text, separator):
    parts, depth, current = [], 0, []
    for char in text:
        if char in "<([{":
            depth += 1
        elif char in ">)]}":
            depth -= 1
        if char == separator and depth == 0:
            parts.append("".join(current))
            current = []
            continue
        current.append(char)
    parts.append("".join(current))
    return parts


def class_body(text, start):
    open_brace = text.index("{", start)
    depth = 0
    for index in range(open_brace, len(text)):
        if text[index] == "{":
            depth += 1
        elif text[index] == "}":
            depth -= 1
            if depth == 0:
                return text[open_brace + 1:index]
    raise ValueError("unbalanced braces")


class Parameter:
    def __init__(self, text, where):
        declaration = split_top_level(text, "=")[0].strip()
        match = re.match(r"^(.*?)(\w+)\s*((?:\[[^\]]*\]\s*)*)$", declaration, flags=re.S)
        type_part = match.group(1).strip() if match else ""
        if not match or not type_part or match.group(2) in TYPE_WORDS or type_part.endswith("::"):
            raise SystemExit("%s: unnamed parameter '%s'" % (where, text.strip()))
        self.declaration = declaration
        self.name = match.group(2)


class Operation:
    def __init__(self, statement, where):
        text = " ".join(statement.split())
        match = re.match(r"^virtual\s+(.*?)\s*(\w+)\s*\((.*)\)\s*(const)?\s*=\s*0$", text)
        if not match:
            raise SystemExit("%s: cannot read the operation '%s'" % (where, text))
        self.result, self.name, parameters, const = match.groups()
        self.const = bool(const)
        parameters = parameters.strip()
        self.parameters = []
        if parameters and parameters != "void":
            self.parameters = [Parameter(p, "%s::%s" % (where, self.name))
                               for p in split_top_level(parameters, ",")]

    def by_value_types(self):
        """Class names used by value, which the adapter's definitions need complete."""
        names = set()
        for text in [self.result] + [p.declaration.rsplit(p.name, 1)[0] for p in self.parameters]:
            if "&" in text or "*" in text:
                continue
            names.update(re.findall(r"\b(KOR\w+)\b(?!\s*::)", text))
        return names

    def forwarder(self):
        declarations = ", ".join(p.declaration for p in self.parameters)
        arguments = ", ".join(p.name for p in self.parameters)
        return "  %s %s(%s)%s override { return this->_typedImpl->%s(%s); }" % (
            self.result, self.name, declarations, " const" if self.const else "", self.name, arguments)


class Interface:
    def __init__(self, name, base, operations, header, fixed_id=None):
        self.name, self.base, self.operations, self.header = name, base, operations, header
        self.fixed_id = fixed_id


def read_interfaces(header):
    text = strip_comments(open(header, encoding="utf-8").read())
    # An interface whose identifier is given keeps it; the others get one derived from their name.
    fixed = dict(re.findall(r"\bKORInterfaceIdentifier\(\s*(\w+)\s*,\s*\"([0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-"
                            r"[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12})\"\s*\)", text))
    found = []
    for match in re.finditer(r"\bclass\s+(\w+)\s*:\s*public\s+(\w+)\s*\{", text):
        name, base = match.groups()
        body = class_body(text, match.start())
        if not re.search(r"\bKORDeclareInterface\s*\(\s*%s\s*\)" % name, body):
            continue
        statements = split_top_level(body, ";")
        operations = [Operation(s[re.search(r"\bvirtual\b", s).start():], name)
                      for s in (st.strip() for st in statements)
                      if re.search(r"\bvirtual\b", s) and re.search(r"=\s*0\s*$", s)]
        found.append(Interface(name, base, operations, os.path.basename(header), fixed.get(name)))
    return found


def fixed_id(text):
    """The identifier written as 8-4-4-4-12 hexadecimal digits, as an IID initialiser."""
    digits = text.replace("-", "")
    data4 = ", ".join("0x%s" % digits[i:i + 2] for i in range(16, 32, 2))
    return "{0x%s, 0x%s, 0x%s, {%s}}" % (digits[0:8], digits[8:12], digits[12:16], data4)


def interface_id(name, fixed=None):
    if fixed:
        return fixed_id(fixed)
    digest = hashlib.md5(("KOR interface " + name).encode()).digest()
    data1 = int.from_bytes(digest[0:4], "big")
    data2 = int.from_bytes(digest[4:6], "big")
    data3 = int.from_bytes(digest[6:8], "big")
    data4 = ", ".join("0x%02x" % b for b in digest[8:16])
    return "{0x%08x, 0x%04x, 0x%04x, {%s}}" % (data1, data2, data3, data4)


def table_size(interface, by_name):
    size = HOST_OPERATION_COUNT
    current = interface
    while current:
        size += len(current.operations)
        current = by_name.get(current.base)
    return size


def write_if_changed(path, content):
    if os.path.exists(path) and open(path, encoding="utf-8").read() == content:
        return
    with open(path, "w", encoding="utf-8") as output:
        output.write(content)


def write_source(interfaces, by_name, framework, path):
    lines = ["// Generated from the interface headers; do not edit.", "",
             '#include "KORInterfaceMacros.h"', '#include "KORDictionary.h"', ""]
    lines += ['#include "%s"' % header for header in sorted({i.header for i in interfaces})]
    lines.append("")
    for interface in interfaces:
        name = interface.name
        lines += [
            "const IID IID_%s = %s;" % (name, interface_id(name, interface.fixed_id)),
            "const KORMetaClass* %s::MetaObject()" % name,
            "{",
            "  static const KORMetaClass* meta = KORCreateInterfaceMetaObject(IID_%s, \"%s\", %s::MetaObject(), \"%s\");"
            % (name, name, interface.base, framework),
            "  return meta;",
            "}",
            "const IID& %s::ClassId() { return MetaObject()->GetClassId(); }" % name,
            "const char* %s::ClassName() { return MetaObject()->IsA(); }" % name,
            "static const KORFillDictionary KORRegistration%s(IID_%s, CLSID_KORMetaClass, %s::MetaObject());"
            % (name, name, name),
            "",
        ]
    lines.append("const KORInterfaceDescription* KOR%sInterfaceDescriptions(int* oCount)" % framework)
    lines.append("{")
    lines.append("  static const KORInterfaceDescription descriptions[] = {")
    for interface in interfaces:
        lines.append('    {"%s", "%s", %d, %d},' % (interface.name, interface.base, len(interface.operations),
                                                      table_size(interface, by_name)))
    lines.append("  };")
    lines.append("  if (oCount)")
    lines.append("    *oCount = static_cast<int>(sizeof(descriptions) / sizeof(descriptions[0]));")
    lines.append("  return descriptions;")
    lines.append("}")
    write_if_changed(path, "\n".join(lines) + "\n")


def complete_type_includes(interface, search_directories):
    names = set()
    for operation in interface.operations:
        names.update(operation.by_value_types())
    names.discard(interface.name)
    return ['#include "%s.h"' % n for n in sorted(names)
            if any(os.path.exists(os.path.join(d, n + ".h")) for d in search_directories)]


def write_adapter(interface, by_name, directory, search_directories):
    name = interface.name
    base = by_name.get(interface.base)
    if base:
        parent_include = '#include "TIE_%s.h"' % base.name
        parent = "TIE%s<Impl, Itf>" % base.name
    else:
        parent_include = '#include "KORTIEBase.h"'
        parent = "KORTIEBase<Impl, Itf>"
    lines = [
        "// Generated from %s; do not edit." % interface.header,
        "#ifndef TIE_%s_h" % name,
        "#define TIE_%s_h" % name,
        "",
        '#include "%s"' % interface.header,
        parent_include,
    ] + complete_type_includes(interface, search_directories) + [
        "",
        "template <class Impl, class Itf = %s>" % name,
        "class TIE%s : public %s" % (name, parent),
        "{",
        "public:",
        "  explicit TIE%s(Impl* iImplementation) : %s(iImplementation) {}" % (name, parent),
    ]
    lines += [operation.forwarder() for operation in interface.operations]
    lines += ["};", "", "#endif"]
    write_if_changed(os.path.join(directory, "TIE_%s.h" % name), "\n".join(lines) + "\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--framework", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--stamp", required=True)
    parser.add_argument("--search-dir", action="append", default=[],
                        help="directory whose headers complete the types used by value")
    parser.add_argument("headers", nargs="+")
    arguments = parser.parse_args()

    interfaces = []
    for header in arguments.headers:
        interfaces += read_interfaces(header)
    interfaces.sort(key=lambda i: i.name)
    by_name = {i.name: i for i in interfaces}

    include_directory = os.path.join(arguments.out, "include")
    os.makedirs(include_directory, exist_ok=True)
    write_source(interfaces, by_name, arguments.framework,
                 os.path.join(arguments.out, "%sInterfaces.cpp" % arguments.framework))
    for interface in interfaces:
        write_adapter(interface, by_name, include_directory, arguments.search_dir)
    # An adapter of an interface no longer declared here would shadow the one of the framework that declares it.
    adapters = {"TIE_%s.h" % interface.name for interface in interfaces}
    for name in os.listdir(include_directory):
        if name.startswith("TIE_") and name.endswith(".h") and name not in adapters:
            os.remove(os.path.join(include_directory, name))
    with open(arguments.stamp, "w", encoding="utf-8") as stamp:
        stamp.write("%d interfaces\n" % len(interfaces))
    return 0


if __name__ == "__main__":
    sys.exit(main())
