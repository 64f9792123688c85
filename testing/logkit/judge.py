"""Works logs with python-can, the independent judge of our formats.

judge.py dump LOG            one line a frame (error frames are none): milliseconds since the first, identifier, marks, channel, length, data
judge.py copy LOG COPY       writes the frames again, in python-can's own form
judge.py time LOG COPY       the frames a second at which it writes COPY and reads it back
judge.py read LOG            the frames a second at which it reads LOG
"""
import sys
import time

import can


def dump(path):
    start = None
    for frame in can.LogReader(path):
        if frame.is_error_frame:
            continue
        start = frame.timestamp if start is None else start
        marks = (frame.is_extended_id, frame.is_remote_frame, frame.is_fd, frame.bitrate_switch, not frame.is_rx)
        print(round((frame.timestamp - start) * 1000), f"{frame.arbitration_id:X}", "".join(str(int(m)) for m in marks),
              frame.channel, frame.dlc, frame.data.hex())


def write(frames, path):
    with can.Logger(path) as writer:
        for frame in frames:
            writer.on_message_received(frame)


def copy(path, copy_path):
    write(can.LogReader(path), copy_path)


def measure(path, copy_path):
    frames = list(can.LogReader(path))
    start = time.perf_counter()
    write(frames, copy_path)
    written = time.perf_counter()
    count = sum(1 for _ in can.LogReader(copy_path))
    print(len(frames) / (written - start), count / (time.perf_counter() - written))


def read_rate(path):
    start = time.perf_counter()
    count = sum(1 for _ in can.LogReader(path))
    print(count / (time.perf_counter() - start))


{"dump": dump, "copy": copy, "time": measure, "read": read_rate}[sys.argv[1]](*sys.argv[2:])
