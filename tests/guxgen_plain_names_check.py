#!/usr/bin/env python3
"""guxgen refuses a project file that names a picture outside its folder, and writes nothing for it.

The shipped default project is copied and its wallpaper picture renamed, at its place in the file (the last 260 bytes
of the file head), to a path that climbs out of the project folder to a file that is really there.
"""
import json
import pathlib
import shutil
import subprocess
import sys

guxgen, data, work = sys.argv[1], pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
HEAD_END = 2636
NAME = b"../../../outside/escaped_pwn"
REASON = 'the wallpaper: ImageFile "../../../outside/escaped_pwn" is not a plain file name'

shutil.rmtree(work, ignore_errors=True)
project = work / "home" / "Projects" / "Crafted"
shutil.copytree(data / "Projects" / "Default project", project)
shutil.copytree(data / "LIBRARIES", work / "home" / "LIBRARIES")
(project / "Default project.gux").rename(project / "Crafted.gux")
(work / "outside").mkdir()
(work / "outside" / "escaped_pwn.bmp").write_bytes((project / "Wallpaper.bmp").read_bytes())

gux = bytearray((project / "Crafted.gux").read_bytes())
field = slice(HEAD_END - 260, HEAD_END)
assert gux[field].startswith(b"Wallpaper"), gux[field][:20]
gux[field] = NAME.ljust(260, b" ")
(project / "Crafted.gux").write_bytes(bytes(gux))

failures = []


def refused(*arguments):
    run = subprocess.run([guxgen, *map(str, arguments)], capture_output=True, text=True)
    if run.returncode == 0 or REASON not in run.stderr:
        failures.append(f"guxgen {' '.join(map(str, arguments))}: exit {run.returncode}, said {run.stderr!r}")


target = work / "home" / "FORTRAN PROGRAMS" / "Crafted"
refused("check", project / "Crafted.gux")
refused("show", project / "Crafted.gux")
refused("export", project / "Crafted.gux", work / "crafted.json")
refused("generate", project, target, "--home", work / "home")
for written in (target, work / "crafted.json", work / "home" / "FORTRAN PROGRAMS" / "escaped_pwn.bmp",
                work / "escaped_pwn.bmp"):
    if written.exists():
        failures.append(f"{written} was written")

# The text twin: a name that is not plain is refused by import, naming the field, and no project file is written.
export = subprocess.run([guxgen, "export", str(data / "Projects" / "Default project" / "Default project.gux")],
                        capture_output=True, text=True, check=True)
document = json.loads(export.stdout)
document["Windows"][0]["IconFile"] = "..\\..\\Windows\\win"
(work / "crafted-import.json").write_text(json.dumps(document))
run = subprocess.run([guxgen, "import", str(work / "crafted-import.json"), str(work / "imported.gux")],
                     capture_output=True, text=True)
expected = 'Windows[1].IconFile: "..\\..\\Windows\\win" is not a plain file name'
if run.returncode == 0 or expected not in run.stderr or (work / "imported.gux").exists():
    failures.append(f"guxgen import: exit {run.returncode}, said {run.stderr!r}")

print("\n".join(failures) or "refused everywhere, nothing written")
sys.exit(1 if failures else 0)
