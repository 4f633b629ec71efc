"""A small synthesiser. A recipe is a value that describes a sound; the build renders it once and caches the result."""

from .instruments import *
from .recipe import Noise, Recipe, Struck, Tone
