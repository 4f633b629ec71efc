"""Designs every level: who comes, what they want, how fast they come and what it takes to win."""

import math
import random
import re
from functools import cache
from typing import NamedTuple

from spas.opening import OPENING
from spas.spa import TRAIT_DEBUTS

SUB_LEVELS = 3
PLAIN_KINDS = ("SpaRegular", "OfficeWorker", "Granny", "GamerGirl", "Karen", "Athlete")
RARE_KINDS = ("Actor", "Influencer")
RARE_KINDS_LEVEL = 33

# Tutorials explain these objectives at these levels, and the later pair in an experiment.
LESSON_OBJECTIVES = {12: "Likes", 112: "Likes", 32: "Happiness", 117: "Happiness"}
OBJECTIVE_CYCLE = ("DynamicMoney", "Customers", "Likes", "DynamicMoney", "Tips", "Happiness", "DynamicMoney", "Likes", "Customers")
CONSTRAINT_CYCLE = ("", "CustomersLeft", "", "TimeSpent", "", "ItemDiscard", "", "LostRequest", "TimeSpent", "", "")

# What a request costs the heroine, in seconds.
WALK_SECONDS = 2.0
FETCH_SECONDS = 3.5
CHECKOUT_SECONDS = 2.5
FIRST_ARRIVAL_SECONDS = 1
LAST_VISIT_SECONDS = 35


class Tuning(NamedTuple):
    slack: float  # The time between arrivals, against the work that each brings.
    share: float  # The goal, against a flawless run.
    patience: int  # Percent.
    crowd: int  # The most customers at once.
    extra_customers: int


TUNING = {
    "Easy": Tuning(slack=1.0, share=0.6, patience=115, crowd=3, extra_customers=-1),
    "Regular": Tuning(slack=0.92, share=0.68, patience=105, crowd=4, extra_customers=0),
    "Hard": Tuning(slack=0.82, share=0.8, patience=95, crowd=4, extra_customers=1),
    "SuperHard": Tuning(slack=0.8, share=0.82, patience=90, crowd=5, extra_customers=2),
}
# The peaks grow with the player: the first ones ask only a little more than a regular level, and their goals reach their
# full height over the first map. Peaks rise by their goals alone: a faster or less patient crowd tips a level with a busy
# station from easy into hopeless.
FIRST_PEAKS = {
    "Hard": Tuning(slack=0.82, share=0.76, patience=95, crowd=4, extra_customers=1),
    "SuperHard": Tuning(slack=0.8, share=0.8, patience=90, crowd=5, extra_customers=2),
}
PEAKS_FULL_FROM = 100
# A level won by smiles spaces its customers out and makes them calmer: in a rush nobody stays perfectly happy.
HAPPINESS_SLACK = 0.1
HAPPINESS_PATIENCE = 15
# The second and third stars of a level ask for more of the same customers.
SHARE_PER_STAR = 0.05
PATIENCE_PER_STAR = -5
LOSSES_THAT_END_A_LEVEL = (3, 3, 2)


class Visit(NamedTuple):
    treatment: object
    task: str
    items: tuple


class Guest(NamedTuple):
    kind: str
    waiting_items: tuple
    visits: tuple

    @property
    def items(self):
        return self.waiting_items + tuple(item for visit in self.visits for item in visit.items)

    @property
    def likes(self):
        """One for each seating, each piece of work, each item, and two at the register."""
        return sum(2 + bool(visit.treatment.pace.finish) for visit in self.visits) + len(self.items) + 2

    @property
    def work_seconds(self):
        paces = [visit.treatment.pace for visit in self.visits]
        treating = sum(pace.start + pace.finish + WALK_SECONDS * (1 + bool(pace.finish)) for pace in paces)
        return treating + sum(FETCH_SECONDS + WALK_SECONDS * bool(item.base) for item in self.items) + CHECKOUT_SECONDS


class Level(NamedTuple):
    spa: object
    number: int  # From 1, over the whole saga.
    objective: str
    difficulty: str
    constraint: str
    guests: tuple
    news: tuple  # The stations and kinds of customer that this level brings in.

    @property
    def in_spa(self):
        return self.number - self.spa.first_level + 1

    @property
    def tuning(self):
        full = TUNING[self.difficulty]
        if self.difficulty in FIRST_PEAKS and self.number < PEAKS_FULL_FROM:
            along = self.number / PEAKS_FULL_FROM
            full = Tuning(*(round(first + (it - first) * along, 3 if isinstance(it, float) else None)
                            for first, it in zip(FIRST_PEAKS[self.difficulty], full)))
        if self.objective == "Happiness":
            full = full._replace(slack=full.slack + HAPPINESS_SLACK, patience=full.patience + HAPPINESS_PATIENCE)
        return full

    def arrival_gaps(self):
        """The seconds before each customer, who comes when the one before is mostly dealt with."""
        return [FIRST_ARRIVAL_SECONDS] + [round(guest.work_seconds * self.tuning.slack, 1) for guest in self.guests[:-1]]

    def share(self, star):
        return self.tuning.share + star * SHARE_PER_STAR

    def patience(self, star):
        return self.tuning.patience + star * PATIENCE_PER_STAR

    def constraint_limit(self, star):
        if self.constraint == "TimeSpent":
            # Time for all the work, or for the last customer to come and be seen to, where they come further apart.
            seconds = max(sum(guest.work_seconds for guest in self.guests), sum(self.arrival_gaps()) + self.guests[-1].work_seconds)
            return 5 * math.ceil((seconds + LAST_VISIT_SECONDS) / 5)
        if self.constraint == "ItemDiscard":
            return 1
        return LOSSES_THAT_END_A_LEVEL[star]


