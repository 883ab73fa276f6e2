#!/usr/bin/env python3
"""Fails unless the Windows zip holds, in one folder named after it, the
programs given (each importing no DLL of the compiler's, so that none has
to lie beside it), the user's guide and the manual page as text, every
example model and the editor files, the VS Code extension for win32-x64
among them when the language server is one of the programs.

    zip_check.py ZIP VERSION SOURCE_DIR PROGRAM...
"""
import pathlib
import re
import subprocess
import sys
import tempfile
import zipfile

archive, version, source = sys.argv[1:4]
programs = sys.argv[4:]
source = pathlib.Path(source)
folder = f"korvel-{version}-win64/"
failed = False


def fail(message):
    global failed
    print(message)
    failed = True


with zipfile.ZipFile(archive) as z:
    names = set(z.namelist())
    outside = sorted(n for n in names if not n.startswith(folder))
    if outside:
        fail(f"outside {folder}: {outside}")
    expected = [f"{p}.exe" for p in programs] + ["README.txt", "korvel.txt"]
    expected += [f"examples/{m.name}" for m in sorted(source.glob("examples/*.mod"))]
    expected += [f"editors/vim/{kind}/korvel.vim" for kind in ("syntax", "ftdetect", "compiler")]
    expected += ["editors/nvim/plugin/korvel_lsp.lua", "editors/emacs/korvel-mode.el"]
    expected.append(f"editors/vscode/korvel-win32-x64-{version}.vsix")
    for name in expected:
        if folder + name not in names:
            fail(f"missing from {archive}: {folder}{name}")
    if folder + "README.txt" in names and z.read(folder + "README.txt") != (source / "README.md").read_bytes():
        fail("README.txt is not the README")
    if folder + "korvel.txt" in names and not z.read(folder + "korvel.txt").startswith(b"KORVEL(1)"):
        fail("korvel.txt is not the manual page as text")
    with tempfile.TemporaryDirectory() as tmp:
        for program in programs:
            name = folder + program + ".exe"
            if name not in names:
                continue
            path = pathlib.Path(tmp, program + ".exe")
            path.write_bytes(z.read(name))
            dump = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", str(path)], capture_output=True,
                                  text=True, check=True).stdout
            dlls = re.findall(r"DLL Name: (\S+)", dump)
            # The compiler's run-time DLLs: libstdc++-6, libgcc_s_seh-1,
            # libwinpthread-1; Windows' own have other names.
            own = [d for d in dlls if d.lower().startswith("lib")]
            if not dlls or own:
                fail(f"{program}.exe imports {dlls}: not linked statically")
if failed:
    sys.exit(1)
print(f"{archive}: {', '.join(programs)}, the guide, the manual page, the examples and the editor files")
