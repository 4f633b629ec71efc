"""Runs the *.rules.py files, each in a process of its own, and keeps their output until what they read changes."""

import inspect
import multiprocessing
import pickle
import random
import runpy
import sys
import traceback
from pathlib import Path
from typing import NamedTuple

from . import files
from .destination import Destination
from .model import ContentError, Origin

SUFFIX = ".rules.py"
TOOLS = Path(__file__).resolve().parents[1]


class RuleFile(NamedTuple):
    root: Path
    path: Path
    destination: Destination

    def name_of(self, path):
        return Path(path).relative_to(self.root.parent).as_posix()


class Run:
    """The state of the one rule file that this process runs; the rules module adds to it."""

    current = None

    def __init__(self, rule):
        self.rule = rule
        self.items = []
        self.inputs = {str(rule.path)}

    def origin(self, frames=None):
        """The innermost line of content code among the frames, by default those of the call stack."""
        frames = frames or traceback.walk_stack(inspect.currentframe())
        for frame, line in frames:
            if frame.f_code.co_filename.startswith(f"{self.rule.root}/"):
                return Origin(self.rule.name_of(frame.f_code.co_filename), line)
        return Origin(self.rule.name_of(self.rule.path))


def _imported_files(root):
    paths = (getattr(module, "__file__", None) or "" for module in list(sys.modules.values()))
    return {path for path in paths if path.startswith((f"{root}/", f"{TOOLS}/"))}


def _execute(rule):
    run = Run.current = Run(rule)
    sys.path.append(str(rule.root))
    random.seed(rule.name_of(rule.path))
    try:
        runpy.run_path(str(rule.path), run_name="__main__")
    except ContentError:
        raise
    except SyntaxError as error:
        raise ContentError(Origin(error.filename, error.lineno), error.msg) from None
    except Exception as error:
        frames = list(traceback.walk_tb(error.__traceback__))[::-1]
        raise ContentError(run.origin(frames), f"{type(error).__name__}: {error}") from None
    return pickle.dumps((rule, files.fingerprint(run.inputs | _imported_files(rule.root)), run.items))


def run_all(rules, cache_folder):
    """Everything that the rule files emit, in their order."""
    def cache_of(rule):
        return cache_folder / f"{rule.name_of(rule.path)}.pickle"

    outputs = {}
    for rule in rules:
        cached_rule, inputs, items = files.recall(cache_of(rule), (None, None, None))
        if cached_rule == rule and files.fingerprint(inputs) == inputs:
            outputs[rule] = items

    stale = [rule for rule in rules if rule not in outputs]
    if stale:
        workers = min(len(stale), multiprocessing.cpu_count())
        with multiprocessing.get_context("fork").Pool(workers, maxtasksperchild=1) as pool:
            results = pool.map(_execute, stale, chunksize=1)
        # Unpickling imports modules, and a worker forked in the middle of an import would wait for its lock for ever.
        for rule, inputs, items in map(pickle.loads, results):
            files.remember(cache_of(rule), (rule, inputs, items))
            outputs[rule] = items
    return [item for rule in rules for item in outputs[rule]]
