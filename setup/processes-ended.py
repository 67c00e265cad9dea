"""Checks that no process of a run outlives it: lists every process that carries the run's mark
in its environment (ZARVO_TEST_RUN=MARK), but for this check and the processes it runs under.
    processes-ended.py MARK
"""
import os
import sys


def parent_of(pid):
    with open(f"/proc/{pid}/stat", "rb") as stat:
        # The command's name, in brackets, may hold spaces; the parent follows the state.
        return int(stat.read().rsplit(b")", 1)[1].split()[1])


def ancestors():
    pid, chain = os.getpid(), set()
    while pid > 1:
        chain.add(pid)
        pid = parent_of(pid)
    return chain


def main():
    mark = b"ZARVO_TEST_RUN=" + sys.argv[1].encode()
    ours = ancestors()
    left = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) in ours:
            continue
        try:
            with open(f"/proc/{entry}/environ", "rb") as environ:
                if mark not in environ.read().split(b"\0"):
                    continue
            with open(f"/proc/{entry}/cmdline", "rb") as cmdline:
                command = cmdline.read().replace(b"\0", b" ").decode(errors="replace").strip()
            left.append(f"  {entry} (parent {parent_of(entry)}): {command}")
        except OSError:  # ended meanwhile, or not ours to read
            continue
    if left:
        print("FAIL: processes of the run are still alive:", *left, sep="\n", file=sys.stderr)
        return 1
    print("no process of the run is left")
    return 0


sys.exit(main())
