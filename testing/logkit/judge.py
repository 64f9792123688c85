"""Works logs with python-can, the independent judge of our formats.

judge.py dump LOG            one line a frame (error frames are none): milliseconds since the first, identifier, marks, channel, length, data
judge.py copy LOG COPY       writes the frames again, in python-can's own form
judge.py start BLF           the log's start, then one line a frame: its time; both in seconds since 1970
judge.py time LOG COPY       the frames a second at which it writes COPY and reads it back
judge.py read LOG            the frames a second at which it reads LOG
judge.py sample COUNT LOG... writes the same varied frames, error frames among them, into each LOG
"""
import random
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


def start(path):
    reader = can.LogReader(path)
    print(f"{reader.start_timestamp:.6f}")
    for frame in reader:
        print(f"{frame.timestamp:.6f}")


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


def sample(count, *paths):
    rand = random.Random(1)
    frames = []
    stamp = 1000.0
    for _ in range(int(count)):
        stamp += rand.choice((0, 0, 0.001, 0.002, 0.25))
        extended = rand.random() < 0.5
        fields = dict(timestamp=stamp, channel=rand.randrange(4), is_rx=rand.random() < 0.7, is_extended_id=extended,
                      arbitration_id=rand.randrange(0x20000000 if extended else 0x800))
        kind = rand.randrange(10)
        if kind == 0:
            frames.append(can.Message(is_error_frame=True, **fields))
        elif kind == 1:
            frames.append(can.Message(is_remote_frame=True, dlc=rand.randrange(9), **fields))
        elif kind < 6:
            frames.append(can.Message(data=rand.randbytes(rand.randrange(9)), **fields))
        else:
            length = rand.choice((0, 1, 7, 8, 12, 16, 20, 24, 32, 48, 64))
            frames.append(can.Message(is_fd=True, bitrate_switch=rand.random() < 0.5,
                                      error_state_indicator=rand.random() < 0.3, data=rand.randbytes(length), **fields))
    for path in paths:
        write(frames, path)


{"dump": dump, "start": start, "copy": copy, "time": measure, "read": read_rate, "sample": sample}[sys.argv[1]](*sys.argv[2:])
