"""The furniture of the home as models of rounded primitives. Each stands on its origin and faces +z, the camera's side;
what hangs on a wall has its back at z = 0. `main` and `accent` are a piece's colours, `trim` its metal."""

from art import darker, lighter

WOOD = "#C99467"


def legs(width, depth, height, colour, thickness=0.07):
    return "".join(
        f'<Cylinder size="{thickness} {height}" taper="1.3" round="0" color="{colour}" position="{x * width / 2} {height / 2} {z * depth / 2}"/>'
        for x in (-1, 1) for z in (-1, 1))


def sofa(main, accent, trim):
    return (f'<BlobShadow size="2.4 1.1"/>'
            f'<Box size="2.2 0.42 0.95" position="0 0.29 0" round="0.12" corner="0.2" color="{main}"/>'
            f'<Box size="2.2 0.7 0.28" position="0 0.62 -0.36" round="0.13" color="{darker(main, 0.08)}"/>'
            f'<Box size="0.26 0.55 0.95" position="-1.05 0.45 0" round="0.12" color="{main}"/>'
            f'<Box size="0.26 0.55 0.95" position="1.05 0.45 0" round="0.12" color="{main}"/>'
            f'<Box size="0.92 0.16 0.7" position="-0.47 0.56 0.08" round="0.08" color="{lighter(main, 0.15)}"/>'
            f'<Box size="0.92 0.16 0.7" position="0.47 0.56 0.08" round="0.08" color="{lighter(main, 0.15)}"/>'
            + legs(1.9, 0.7, 0.1, trim, 0.06))


def armchair(main, accent, trim):
    return (f'<BlobShadow size="1.1"/>'
            f'<Box size="0.95 0.4 0.85" position="0 0.3 0" round="0.12" corner="0.2" color="{main}"/>'
            f'<Box size="0.95 0.75 0.25" position="0 0.65 -0.32" round="0.12" color="{darker(main, 0.08)}"/>'
            f'<Box size="0.2 0.5 0.85" position="-0.42 0.45 0" round="0.1" color="{main}"/>'
            f'<Box size="0.2 0.5 0.85" position="0.42 0.45 0" round="0.1" color="{main}"/>'
            f'<Box size="0.62 0.14 0.6" position="0 0.55 0.06" round="0.07" color="{lighter(main, 0.15)}"/>'
            f'<Sphere size="0.3 0.3 0.12" position="0 0.8 -0.15" color="{accent}"/>' + legs(0.8, 0.6, 0.1, trim, 0.06))


def bed(main, accent, trim):
    return (f'<BlobShadow size="2 2.4"/>'
            f'<Box size="1.8 0.35 2.1" position="0 0.22 0" round="0.06" color="{WOOD}"/>'
            f'<Box size="1.8 1.1 0.14" position="0 0.55 -1.02" round="0.08" corner="0.3" color="{darker(main, 0.1)}"/>'
            f'<Box size="1.7 0.26 2.0" position="0 0.5 0.03" round="0.1" color="#FFFDF8"/>'
            f'<Box size="1.72 0.1 1.3" position="0 0.64 0.38" round="0.05" color="{main}"/>'
            f'<Box size="1.72 0.12 0.3" position="0 0.64 -0.15" round="0.05" color="{accent}"/>'
            f'<Box size="0.65 0.18 0.38" position="-0.42 0.72 -0.72" round="0.09" color="#FFFFFF"/>'
            f'<Box size="0.65 0.18 0.38" position="0.42 0.72 -0.72" round="0.09" color="#FFFFFF"/>')


def coffee_table(main, accent, trim):
    return (f'<BlobShadow size="1.4 0.9"/>' + legs(1.0, 0.5, 0.36, trim, 0.06)
            + f'<Box size="1.3 0.07 0.75" position="0 0.39 0" round="0.03" corner="0.2" color="{main}"/>'
            f'<Box size="1.1 0.04 0.55" position="0 0.15 0" round="0.02" color="{darker(main, 0.1)}"/>'
            f'<Cylinder size="0.22 0.12" position="0.3 0.48 0" round="0.03" color="{accent}" gloss="0.6"/>'
            f'<Box size="0.3 0.05 0.22" position="-0.3 0.45 0.05" rotation="0 15 0" color="{lighter(accent, 0.2)}"/>')


