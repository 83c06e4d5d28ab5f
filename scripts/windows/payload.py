#!/usr/bin/env python3
"""What msi.sh needs to know of the folder it packages.

  payload.py wxs FOLDER EXCLUDED...   the WiX fragment of FOLDER's files
  payload.py file-version EXE         a Windows program's file version

`wxs` lists every file under FOLDER but the EXCLUDED ones (paths relative to
it), each a component of its own under INSTALLDIR, in the ComponentGroup
Payload, with its source as $(var.Stage)/PATH. The ids are made from the
paths relative to FOLDER alone, so the same files give the same tables
wherever the folder is.

`file-version` prints the file version of the program's version
information (its fixed part) as four numbers, a.b.c.d: what Windows
Installer compares with a file already on disk.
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


def file_version(exe):
    # VS_FIXEDFILEINFO starts with its signature, 0xFEEF04BD, then the
    # structure's version, then the file version's high and low halves. A
    # program carries one; anything else is not taken for a version.
    data = open(exe, "rb").read()
    signature = struct.pack("<I", 0xFEEF04BD)
    at = data.find(signature)
    if at < 0 or data.find(signature, at + 1) >= 0:
        sys.exit(f"payload.py: {exe} has no single fixed version information")
    high, low = struct.unpack_from("<II", data, at + 8)
    print(f"{high >> 16}.{high & 0xFFFF}.{low >> 16}.{low & 0xFFFF}")


if __name__ == "__main__":
    if len(sys.argv) >= 3 and sys.argv[1] == "wxs":
        wxs(sys.argv[2], set(sys.argv[3:]))
    elif len(sys.argv) == 3 and sys.argv[1] == "file-version":
        file_version(sys.argv[2])
    else:
        sys.exit("usage: payload.py wxs FOLDER EXCLUDED... | payload.py file-version EXE")
