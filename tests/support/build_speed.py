"""A build under the sanitizers runs the game several times slower than a player's build; ctest tells the tests how
many times through SPA_TEST_TIME_SCALE, and a test gives each run of the game that much longer before calling it stuck."""
import os

SLOWER = float(os.environ.get('SPA_TEST_TIME_SCALE', '1'))


def allowing(seconds):
    return seconds * SLOWER
