#!/usr/bin/env python3
"""Fails when a room includes a header of a room above it, or a library that is not its to know."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# Lowest first: a room may include itself and the rooms before it.
ROOMS = ["engine", "platform", "foundation", "data", "net", "ui", "ads", "shell", "battle",
         "lobby", "localserver", "app"]

# The local server is the other end of the wire, so it shares no game code with the client.
LOCAL_SERVER_SEES = {"engine", "platform", "foundation", "data", "localserver"}

BACKEND_LIBRARY = re.compile(r"SDL|pango|cairo")
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')


def fault(source: Path, room: str, bracket: str, header: str) -> str | None:
    if bracket == "<":
        if BACKEND_LIBRARY.match(header) and ROOT / "src/engine/backend" not in source.parents:
            return "only engine/backend may include it"
        return None
    target = header.split("/")[0]
    if target not in ROOMS:
        return "name the header by its path from its room"
    allowed = LOCAL_SERVER_SEES if room == "localserver" else ROOMS[:ROOMS.index(room) + 1]
    return None if target in allowed else f"{room} may not know {target}"


def main() -> int:
    faults = 0
    for room in ROOMS:
        folder = ROOT / room if room == "localserver" else ROOT / "src" / room
        for source in sorted(p for p in folder.rglob("*") if p.suffix in (".h", ".cpp")):
            for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
                include = INCLUDE.match(line)
                if include and (why := fault(source, room, *include.groups())):
                    print(f"{source.relative_to(ROOT)}:{number}: {include[2]}: {why}")
                    faults += 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
