"""The three sources of sound and the ways to combine them: `a + b`, `a * gain`, `a.at(seconds)`, `a.room()`."""

import functools
import io
import math
import operator
import random
import struct
import wave
from dataclasses import dataclass

RATE = 24000
HIGHEST_PITCH = RATE * 0.42
_DECAYS_TO_SILENCE = 6
_WAVETABLE_SIZE = 1024


def _count(seconds):
    return round(seconds * RATE)


def _glide(points, count):
    """Frequencies that pass through the evenly spaced points."""
    if len(points) == 1:
        return [points[0]] * count
    positions = (divmod(index * (len(points) - 1) / count, 1) for index in range(count))
    return [points[int(leg)] * (points[int(leg) + 1] / points[int(leg)]) ** along for leg, along in positions]


def _faded(samples, attack, release):
    rise, fall = min(_count(attack), len(samples)), min(_count(release), len(samples))
    for index in range(rise):
        samples[index] *= math.sin(index / rise * math.pi / 2) ** 2
    for index in range(fall):
        samples[-1 - index] *= (index / fall) ** 2
    return samples


def _add_into(target, start, samples, gain=1.0):
    end = start + len(samples)
    target.extend([0.0] * (end - len(target)))
    target[start:end] = [old + new * gain for old, new in zip(target[start:end], samples)]


@functools.lru_cache(maxsize=256)
def _rendered(recipe):
    return recipe.render()


class Recipe:
    def __add__(self, other):
        return Mix(self._layers() + other._layers())

    def __radd__(self, zero):
        """Lets sum() mix recipes."""
        return self

    def __mul__(self, factor):
        return Mix(tuple((start, gain * factor, source) for start, gain, source in self._layers()))

    def at(self, seconds):
        return Mix(tuple((start + seconds, gain, source) for start, gain, source in self._layers()))

    def room(self, wetness=0.2, tail=0.45):
        return Room(self, wetness, tail)

    def loop(self, seconds):
        """Exactly that long; what rings on past the end is heard at the start, so the seam is inaudible."""
        return Loop(self, seconds)

    def level(self, loudness):
        """Scaled so that the loudest tenth of a second has that root mean square."""
        return Levelled(self, loudness)

    def wav(self):
        samples = self.render()
        scale = 32767 * 0.9 / max(0.9, max(map(abs, samples)))
        buffer = io.BytesIO()
        with wave.open(buffer, "wb") as file:
            file.setparams((1, 2, RATE, len(samples), "NONE", ""))
            file.writeframes(struct.pack(f"={len(samples)}h", *(round(it * scale) for it in samples)))
        return buffer.getvalue()

    def _layers(self):
        return ((0.0, 1.0, self),)


@dataclass(frozen=True)
class Struck(Recipe):
    """Something hit or plucked. A partial is (multiple of the pitch, gain, seconds to decay to 1/e)."""

    pitch: float
    partials: tuple
    attack: float = 0.003

    def render(self):
        samples = []
        for multiple, gain, decay in self.partials:
            if self.pitch * multiple < HIGHEST_PITCH:
                turn, loss = math.tau * self.pitch * multiple / RATE, -1 / (decay * RATE)
                count = _count(decay * _DECAYS_TO_SILENCE)
                _add_into(samples, 0, [math.sin(turn * it) * math.exp(loss * it) for it in range(count)], gain)
        return _faded(samples, self.attack, 0.01)


