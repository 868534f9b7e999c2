"""Loaded by every Python started with this folder on PYTHONPATH: the memory soak (bench/soak.py)
puts it there for the local web service that the run command starts, so that the service itself
is run unchanged. With LUMIVEX_SOAK_PROBE naming a file, SIGUSR1 appends one JSON line to it: the
heap in use (what tracemalloc traces, when PYTHONTRACEMALLOC switched it on, and what malloc has
handed out and not had back) and, with tracemalloc keeping more than one frame, the call sites whose
memory grew most since the last report. The line {"ready": true} tells that the handler is in place
(before it, SIGUSR1 would end the service)."""

import json
import os
import signal
import sys
import threading

_path = os.environ.get("LUMIVEX_SOAK_PROBE")
_last = []


def _malloc_in_use():
    import ctypes

    class Mallinfo2(ctypes.Structure):
        _fields_ = [(name, ctypes.c_size_t) for name in (
            "arena", "ordblks", "smblks", "hblks", "hblkhd", "usmblks", "fsmblks", "uordblks",
            "fordblks", "keepcost")]

    libc = ctypes.CDLL(None)
    libc.mallinfo2.restype = Mallinfo2
    info = libc.mallinfo2()
    return info.uordblks + info.hblkhd


def _report(signum, frame):
    import tracemalloc
    figures = {"malloc": _malloc_in_use(), "blocks": sys.getallocatedblocks()}
    if tracemalloc.is_tracing():
        figures["traced"] = tracemalloc.get_traced_memory()[0]
        if tracemalloc.get_traceback_limit() > 1:
            snapshot = tracemalloc.take_snapshot().filter_traces(
                [tracemalloc.Filter(False, tracemalloc.__file__)])
            if _last:
                growth = snapshot.compare_to(_last[0], "traceback")[:8]
                figures["growth"] = [
                    {"bytes": stat.size_diff, "blocks": stat.count_diff,
                     "where": stat.traceback.format(limit=12)} for stat in growth]
            _last[:] = [snapshot]
    with open(_path, "a", encoding="utf-8") as handle:
        handle.write(json.dumps(figures) + "\n")


if _path and threading.current_thread() is threading.main_thread():
    signal.signal(signal.SIGUSR1, _report)
    with open(_path, "a", encoding="utf-8") as _handle:
        _handle.write(json.dumps({"ready": True, "pid": os.getpid()}) + "\n")