def dining_table(main, accent, trim):
    chairs = "".join(
        f'<Node position="{x} 0 {z}" rotation="0 {yaw} 0">'
        f'<Box size="0.45 0.07 0.45" position="0 0.46 0" round="0.03" color="{accent}"/>'
        f'<Box size="0.45 0.5 0.06" position="0 0.72 -0.2" round="0.03" color="{WOOD}"/>' + legs(0.36, 0.36, 0.45, WOOD, 0.05)
        + '</Node>' for x, z, yaw in ((-0.55, -0.75, 0), (0.55, -0.75, 0), (-0.55, 0.75, 180), (0.55, 0.75, 180)))
    return (f'<BlobShadow size="2 1.8"/>' + legs(1.4, 0.7, 0.74, trim, 0.08)
            + f'<Box size="1.7 0.08 0.95" position="0 0.78 0" round="0.04" corner="0.15" color="{main}"/>'
            f'<Cylinder size="0.2 0.1" position="0 0.87 0" color="{accent}" gloss="0.5"/>' + chairs)


def desk(main, accent, trim):
    return (f'<BlobShadow size="1.7 0.9"/>' + legs(1.4, 0.55, 0.72, trim, 0.06)
            + f'<Box size="1.6 0.07 0.7" position="0 0.76 0" round="0.03" color="{main}"/>'
            f'<Box size="0.45 0.55 0.6" position="0.5 0.45 0" round="0.04" color="{darker(main, 0.08)}"/>'
            f'<Box size="0.5 0.32 0.04" position="-0.2 1.0 -0.15" rotation="-10 0 0" round="0.02" color="#3B3F52"/>'
            f'<Box size="0.44 0.26 0.02" position="-0.2 1.0 -0.125" rotation="-10 0 0" round="0" color="#9FDFFA" glow="0.8"/>'
            f'<Cylinder size="0.1 0.14" position="0.55 0.86 0.1" color="{accent}"/>'
            f'<Node position="-0.2 0 0.6"><Box size="0.5 0.07 0.45" position="0 0.46 0" round="0.04" color="{accent}"/>'
            f'<Box size="0.5 0.55 0.07" position="0 0.75 0.2" round="0.04" color="{accent}"/>'
            f'<Cylinder size="0.06 0.42" position="0 0.22 0" color="{trim}"/></Node>')


def nightstand(main, accent, trim):
    return (f'<BlobShadow size="0.7"/>'
            f'<Box size="0.6 0.55 0.5" position="0 0.3 0" round="0.05" color="{main}"/>'
            f'<Box size="0.5 0.16 0.02" position="0 0.38 0.25" round="0.02" color="{lighter(main, 0.15)}"/>'
            f'<Sphere size="0.05" position="0 0.38 0.27" color="{trim}" gloss="1"/>'
            f'<Cylinder size="0.14 0.06" position="0 0.61 0" color="{trim}"/>'
            f'<Cylinder size="0.03 0.3" position="0 0.76 0" color="{trim}"/>'
            f'<Cone size="0.34 0.24" taper="0.6" position="0 0.98 0" color="{accent}" glow="0.6"/>')


def wardrobe(main, accent, trim):
    return (f'<BlobShadow size="1.4 0.7"/>'
            f'<Box size="1.3 2.0 0.6" position="0 1.05 0" round="0.05" color="{main}"/>'
            f'<Box size="0.6 1.75 0.02" position="-0.32 1.1 0.3" round="0.02" color="{lighter(main, 0.12)}"/>'
            f'<Box size="0.6 1.75 0.02" position="0.32 1.1 0.3" round="0.02" color="{lighter(main, 0.12)}"/>'
            f'<Cylinder size="0.04 0.25" position="-0.06 1.1 0.33" color="{trim}" gloss="1"/>'
            f'<Cylinder size="0.04 0.25" position="0.06 1.1 0.33" color="{trim}" gloss="1"/>'
            f'<Box size="1.4 0.08 0.66" position="0 2.08 0" round="0.03" color="{accent}"/>' + legs(1.1, 0.45, 0.06, trim, 0.07))