@dataclass(frozen=True)
class Tone(Recipe):
    """A held tone that glides through its pitches. `harmonics` are the gains of the pitch's multiples."""

    pitches: tuple
    seconds: float
    harmonics: tuple = (1.0,)
    attack: float = 0.01
    release: float = 0.05
    vibrato: float = 0.0
    vibrato_rate: float = 5.5

    def render(self):
        audible = list(enumerate(self.harmonics[:int(HIGHEST_PITCH / max(self.pitches))], 1))
        cycle = [
            sum(gain * math.sin(math.tau * multiple * index / _WAVETABLE_SIZE) for multiple, gain in audible)
            for index in range(_WAVETABLE_SIZE + 1)
        ]
        samples, phase, wobble = [], 0.0, math.tau * self.vibrato_rate / RATE
        for index, pitch in enumerate(_glide(self.pitches, _count(self.seconds))):
            step = int(phase)
            samples.append(cycle[step] + (cycle[step + 1] - cycle[step]) * (phase - step))
            phase = (phase + pitch * (1 + self.vibrato * math.sin(wobble * index)) * _WAVETABLE_SIZE / RATE) % _WAVETABLE_SIZE
        return _faded(samples, self.attack, self.release)


@dataclass(frozen=True)
class Noise(Recipe):
    """Air, water or cloth: noise through a band filter that glides through `centres`. A higher `focus` narrows the band."""

    centres: tuple
    seconds: float
    focus: float = 1.0
    attack: float = 0.005
    release: float = 0.05

    def render(self):
        chance = random.Random(repr(self))
        samples, band, low = [], 0.0, 0.0
        for centre in _glide(self.centres, _count(self.seconds)):
            # A state-variable filter in its trapezoidal form, which stays stable up to the highest pitches.
            tuning = math.tan(math.pi * min(centre, HIGHEST_PITCH) / RATE)
            output = (band + tuning * (chance.uniform(-1, 1) - low)) / (1 + tuning * (tuning + 1 / self.focus))
            band, low = 2 * output - band, low + 2 * tuning * output
            samples.append(output)
        peak = max(map(abs, samples))
        return _faded([it / peak for it in samples], self.attack, self.release)


@dataclass(frozen=True)
class Mix(Recipe):
    layers: tuple

    def render(self):
        samples = []
        for start, gain, source in self.layers:
            _add_into(samples, _count(start), _rendered(source), gain)
        return samples

    def _layers(self):
        return self.layers


def _echoed(samples, delay, feedback):
    echoes = [0.0] * delay
    for start in range(0, len(samples) - delay, delay):
        echoes += [(new + old) * feedback for new, old in zip(samples[start:start + delay], echoes[start:])]
    return echoes[:len(samples)]


def _diffused(samples, delay, amount=0.6):
    """An all-pass filter: it smears echoes without colouring them."""
    return [(1 - amount**2) / amount * echo - amount * dry for dry, echo in zip(samples, _echoed(samples, delay, amount))]


@dataclass(frozen=True)
class Room(Recipe):
    """Reverberation that dies away in `tail` seconds."""

    source: Recipe
    wetness: float
    tail: float

    def render(self):
        dry = self.source.render() + [0.0] * _count(self.tail / 3)
        wet = [0.0] * len(dry)
        for seconds in (0.0297, 0.0371, 0.0411, 0.0437):
            wet = list(map(operator.add, wet, _echoed(dry, _count(seconds), 0.001 ** (seconds / self.tail))))
        wet = _diffused(_diffused(wet, _count(0.005)), _count(0.0017))
        return _faded([direct + echo * self.wetness / 2 for direct, echo in zip(dry, wet)], 0, self.tail / 3)


@dataclass(frozen=True)
class Loop(Recipe):
    source: Recipe
    seconds: float

    def render(self):
        whole, count = self.source.render(), _count(self.seconds)
        samples = [0.0] * count
        for start in range(0, len(whole), count):
            _add_into(samples, 0, whole[start:start + count])
        return samples


@dataclass(frozen=True)
class Levelled(Recipe):
    source: Recipe
    loudness: float

    def render(self):
        samples, window = self.source.render(), _count(0.1)
        loudest = max(math.hypot(*samples[start:start + window]) for start in range(0, len(samples), window // 2))
        gain = self.loudness * math.sqrt(window) / loudest
        return [it * gain for it in samples]
