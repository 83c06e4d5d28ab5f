#!/usr/bin/env python3
"""What msi.sh needs to know of the folder it packages.

  payload.py wxs FOLDER EXCLUDED...   the WiX fragment of FOLDER's files
  payload.py file-version EXE         a Windows program's file version
  payload.py file-language EXE        the languages of a program's version
                                      information

`wxs` lists every file under FOLDER but the EXCLUDED ones (paths relative to
it), each a component of its own under INSTALLDIR, in the ComponentGroup
Payload, with its source as $(var.Stage)/PATH. The ids are made from the
paths relative to FOLDER alone, so the same files give the same tables
wherever the folder is.

`file-version` prints the file version of the program's version
information (its fixed part) as four numbers, a.b.c.d: what Windows
Installer compares with a file already on disk.

`file-language` prints the languages that the program's version
information declares (VarFileInfo\\Translation), as decimal language ids
separated by commas, as the File table's Language column takes them:
Windows Installer compares a file's languages along with its version, and
takes a program of the same version on disk for another language where the
table gives none (and copies it again, in a repair, though it is the same
file).

Both read the program's one version information, and fail where it has
none, more than one, or one that does not hold together.
"""
import hashlib
import os
import struct
import sys
from xml.sax.saxutils import quoteattr


def ident(kind, path):
    # An identifier as WiX takes it: a letter first, then letters and digits.
    return kind + hashlib.md5(path.encode("utf-8")).hexdigest().upper()


def wxs(folder, excluded):
    tree = {}  # relative folder -> (subfolders, files), both sorted below
    for root, dirs, files in os.walk(folder):
        rel = os.path.relpath(root, folder).replace(os.sep, "/")
        rel = "" if rel == "." else rel
        kept = [f for f in files if (rel + "/" + f).lstrip("/") not in excluded]
        tree[rel] = (sorted(dirs), sorted(kept))
    components = []
    out = ['<?xml version="1.0" encoding="utf-8"?>',
           '<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">',
           "  <Fragment>",
           '    <DirectoryRef Id="INSTALLDIR">']

    def emit(rel, depth):
        pad = "  " * depth
        dirs, files = tree[rel]
        for name in files:
            path = (rel + "/" + name).lstrip("/")
            component = ident("cmp", path)
            components.append(component)
            out.append(f'{pad}<Component Id="{component}" Guid="*" Win64="yes">')
            out.append(f'{pad}  <File Id="{ident("fil", path)}" KeyPath="yes" '
                       f'Source={quoteattr("$(var.Stage)/" + path)}/>')
            out.append(f"{pad}</Component>")
        for name in dirs:
            sub = (rel + "/" + name).lstrip("/")
            out.append(f'{pad}<Directory Id="{ident("dir", sub)}" Name={quoteattr(name)}>')
            emit(sub, depth + 1)
            out.append(f"{pad}</Directory>")

    emit("", 3)
    out += ["    </DirectoryRef>", "  </Fragment>", "  <Fragment>", '    <ComponentGroup Id="Payload">']
    out += [f'      <ComponentRef Id="{c}"/>' for c in components]
    out += ["    </ComponentGroup>", "  </Fragment>", "</Wix>"]
    print("\n".join(out))


class Block:
    """One block of a version information: a key, a value, blocks within."""

    def __init__(self, data, at, base, end, exe):
        # Each block starts with its length, its value's length (in UTF-16
        # units for a text, in bytes otherwise) and its type (1 text, 0
        # binary), then its key, a UTF-16 text ended by a zero. The value and
        # each block within start on 32-bit boundaries from the information's
        # start.
        def broken(why):
            sys.exit(f"payload.py: {exe}: its version information does not hold together ({why})")

        def aligned(offset):
            return base + (offset - base + 3) // 4 * 4

        if at + 6 > end:
            broken("a block past its parent's end")
        length, value_length, kind = struct.unpack_from("<HHH", data, at)
        self.end = at + length
        if length < 6 or self.end > end or kind not in (0, 1):
            broken(f"a block of length {length} and type {kind}")
        key_end = at + 6
        while data[key_end:key_end + 2] != b"\0\0":
            key_end += 2
            if key_end + 2 > self.end:
                broken("a key without its end")
        try:
            self.key = data[at + 6:key_end].decode("utf-16-le")
        except UnicodeDecodeError:
            broken("a key that is no text")
        value_at = aligned(key_end + 2)
        size = value_length * 2 if kind == 1 else value_length
        if value_at + size > self.end:
            broken(f"the value of {self.key} past its block's end")
        self.value = data[value_at:value_at + size]
        self.blocks = []
        child = aligned(value_at + size)
        while child < self.end:
            block = Block(data, child, base, self.end, exe)
            self.blocks.append(block)
            child = aligned(block.end)

    def only(self, key, exe):
        found = [block for block in self.blocks if block.key == key]
        if len(found) != 1:
            sys.exit(f"payload.py: {exe} has {len(found)} {key} in {self.key}, not one")
        return found[0]


def version_information(exe):
    # The resource is found by its key, which no other part of a program
    # holds; anything but exactly one is not taken for the program's.
    with open(exe, "rb") as file:
        data = file.read()
    key = "VS_VERSION_INFO\0".encode("utf-16-le")
    at = data.find(key)
    if at < 6 or data.find(key, at + 1) >= 0:
        sys.exit(f"payload.py: {exe} has no single version information")
    return Block(data, at - 6, at - 6, len(data), exe)


def file_version(exe):
    # VS_FIXEDFILEINFO, the information's own value, starts with its
    # signature, 0xFEEF04BD, then the structure's version, then the file
    # version's high and low halves.
    fixed = version_information(exe).value
    if len(fixed) < 16 or struct.unpack_from("<I", fixed)[0] != 0xFEEF04BD:
        sys.exit(f"payload.py: {exe} has no fixed version information")
    high, low = struct.unpack_from("<II", fixed, 8)
    print(f"{high >> 16}.{high & 0xFFFF}.{low >> 16}.{low & 0xFFFF}")


def file_language(exe):
    # Translation holds a language and a code page, 16 bits each, for
    # every language the program has its texts in; the languages are
    # listed once each, in its order.
    translation = version_information(exe).only("VarFileInfo", exe).only("Translation", exe).value
    if not translation or len(translation) % 4:
        sys.exit(f"payload.py: {exe} declares no language ({len(translation)} bytes of Translation)")
    languages = []
    for (language, _code_page) in struct.iter_unpack("<HH", translation):
        if language not in languages:
            languages.append(language)
    print(",".join(str(language) for language in languages))


if __name__ == "__main__":
    if len(sys.argv) >= 3 and sys.argv[1] == "wxs":
        wxs(sys.argv[2], set(sys.argv[3:]))
    elif len(sys.argv) == 3 and sys.argv[1] == "file-version":
        file_version(sys.argv[2])
    elif len(sys.argv) == 3 and sys.argv[1] == "file-language":
        file_language(sys.argv[2])
    else:
        sys.exit("usage: payload.py wxs FOLDER EXCLUDED... | payload.py file-version EXE | "
                 "payload.py file-language EXE")