def bookshelf(main, accent, trim):
    books = "".join(
        f'<Box size="0.09 {0.26 + (i * 7) % 5 * 0.02} 0.24" position="{-0.5 + i * 0.11} {0.2 + row * 0.5 + (0.26 + (i * 7) % 5 * 0.02) / 2} 0.02" '
        f'round="0.01" color="{(accent, lighter(main, 0.3), "#7CC9D3", "#FFC23C")[(i + row) % 4]}"/>'
        for row in range(3) for i in range(9) if (i + row * 2) % 5 != 4)
    return (f'<BlobShadow size="1.3 0.5"/>'
            f'<Box size="1.2 1.65 0.36" position="0 0.83 -0.02" round="0.04" color="{main}" wall="0.05"/>'
            + "".join(f'<Box size="1.1 0.04 0.32" position="0 {0.18 + row * 0.5} 0" round="0" color="{darker(main, 0.1)}"/>'
                      for row in range(4)) + books)


def towel_cabinet(main, accent, trim):
    return (f'<BlobShadow size="1 0.6"/>'
            f'<Box size="0.9 0.85 0.45" position="0 0.45 0" round="0.05" color="{main}"/>'
            f'<Box size="0.38 0.65 0.02" position="-0.21 0.45 0.23" round="0.02" color="{lighter(main, 0.15)}"/>'
            f'<Box size="0.38 0.65 0.02" position="0.21 0.45 0.23" round="0.02" color="{lighter(main, 0.15)}"/>'
            f'<part_towels position="0 0.88 0" scale="1.3" color="{accent}"/>')


def counter(main, accent, trim):
    return (f'<BlobShadow size="1.9 0.8"/>'
            f'<Box size="1.8 0.85 0.6" position="0 0.43 0" round="0.04" color="{main}"/>'
            + "".join(f'<Box size="0.55 0.6 0.02" position="{x} 0.42 0.3" round="0.02" color="{lighter(main, 0.12)}"/>'
                      f'<Box size="0.2 0.03 0.03" position="{x} 0.66 0.32" color="{trim}"/>' for x in (-0.6, 0, 0.6))
            + f'<Box size="1.9 0.07 0.66" position="0 0.89 0" round="0.03" color="#F4EFE6" gloss="0.6"/>'
            f'<Box size="0.5 0.04 0.36" position="0.45 0.94 0" round="0.02" color="#A7B3BD" gloss="0.9"/>'
            f'<Cylinder size="0.05 0.3" position="0.45 1.08 -0.22" color="{trim}" gloss="1"/>'
            f'<Cylinder size="0.26 0.12" position="-0.5 0.99 0" color="{accent}"/>'
            f'<Sphere size="0.1" position="-0.47 1.1 0.02" color="#FF7A6B"/><Sphere size="0.1" position="-0.56 1.08 -0.02" color="#FFC23C"/>')


def stove(main, accent, trim):
    return (f'<BlobShadow size="0.9 0.8"/>'
            f'<Box size="0.8 0.88 0.62" position="0 0.45 0" round="0.04" color="{main}"/>'
            f'<Box size="0.6 0.4 0.02" position="0 0.38 0.31" round="0.03" color="#3B3F52"/>'
            f'<Box size="0.5 0.28 0.01" position="0 0.38 0.322" round="0.02" color="#FFB35C" glow="0.6"/>'
            f'<Box size="0.82 0.05 0.64" position="0 0.91 0" round="0.02" color="#3B3F52"/>'
            + "".join(f'<Torus size="0.2 0.03" position="{x} 0.95 {z}" color="{trim}"/>' for x in (-0.2, 0.2) for z in (-0.15, 0.15))
            + f'<Cylinder size="0.28 0.16" position="0.2 1.02 0.15" color="{accent}" wall="0.02" gloss="0.7"/>'
            f'<Box size="0.82 0.14 0.06" position="0 0.86 0.3" round="0.03" color="{lighter(main, 0.2)}"/>')


