"""Collects timed MIDI events and has FluidSynth play them."""

import os
import struct
import subprocess

from .instruments import PROGRAMS

SOUND_FONT = os.environ.get("HEXBOUND_SOUND_FONT", "/usr/share/sounds/sf2/TimGM6mb.sf2")
VOLUME, PAN, REVERB = 7, 10, 91

_DRUM_CHANNEL = 9
_BEND_RANGE = 12
_BEND_STEPS = 32
# At the default tempo of two beats a second, a tick is a millisecond.
_TICKS_PER_BEAT = 500
_ROOM = ("synth.reverb.room-size=0.7", "synth.reverb.damp=0.4", "synth.reverb.width=0.9", "synth.reverb.level=0.7")


def _variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.append(number & 0x7F | 0x80)
    return bytes(reversed(groups))


class Performance:
    """Instruments and the notes that they play; times are in seconds."""

    def __init__(self):
        self._events = []
        self._free_channels = [channel for channel in range(16) if channel != _DRUM_CHANNEL]

    def add_instrument(self, name):
        if name == "drums":
            return _DRUM_CHANNEL
        channel = self._free_channels.pop(0)
        self._add(0, 0xC0 | channel, PROGRAMS[name])
        return channel

    def control(self, channel, controller, value):
        self._add(0, 0xB0 | channel, controller, value)

    def note(self, channel, key, start, length, velocity):
        self._add(start, 0x90 | channel, key, velocity)
        self._add(start + length, 0x80 | channel, key, 0)

    def bend(self, channel, semitones, length):
        for controller, value in ((101, 0), (100, 0), (6, _BEND_RANGE)):
            self.control(channel, controller, value)
        for step in range(_BEND_STEPS + 1):
            progress = step / _BEND_STEPS
            value = 8192 + round(8191 * progress * semitones / _BEND_RANGE)
            self._add(progress * length, 0xE0 | channel, value & 0x7F, value >> 7)

    def render(self, target, seconds, rate, reverb):
        midi_file = target.with_suffix(".mid")
        midi_file.write_bytes(self._encode(seconds))
        settings = [argument for setting in _ROOM for argument in ("-o", setting)]
        command = ["fluidsynth", "-niq", "-C0", f"-R{int(reverb)}", "-g", "0.2", "-r", str(rate), "-O", "float",
                   "-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0", *settings,
                   "-F", target, SOUND_FONT, midi_file]
        result = subprocess.run(command, capture_output=True, text=True, check=False)
        if result.returncode != 0:
            raise ValueError(f"fluidsynth: {result.stderr.strip()}")

    def _add(self, seconds, *data):
        self._events.append((round(seconds * 2 * _TICKS_PER_BEAT), bytes(data)))

    def _encode(self, seconds):
        events = sorted(self._events, key=lambda event: event[0])
        end_of_track = (max(events[-1][0], round(seconds * 2 * _TICKS_PER_BEAT)), b"\xff\x2f\x00")
        track, now = bytearray(), 0
        for tick, data in [*events, end_of_track]:
            track += _variable_length(tick - now) + data
            now = tick
        return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, _TICKS_PER_BEAT, b"MTrk", len(track)) + track