def _written_guests(spa, number, words):
    def items(letters):
        return tuple(spa.items[ord(letter) - ord("a")] for letter in letters)

    def visit(letter, item_letters):
        treatment = spa.treatments[ord(letter) - ord("A")]
        return Visit(treatment, treatment.tasks[0], items(item_letters))

    for turn, word in enumerate(words.split()):
        kind, _, order = word.rpartition(":")
        visits = tuple(visit(*found) for found in re.findall("([A-Z])([a-z]*)", order))
        yield Guest(kind or PLAIN_KINDS[(number - 1 + turn) % len(PLAIN_KINDS)], items(re.match("[a-z]*", order)[0]), visits)


def _drawn_guests(spa, number, difficulty, news, traits):
    chance = random.Random(number)
    in_spa = number - spa.first_level + 1
    progress = in_spa / spa.level_count
    opened = {station for station, level in spa.openings().items() if level <= in_spa}
    treatments = [it for it in spa.treatments if it.station in opened]
    items = [it for it in spa.items if it.station in opened]

    count = 7 + round(3 * progress + spa.index / 9) + TUNING[difficulty].extra_customers
    kinds = _drawn_kinds(traits, number, count, news, chance)
    for turn, kind in enumerate(kinds):
        # Every third customer, from the first, shows off whatever is new.
        def featured(choices):
            return [it for it in choices if it.station in news and turn % 3 == 0 and in_spa > 1]

        stops = 1 + (chance.random() < 0.3 + 0.35 * progress) + (chance.random() < 0.15 * progress)
        route = list(dict.fromkeys(featured(treatments) + chance.sample(treatments, len(treatments))))[:stops]
        wishes = featured(items) or [chance.choice(items) for odds in (0.5 + 0.2 * progress, 0.25 * progress) if chance.random() < odds]
        if kind == "Indecisive":
            wishes = wishes or [chance.choice(items)]
        places = [[] for _ in range(len(route) + 1)]
        for item, place in zip(wishes, chance.sample(places, len(wishes))):
            place.append(item)
        visits = tuple(Visit(it, chance.choice(it.tasks), tuple(place)) for it, place in zip(route, places[1:]))
        yield Guest(kind, tuple(places[0]), visits)


def _drawn_kinds(traits, number, count, news, chance):
    order = chance.sample(PLAIN_KINDS, len(PLAIN_KINDS))
    kinds = [order[turn % len(order)] for turn in range(count)]
    debut = [trait for trait in traits if trait in news]
    if debut:
        kinds[0] = kinds[count // 2] = debut[0]
    elif not news:
        known = [trait for trait in traits if TRAIT_DEBUTS[trait] < number]
        special = chance.sample(known, min(len(known), chance.randint(1, 2)))
        if number >= RARE_KINDS_LEVEL and chance.random() < 0.5:
            special.append(chance.choice(RARE_KINDS))
        for kind, turn in zip(special, chance.sample(range(1, count), len(special))):
            kinds[turn] = kind
    return kinds


def _difficulty(spa, in_spa, is_lesson):
    if is_lesson:
        return "Easy"
    if in_spa == spa.level_count or in_spa % 20 == 0:
        return "SuperHard"
    if in_spa % 5 == 0 and in_spa > 5:
        return "Hard"
    return "Easy" if in_spa % 10 == 1 else "Regular"


def _design(spa, number):
    in_spa = number - spa.first_level + 1
    news = (*(station for station, level in spa.openings().items() if level == in_spa),
            *(trait for trait in spa.traits if TRAIT_DEBUTS[trait] == number))
    if number in OPENING:
        objective, difficulty, words, *constraint = OPENING[number]
        return Level(spa, number, objective, difficulty, "".join(constraint), tuple(_written_guests(spa, number, words)), news)

    is_lesson = bool(news) or number in LESSON_OBJECTIVES
    difficulty = _difficulty(spa, in_spa, is_lesson)
    objective = LESSON_OBJECTIVES.get(number) or OBJECTIVE_CYCLE[number % len(OBJECTIVE_CYCLE)]
    constraint = "" if is_lesson else CONSTRAINT_CYCLE[number % len(CONSTRAINT_CYCLE)]
    # In a rush nobody stays perfectly happy, tips run thin, and some request is bound to be missed.
    if difficulty in ("Hard", "SuperHard"):
        objective = "DynamicMoney" if objective in ("Happiness", "Tips") else objective
        constraint = "" if constraint == "LostRequest" else constraint
    # A toddler wears down whoever he picks, which is no fair test where one lapse counts.
    lapses_count = constraint == "LostRequest" or objective == "Happiness"
    traits = [trait for trait in spa.traits if trait in news or not (lapses_count and trait == "Toddler")]
    return Level(spa, number, objective, difficulty, constraint, tuple(_drawn_guests(spa, number, difficulty, news, traits)), news)


@cache
def levels_of(spa):
    return [_design(spa, number) for number in range(spa.first_level, spa.last_level + 1)]