def fridge(main, accent, trim):
    return (f'<BlobShadow size="0.9 0.8"/>'
            f'<Box size="0.8 1.85 0.7" position="0 0.95 0" round="0.08" corner="0.12" color="{main}" gloss="0.6"/>'
            f'<Box size="0.78 0.02 0.02" position="0 1.25 0.36" color="{darker(main, 0.15)}"/>'
            f'<Box size="0.04 0.4 0.05" position="-0.3 1.5 0.37" round="0.02" color="{trim}" gloss="1"/>'
            f'<Box size="0.04 0.35 0.05" position="-0.3 0.95 0.37" round="0.02" color="{trim}" gloss="1"/>'
            f'<Sphere size="0.09 0.09 0.03" position="0.15 1.55 0.36" color="{accent}"/>'
            f'<Sphere size="0.07 0.07 0.03" position="0.25 1.4 0.36" color="#FFC23C"/>')


def bathtub(main, accent, trim):
    return (f'<BlobShadow size="2 1"/>'
            f'<Box size="1.8 0.6 0.85" position="0 0.35 0" round="0.2" corner="0.35" color="{main}" wall="0.08" gloss="0.7"/>'
            f'<Box size="1.6 0.03 0.65" position="0 0.5 0" round="0" corner="0.28" color="#9FE3F2" gloss="1"/>'
            + "".join(f'<Sphere size="{s}" position="{x} 0.56 {z}" color="#FFFFFF"/>'
                      for x, z, s in ((-0.4, 0.1, 0.22), (-0.2, -0.1, 0.18), (0.1, 0.15, 0.2), (0.35, -0.05, 0.16)))
            + "".join(f'<Sphere size="0.1 0.12 0.1" position="{x} 0.04 {z}" color="{trim}" gloss="1"/>'
                      for x in (-0.75, 0.75) for z in (-0.3, 0.3))
            + f'<Cylinder size="0.05 0.35" position="-0.8 0.8 -0.3" color="{trim}" gloss="1"/>'
            f'<Box size="0.22 0.04 0.06" position="-0.72 0.96 -0.3" color="{trim}" gloss="1"/>'
            f'<Sphere size="0.14 0.12 0.14" position="0.6 0.6 0.2" color="{accent}"/>')


def sink(main, accent, trim):
    return (f'<BlobShadow size="0.9 0.6"/>'
            f'<Box size="0.8 0.75 0.5" position="0 0.4 0" round="0.05" color="{main}"/>'
            f'<Box size="0.86 0.1 0.56" position="0 0.82 0" round="0.04" color="#FFFFFF" gloss="0.7"/>'
            f'<Cylinder size="0.42 0.08" position="0 0.86 0.02" color="#E8F6FA" wall="0.03" gloss="1"/>'
            f'<Cylinder size="0.04 0.22" position="0 0.98 -0.2" color="{trim}" gloss="1"/>'
            f'<Box size="0.04 0.04 0.14" position="0 1.08 -0.14" color="{trim}" gloss="1"/>'
            f'<part_bottle position="0.3 0.87 -0.12" color="{accent}"/>')


def mirror(main, accent, trim):
    return (f'<Cylinder size="0.9 1.2 0.06" position="0 1.6 0.03" rotation="90 0 0" color="{main}"/>'
            f'<Cylinder size="0.76 1.04 0.07" position="0 1.6 0.04" rotation="90 0 0" round="0" color="#D7F0F7" gloss="1" glow="0.4"/>'
            f'<Box size="0.18 0.5 0.02" position="-0.15 1.72 0.08" rotation="0 0 25" round="0" color="#FFFFFF" glow="0.8"/>'
            f'<Sphere size="0.12" position="0 2.22 0.06" color="{accent}"/>')


def floor_lamp(main, accent, trim):
    return (f'<BlobShadow size="0.6"/>'
            f'<Cylinder size="0.4 0.05" position="0 0.03 0" color="{trim}"/>'
            f'<Cylinder size="0.05 1.45" position="0 0.75 0" color="{trim}" gloss="0.8"/>'
            f'<Cone size="0.6 0.42" taper="0.55" position="0 1.62 0" color="{main}" glow="0.7"/>'
            f'<Sphere size="0.16" position="0 1.48 0" color="#FFF3C0" glow="1"/>')


def rug(main, accent, trim):
    return (f'<Box size="2.6 0.012 1.7" position="0 0.006 0" round="0" corner="0.6" color="{main}"/>'
            f'<Box size="2.2 0.02 1.3" position="0 0.01 0" round="0" corner="0.45" color="{lighter(main, 0.3)}"/>'
            f'<Box size="1.4 0.024 0.6" position="0 0.012 0" round="0" corner="0.25" color="{accent}"/>')


