#!/usr/bin/env python3
"""guxgen and the menu file beside a project file, as a user runs it.

A copy of the shipped default project gets a menu file. A damaged one (a shortcut no item may have) is refused by
check, show and generate, each naming the menu file and the fault, and nothing is generated. A sound one (nested
menus, an empty submenu, a caption with a quote and a backslash, a shortcut of each kind) is reported sound by check,
shown as a tree by show, and generated into the menu handlers source and a resource script that the resource
compiler accepts, when it is installed (WINDRES, or empty).
"""
import json
import pathlib
import shutil
import subprocess
import sys

guxgen, data, work, windres = sys.argv[1], pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3]), sys.argv[4]

shutil.rmtree(work, ignore_errors=True)
home = work / "home"
project = home / "Projects" / "Menus"
shutil.copytree(data / "Projects" / "Default project", project)
shutil.copytree(data / "LIBRARIES", home / "LIBRARIES")
(project / "Default project.gux").rename(project / "Menus.gux")
menu_file = project / "Menus.menus.json"
target = home / "FORTRAN PROGRAMS" / "Menus"


def item(caption, number, shortcut="", **states):
    return {"Item": caption, "Number": number, "Shortcut": shortcut, **states}


def write_menus(bar):
    menu_file.write_text(json.dumps({"Format": "GUX Wizard menus", "Version": 1,
                                     "Windows": [{"Window": 1, "Bar": bar}]}), encoding="utf-8")


def run(*arguments):
    return subprocess.run([guxgen, *map(str, arguments)], capture_output=True, text=True)


failures = []


def expect(condition, what):
    if not condition:
        failures.append(what)


write_menus([{"Menu": "&File", "Entries": [item("&Open...", 1, "Ctrl+Q+Z")]}])
for arguments in (("check", project), ("show", project), ("generate", project, target, "--home", home)):
    done = run(*arguments)
    expect(done.returncode == 1 and str(menu_file) in done.stderr and "Ctrl+Q+Z" in done.stderr,
           f"guxgen {arguments[0]} of a damaged menu file: exit {done.returncode}, said {done.stderr!r}")
expect(not target.exists(), "a damaged menu file generated a program")

write_menus([
    {"Menu": "&File", "Entries": [
        item("&Open...", 1, "Ctrl+O"),
        {"Menu": "&Recent", "Entries": [item('Say "hi" C:\\data', 2, "Ctrl+Shift+R", Checked=True),
                                        {"Menu": "Empty", "Entries": []}]},
        {"Separator": True},
        item("E&xit", 3, "Alt+F4", Exit=True)]},
    item("&Help", 4, "F1", Disabled=True)])
done = run("check", project)
expect(done.returncode == 0 and f"{menu_file}: sound menu file" in done.stdout, f"check: {done.stdout!r}")
done = run("show", project)
expected_tree = """  Menu bar of window 1: 4 items
    Menu "&File"
      Item 1: "&Open...", Ctrl+O
      Menu "&Recent"
        Item 2: "Say "hi" C:\\data", Ctrl+Shift+R, checked
        Menu "Empty"
      ----
      Item 3: "E&xit", Alt+F4, closes window 1
    Item 4: "&Help", F1, disabled
"""
expect(done.returncode == 0 and done.stdout.endswith(expected_tree), f"show: {done.stdout!r}")
done = run("generate", project, target, "--home", home)
expect(done.returncode == 0 and "  GUX_Menu_Handlers.f90\n" in done.stdout, f"generate: {done.stdout!r}")
expect((target / "GUX_Menu_Handlers.f90").exists() and (target / "GUX_GUI.menus.json").exists(),
       "the menu handlers or the embedded menu file are missing")
if windres:
    compiled = subprocess.run([windres, "-I", str(target), str(target / "cmake" / "Menus-x64.rc"), "-O", "coff",
                               "-o", str(work / "Menus.res.o")], capture_output=True, text=True, cwd=target)
    expect(compiled.returncode == 0, f"windres refused the script: {compiled.stderr}")

for failure in failures:
    print(failure, file=sys.stderr)
sys.exit(1 if failures else 0)
