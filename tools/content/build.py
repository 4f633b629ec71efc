#!/usr/bin/env python3
"""Builds the text sources of content/ into the game's bundles. docs/content.md describes both."""

import argparse
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from pipeline.builder import build
from pipeline.model import ContentError


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path, help="the content folder")
    parser.add_argument("output", type=Path, help="the folder that receives shipped/ and host/")
    parser.add_argument("--app-version", default="2.5.0", help="the version in the content host's addresses")
    options = parser.parse_args()
    try:
        build(options.source.resolve(), options.output.resolve(), options.app_version)
    except ContentError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
