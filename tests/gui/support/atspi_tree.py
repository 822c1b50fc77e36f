#!/usr/bin/python3
"""Prints what assistive technology sees of a running program, one accessible per line:
depth, role and name, separated by tabs. With a role and a name, it then does the first
action of the first accessible that has them, as a screen reader's user would."""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def walk(accessible, depth, found, wanted):
    role, name = accessible.get_role_name(), accessible.get_name() or ""
    print("%d\t%s\t%s" % (depth, role, name))
    if wanted == (role, name) and not found:
        found.append(accessible)
    for i in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(i)
        if child is not None:
            walk(child, depth + 1, found, wanted)


def main():
    program = sys.argv[1]
    wanted = (sys.argv[2], sys.argv[3]) if len(sys.argv) > 3 else None
    found = []
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(i)
        if application is not None and application.get_name() == program:
            walk(application, 0, found, wanted)
    if wanted is not None:
        if not found:
            return 1
        try:
            Atspi.Action.do_action(found[0], 0)
        except GLib.Error:
            pass  # a modal dialog keeps the answer back; the action is done all the same
    return 0


if __name__ == "__main__":
    sys.exit(main())
