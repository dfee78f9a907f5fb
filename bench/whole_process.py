#!/usr/bin/env python3
"""Times guxgen on the full-capacity project as whole processes, as a user waits for them, against plain
work on the same bytes in the same run, and prints the ratios and the peak memory of each command.

Usage: bench/whole_process.py [--runs N] [--work FOLDER] [--outputs FOLDER] [--build FOLDER]
       (after a native build; FOLDER defaults to build/native, a Release build gives the figures that count)

  check       guxgen check of the project file          against  cat of the same file
  generate    guxgen generate into a new folder         against  cp -r of its output
  regenerate  guxgen generate again, no user code there against  a first generation
  export      guxgen export to a JSON file              against  cp of that JSON file
  import      guxgen import of that JSON file           against  cat of it (peak memory: at most twice the
              project file and 20 MB)
  merge       guxgen generate again, 200 user lines in the button handlers, for 50 and for 100 full windows:
              the time the merge adds must grow with the size of the files, not faster

Each figure is the best of N runs; the peak memory is the largest resident set of the command's process. Export
and import run in turn with their floors and write into a folder in memory (/dev/shm), so that neither times a
virtual disk holding back writes; everything written so far goes to the disk before each run.
"""
import argparse
import os
import pathlib
import shutil
import subprocess
import sys
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent


def run(command, output=subprocess.DEVNULL):
    """Seconds and peak resident kilobytes of one run of `command`, which must succeed."""
    start = time.perf_counter()
    process = subprocess.Popen(command, stdout=output, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(process.pid, 0)
    seconds = time.perf_counter() - start
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        sys.exit(f'{command[0]} failed ({process.returncode}): {process.stderr.read().decode(errors="replace")}')
    return seconds, usage.ru_maxrss


def best(runs, make_command, before=None):
    """The fastest of `runs` runs and the largest peak memory among them. Before each run the data written so
    far goes to the disk, so that no command is held up writing back what the ones before it wrote."""
    seconds, peak = [], 0
    for index in range(runs):
        if before:
            before(index)
        os.sync()
        taken, resident = run(make_command(index))
        seconds.append(taken)
        peak = max(peak, resident)
    return min(seconds), peak


def best_pair(runs, make_command, make_floor, before=None):
    """`best` of a command and of its floor, run in turn, so that a machine whose speed drifts during the
    measurement slows both alike."""
    seconds, floor_seconds, peak, floor_peak = [], [], 0, 0
    for index in range(runs):
        if before:
            before(index)
        os.sync()
        taken, resident = run(make_command(index))
        os.sync()
        floor_taken, floor_resident = run(make_floor(index))
        seconds.append(taken)
        floor_seconds.append(floor_taken)
        peak, floor_peak = max(peak, resident), max(floor_peak, floor_resident)
    return (min(seconds), peak), (min(floor_seconds), floor_peak)


def add_user_lines(source, count):
    """Inserts `count` lines of the user's, evenly spread, into the generated Fortran source `source`."""
    lines = source.read_bytes().split(b'\r\n')
    step = max(1, len(lines) // count)
    for number in reversed(range(count)):
        lines.insert(number * step + 1, b'\t\t\t\tcall UserStep(%d)' % number)
    source.write_bytes(b'\r\n'.join(lines))


def merge_figures(guxgen, writer, work, windows, runs):
    """(first generation, generation again with user lines, bytes of the handler sources) for a project of
    `windows` full windows."""
    root = work / f'Merge{windows}'
    subprocess.run([str(writer), str(root), str(windows)], check=True)
    project_folder = root / 'Projects' / 'Bench'
    target = root / 'FORTRAN PROGRAMS' / 'Merge'
    command = [str(guxgen), 'generate', str(project_folder), str(target), '--home', str(root)]

    def fresh(_):
        shutil.rmtree(target, ignore_errors=True)

    def with_user_lines(index):
        fresh(index)
        run(command)
        add_user_lines(target / 'GUX_Button_Handlers.f90', 200)

    first = best(runs, lambda _: command, before=fresh)
    merged = best(runs, lambda _: command, before=with_user_lines)
    sources = sum(f.stat().st_size for f in target.glob('GUX_*.f90'))
    return first, merged, sources


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--runs', type=int, default=5)
    parser.add_argument('--work', type=pathlib.Path, default=pathlib.Path('/tmp/gux-whole-process'))
    parser.add_argument('--outputs', type=pathlib.Path, default=pathlib.Path('/dev/shm/gux-whole-process'),
                        help='where export and import write, and their floors (the work folder when its parent '
                             'is missing)')
    parser.add_argument('--build', type=pathlib.Path, default=ROOT / 'build' / 'native',
                        help='the build tree that holds guxgen and write_full_capacity_project')
    options = parser.parse_args()
    guxgen = options.build / 'src' / 'guxgen'
    writer = options.build / 'bench' / 'write_full_capacity_project'
    for program in (guxgen, writer):
        if not program.exists():
            sys.exit(f'{program} is missing: build it first (cmake --build {options.build} '
                     '--target guxgen write_full_capacity_project)')

    work = options.work
    shutil.rmtree(work, ignore_errors=True)
    subprocess.run([str(writer), str(work)], check=True)
    project_folder = work / 'Projects' / 'Bench'
    project_file = project_folder / 'Bench.gux'
    targets = work / 'FORTRAN PROGRAMS'

    def target(index):
        return targets / f'New{index}'

    def clear(index):
        shutil.rmtree(target(index), ignore_errors=True)

    def generate(index):
        return [str(guxgen), 'generate', str(project_folder), str(target(index)), '--home', str(work)]

    rows = []
    check = best(options.runs, lambda _: [str(guxgen), 'check', str(project_file)])
    cat = best(options.runs, lambda _: ['cat', str(project_file)])
    rows.append(('guxgen check', check, 'cat of the file', cat, 2.0))

    # The text twin: each run writes a new file, as its floor does (a file written over another one is put on
    # the disk at once by ext4), into a folder in memory where there is one. After a few hundred megabytes a
    # virtual disk holds back every further write for seconds, which would time the disk rather than the
    # command, and the floors of import and check write nothing.
    outputs = options.outputs if options.outputs.parent.is_dir() else work / 'Outputs'

    def clear_outputs(_):
        shutil.rmtree(outputs, ignore_errors=True)
        outputs.mkdir(parents=True)

    text = work / 'Bench.json'
    run([str(guxgen), 'export', str(project_folder), str(text)])
    export, copy_text = best_pair(
        options.runs, lambda _: [str(guxgen), 'export', str(project_folder), str(outputs / 'Exported.json')],
        lambda _: ['cp', str(text), str(outputs / 'Copy.json')], before=clear_outputs)
    rows.append(('guxgen export', export, 'cp of the JSON', copy_text, 5.0))
    imported, cat_text = best_pair(
        options.runs, lambda _: [str(guxgen), 'import', str(text), str(outputs / 'Imported.gux')],
        lambda _: ['cat', str(text)], before=clear_outputs)
    rows.append(('guxgen import', imported, 'cat of the JSON', cat_text, 10.0))
    shutil.rmtree(outputs, ignore_errors=True)

    first = best(options.runs, generate, before=clear)
    copy_from = target(0)
    copy = best(options.runs, lambda index: ['cp', '-r', str(copy_from), str(targets / f'Copy{index}')],
                before=lambda index: shutil.rmtree(targets / f'Copy{index}', ignore_errors=True))
    rows.append(('guxgen generate, new folder', first, 'cp -r of its output', copy, 3.0))

    again = best(options.runs, lambda _: generate(0))
    rows.append(('guxgen generate again', again, 'a first generation', first, 1.5))

    half = merge_figures(guxgen, writer, work, 50, options.runs)
    full = merge_figures(guxgen, writer, work, 100, options.runs)

    size = project_file.stat().st_size
    output = sum(f.stat().st_size for f in copy_from.iterdir() if f.is_file())
    print(f'Full-capacity project: {size / 1e6:.1f} MB project file, {output / 1e6:.1f} MB generated; '
          f'best of {options.runs} runs')
    print(f'{"command":30} {"seconds":>8} {"peak MB":>8}   {"against":22} {"seconds":>8}  {"ratio":>6}  goal')
    for name, (seconds, peak), baseline_name, (baseline, _), goal in rows:
        ratio = seconds / baseline if baseline > 0 else float('inf')
        print(f'{name:30} {seconds:8.3f} {peak / 1024:8.1f}   {baseline_name:22} {baseline:8.3f}  '
              f'{ratio:5.1f}x  <= {goal}x')
    print(f'peak memory goal of generate and import: <= {(2 * size / 1e6) + 20:.1f} MB (twice the project file and '
          '20 MB)')
    print('generate again with 200 user lines in the button handlers (the merge):')
    print(f'{"windows":>8} {"sources MB":>11} {"first s":>8} {"merged s":>9} {"merge adds s":>13} {"peak MB":>8}')
    for windows, ((first, _), (merged, peak), sources) in ((50, half), (100, full)):
        print(f'{windows:8} {sources / 1e6:11.1f} {first:8.3f} {merged:9.3f} {merged - first:13.3f} {peak / 1024:8.1f}')
    growth = (full[1][0] - full[0][0]) / max(half[1][0] - half[0][0], 1e-9)
    print(f'the merge\'s time grew {growth:.1f}x for {full[2] / half[2]:.1f}x the size of the sources '
          f'(goal: no faster than the size)')
    shutil.rmtree(work, ignore_errors=True)


if __name__ == '__main__':
    main()