def picture(main, accent, trim):
    return (f'<Box size="1.2 0.85 0.06" position="0 1.75 0.03" round="0.03" color="{trim}"/>'
            f'<Box size="1.04 0.69 0.07" position="0 1.75 0.04" round="0" color="#FFF8EE" glow="0.6"/>'
            f'<Box size="1.04 0.3 0.075" position="0 1.55 0.045" round="0" color="{main}" glow="0.5"/>'
            f'<Sphere size="0.22 0.22 0.02" position="0.25 1.92 0.08" color="{accent}" glow="0.8"/>'
            f'<Cone size="0.5 0.35" position="-0.2 1.72 0.08" rotation="-90 0 0" color="{darker(main, 0.2)}"/>')


def clock(main, accent, trim):
    return (f'<Cylinder size="0.55 0.07" position="0 1.9 0.035" rotation="90 0 0" color="{main}"/>'
            f'<Cylinder size="0.45 0.08" position="0 1.9 0.04" rotation="90 0 0" round="0" color="#FFFDF6" glow="0.6"/>'
            f'<Box size="0.025 0.16 0.02" position="0 1.96 0.09" round="0" color="#5A3550"/>'
            f'<Box size="0.12 0.025 0.02" position="0.05 1.9 0.09" round="0" color="#5A3550"/>'
            f'<Sphere size="0.06" position="0 2.19 0.05" color="{accent}"/>')


def plant(main, accent, trim):
    leaves = "".join(
        f'<Node position="0 0.42 0" rotation="{10 + i * 6} {i * 137} 0">'
        f'<Sphere size="0.26 {0.95 - i * 0.04} 0.06" position="0 0.42 0" color="#58B85C" topColor="#A5E37A"/></Node>'
        for i in range(9))
    return f'<part_pot color="{main}"/>' + leaves + f'<Sphere size="0.12" position="0.1 0.95 0.05" color="{accent}"/>'


FURNITURE_MODELS = {
    "sofa": sofa, "armchair": armchair, "bed": bed, "coffee_table": coffee_table, "dining_table": dining_table,
    "desk": desk, "nightstand": nightstand, "wardrobe": wardrobe, "bookshelf": bookshelf,
    "towel_cabinet": towel_cabinet, "counter": counter, "stove": stove, "fridge": fridge, "bathtub": bathtub,
    "sink": sink, "mirror": mirror, "floor_lamp": floor_lamp, "rug": rug, "picture": picture, "clock": clock,
    "plant": plant,
}
# How each kind lands in its slot.
PLACEMENT = {"rug": "ScaleUpZ", "picture": "ScaleUpZ", "mirror": "ScaleUpZ", "clock": "ScaleUpAndRotateY",
             "plant": "Drop", "floor_lamp": "Drop", "nightstand": "Drop", "coffee_table": "Drop"}
# The box that a slot's collider and its empty marker take, as (width, height, depth).
FOOTPRINT = {
    "sofa": (2.3, 1.0, 1.0), "armchair": (1.0, 1.0, 0.9), "bed": (1.9, 1.1, 2.2), "coffee_table": (1.3, 0.6, 0.8),
    "dining_table": (1.9, 1.0, 1.9), "desk": (1.6, 1.1, 1.2), "nightstand": (0.6, 1.0, 0.5), "wardrobe": (1.3, 2.1, 0.6),
    "bookshelf": (1.2, 1.7, 0.4), "towel_cabinet": (0.9, 1.0, 0.5), "counter": (1.8, 1.0, 0.6), "stove": (0.8, 1.1, 0.6),
    "fridge": (0.8, 1.9, 0.7), "bathtub": (1.8, 0.9, 0.9), "sink": (0.8, 1.1, 0.5), "mirror": (0.9, 1.2, 0.2),
    "floor_lamp": (0.6, 1.8, 0.6), "rug": (2.6, 0.1, 1.7), "picture": (1.2, 0.9, 0.2), "clock": (0.6, 0.6, 0.2),
    "plant": (0.6, 1.3, 0.6),
}
WALL_HUNG = {"picture", "mirror", "clock"}
