#!/usr/bin/env python3
"""docs/fortran-runtime.md against the run-time library and the generator.

- Every routine a program can call (a subroutine outside the modules of src/runtime/*.f90 that is not a
  stand-in for a handler) is declared in a fortran block of the reference with the library's own subroutine
  line and declaration lines, and the reference declares no routine the library lacks.
- Every name of the form ...GUX...( or Send...( that the reference calls or names is a library routine or a
  handler.
- Every handler the library calls (src/runtime/user_code.h) is described in "The handler subroutines" with the
  argument list the generator writes for it.
- Every named number of GUX_Dialogs is given with its value.
Prints each fault and exits 1, or exits 0.
"""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1])
reference = (root / "docs" / "fortran-runtime.md").read_text(encoding="utf-8")
HANDLERS_HEADING = "## The handler subroutines"
if HANDLERS_HEADING not in reference:
    sys.exit(f"docs/fortran-runtime.md has no heading '{HANDLERS_HEADING}'")
routines_part, handlers_part = reference.split(HANDLERS_HEADING, 1)
faults = []

DECLARATION = re.compile(r"(integer\*4|real\*4|real\*8|character\*\(\*\)|integer\(c_intptr_t\))\s")
SUBROUTINE = re.compile(r"subroutine\s+(\w+)\s*\((.*?)\)")


def library_routines():
    """Name -> (subroutine line, declaration lines) of the subroutines outside modules."""
    found = {}
    for source in sorted((root / "src" / "runtime").glob("*.f90")):
        in_module = 0
        in_interface = False
        current = None
        for line in source.read_text(encoding="utf-8").splitlines():
            text = line.strip()
            if re.fullmatch(r"module\s+\w+", text, re.I):
                in_module += 1
            elif re.match(r"end\s+module", text, re.I):
                in_module -= 1
            elif re.fullmatch(r"(end\s+)?interface", text, re.I):
                in_interface = not text.lower().startswith("end")
            elif in_interface:
                continue
            elif in_module == 0 and (match := SUBROUTINE.match(text)):
                current = match.group(1)
                found[current] = (text, [])
            elif current and DECLARATION.match(text):
                found[current][1].append(text)
            elif text and not text.startswith(("use ", "!", "implicit ")):
                current = None
    return found


def documented_routines(text):
    """Name -> (subroutine line, declaration lines) of the subroutines in the fortran blocks."""
    found = {}
    for block in re.findall(r"```fortran\n(.*?)```", text, re.S):
        current = None
        for line in block.splitlines():
            stripped = line.strip()
            if match := SUBROUTINE.fullmatch(stripped):
                current = match.group(1)
                if current in found:
                    faults.append(f"{current} is declared twice in the reference")
                found[current] = (stripped, [])
            elif current and DECLARATION.match(stripped):
                found[current][1].append(stripped)
            else:
                current = None
    return found


header = (root / "src" / "runtime" / "user_code.h").read_text(encoding="utf-8")
handler_symbols = set(re.findall(r"void\s+(\w+)_\(", header))
library = library_routines()
callable_routines = {name: shape for name, shape in library.items() if name.lower() not in handler_symbols}
documented = documented_routines(routines_part)

for name, (line, declarations) in callable_routines.items():
    if name not in documented:
        faults.append(f"{name} of the library is not declared in the reference")
    elif documented[name] != (line, declarations):
        faults.append(f"{name} is declared differently:\n  library:   {[line] + declarations}\n"
                      f"  reference: {[documented[name][0]] + documented[name][1]}")
for name in documented:
    if name not in callable_routines:
        faults.append(f"the reference declares {name}, which the library lacks")

generator = "".join(path.read_text(encoding="utf-8") for path in (root / "src" / "generator").glob("*.cpp"))
handler_names = {}
for match in re.finditer(r'"subroutine (\w+)\(([^)]*)\)"', generator):
    handler_names[match.group(1)] = match.group(2)
handler_names.update({"GUX_User_On_Init": "", "GUX_User_On_Exit": ""})
for symbol in sorted(handler_symbols):
    name = next((n for n in handler_names if n.lower() == symbol), None)
    if name is None:
        faults.append(f"the library calls {symbol}, which no generated source defines")
        continue
    arguments = handler_names[name]
    written = f"{name}({arguments})" if arguments else f"{name}()"
    spaced = f"{name}({arguments.replace(',', ', ')})"
    if written not in handlers_part and spaced not in handlers_part:
        faults.append(f"the handler {written} is not described in '{HANDLERS_HEADING}'")

known = set(callable_routines) | set(handler_names)
for name in sorted(set(re.findall(r"\b(\w*GUX\w*|Send\w*Message\w*)\(", reference))):
    if name not in known:
        faults.append(f"the reference names {name}(...), which is neither a library routine nor a handler")

dialogs = (root / "data" / "LIBRARIES" / "GUX_Dialogs.f90").read_text(encoding="utf-8")
for name, value in re.findall(r"parameter\s*::\s*(\w+)\s*=\s*(\d+)", dialogs):
    if f"`{name}` ({value})" not in routines_part:
        faults.append(f"the reference does not give {name} with its value {value}")

for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)
