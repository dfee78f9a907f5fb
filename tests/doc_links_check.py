#!/usr/bin/env python3
"""Every relative link and picture of the Markdown documents (README.md, CHANGELOG.md, docs/*.md) names a file
or folder of the repository, and every #anchor names a heading of the document it points into (GitHub's
anchors: lower case, blanks as "-", punctuation dropped). Prints each broken link and exits 1, or exits 0."""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1])
documents = [root / "README.md", root / "CHANGELOG.md", *sorted((root / "docs").glob("*.md"))]
LINK = re.compile(r"!?\[[^\]]*\]\(([^)\s]+)(?:\s+\"[^\"]*\")?\)")


def without_blocks(text):
    return re.sub(r"^```.*?^```", "", text, flags=re.S | re.M)


def without_code(text):
    """The text without fenced blocks and inline code, where brackets are Fortran or shell."""
    return re.sub(r"`[^`\n]*`", "", without_blocks(text))


def anchors(path):
    found = set()
    for heading in re.findall(r"^#+\s+(.*)$", without_blocks(path.read_text(encoding="utf-8")), re.M):
        slug = re.sub(r"[^\w\- ]", "", heading.strip().lower()).replace(" ", "-")
        found.add(slug)
    return found


faults = []
for document in documents:
    if not document.exists():
        faults.append(f"{document.relative_to(root)} is missing")
        continue
    for target in LINK.findall(without_code(document.read_text(encoding="utf-8"))):
        if re.match(r"[a-z]+:", target):
            continue
        file_part, _, anchor = target.partition("#")
        linked = (document.parent / file_part).resolve() if file_part else document
        if not linked.exists():
            faults.append(f"{document.relative_to(root)}: {target}: no such file")
        elif anchor and linked.suffix == ".md" and anchor not in anchors(linked):
            faults.append(f"{document.relative_to(root)}: {target}: no such heading")
for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)
