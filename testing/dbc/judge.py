"""Reads a DBC file with canmatrix. Standard input has one "identifier hex-payload" line for each frame.

judge.py raw FILE      prints the raw value of every signal of every frame, in the order of the signals' names
judge.py speed FILE    prints the seconds that a parse takes, and the physical values decoded in a second
"""

import logging
import sys
import time

logging.disable(logging.WARNING)

import canmatrix.formats


def main(command, path):
    started = time.perf_counter()
    database = canmatrix.formats.loadp_flat(path)
    parse_seconds = time.perf_counter() - started

    messages = {message.arbitration_id.to_compound_integer(): message for message in database.frames}
    frames = [(messages[int(number)], bytes.fromhex(payload)) for number, payload in map(str.split, sys.stdin)]

    if command == "raw":
        for message, payload in frames:
            for _, value in sorted(message.decode(payload).items()):
                print(value.raw_value)
    else:
        started = time.perf_counter()
        values = [value.phys_value for message, payload in frames for value in message.decode(payload).values()]
        print(parse_seconds, len(values) / (time.perf_counter() - started))


if __name__ == "__main__":
    main(*sys.argv[1:])
