#!/usr/bin/env python3
"""Times a numerical loop in a button handler of a generated program, built by "guxgen build" optimised (the
default, -O2) and with --debug (-O0 -g -fcheck=all -fbacktrace), run under Wine, and prints both times and
their ratio: what the default options give the users' own code.

Usage: bench/optimised_program.py [--runs N] [--work FOLDER] [--home PROGRAM_FOLDER]
       (after ./test or ./run built build/native and the Windows tree's installation build/win64/dist, the
       default PROGRAM_FOLDER: the installation whose Projects and LIBRARIES it uses)

The loop multiplies a 600 x 600 matrix by a vector 400 times; the program measures it with system_clock and
ends, so that Wine's start is not counted. Each figure is the best of N runs.
"""
import argparse
import os
import pathlib
import shutil
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
GUXGEN = ROOT / 'build/native/src/guxgen'


def built_program(home, work, name, options):
    """Generates the default project into WORK/name with the loop as user code and builds it with `options`."""
    folder = work / name
    shutil.rmtree(folder, ignore_errors=True)
    subprocess.run([GUXGEN, 'generate', home / 'Projects/Default project', folder, '--home', home], check=True,
                   stdout=subprocess.DEVNULL)
    subprocess.run([sys.executable, ROOT / 'tests/program/add_user_code.py', folder, 'loop'], check=True)
    environment = {key: value for key, value in os.environ.items() if key not in ('FFLAGS', 'LDFLAGS', 'LDLIBS')}
    subprocess.run([GUXGEN, 'build', folder, '--arch', 'x64'] + options, check=True, stdout=subprocess.DEVNULL,
                   env=environment)
    return folder


def loop_seconds(folder, runs):
    """The fastest of `runs` runs of the loop, as the program measured it."""
    times = []
    for _ in range(runs):
        (folder / 'loop_seconds.txt').unlink(missing_ok=True)
        subprocess.run([ROOT / 'tools/with-xvfb', ROOT / 'tools/wine-run', folder / (folder.name + '.exe')],
                       cwd=folder, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        times.append(float((folder / 'loop_seconds.txt').read_text().split()[0]))
    return min(times)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--runs', type=int, default=3)
    parser.add_argument('--work', type=pathlib.Path, default=ROOT / 'build/bench-optimised-program')
    parser.add_argument('--home', type=pathlib.Path, default=ROOT / 'build/win64/dist')
    arguments = parser.parse_args()
    home = arguments.home.resolve()
    for needed in (GUXGEN, home / 'LIBRARIES/GUX64.lib'):
        if not needed.exists():
            sys.exit(f'{needed} is missing: build the native and the Windows trees first (./test or ./run)')
    work = arguments.work.resolve()
    work.mkdir(parents=True, exist_ok=True)
    optimised = loop_seconds(built_program(home, work, 'Optimised', []), arguments.runs)
    debug = loop_seconds(built_program(home, work, 'Debug', ['--debug']), arguments.runs)
    for label, figure in (('numerical loop, guxgen build (-O2)', f'{optimised:8.3f} s'),
                          ('numerical loop, guxgen build --debug (-O0 -g -fcheck=all -fbacktrace)', f'{debug:8.3f} s'),
                          ('ratio, debug / optimised', f'{debug / optimised:8.1f}')):
        print(f'{label:<72}{figure}')


if __name__ == '__main__':
    main()
