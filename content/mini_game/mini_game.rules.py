"""The mini game's four rooms: their spots, the three decorations offered for each, and the offer window.

The first room ships with the game; the others, and the offer window, come with the mini game's own content. A room is
a canvas of its own, drawn in the stage that the scene loader gives it.
"""

from art import *
from rules import *

# Each room: its name, its wall and floor, and one (glyphs, tint) a spot, in play order.
ROOMS = [
    ("Tea corner", "#FCE3D6", "#E8C4A8", [(['🪴', '🌵', '🌴'], "#6CC24A"), (['🛋️', '🪑', '💺'], "#FF9EC4"), (['💡', '🕯️', '🏮'], "#FFC23C"), (['🖼️', '🌅', '🌸'], "#A98BE8")]),
    ("Bath house", "#D9F1EE", "#BFD9D3", [(['🛁', '🧖', '🫧'], "#5DB9F0"), (['🧴', '🧼', '🪥'], "#2FB5A8"), (['🌿', '🎋', '🍃'], "#6CC24A"), (['🏮', '🕯️', '💡'], "#FFC23C")]),
    ("Garden spa", "#E3F4D9", "#C9E3B5", [(['⛲', '🪷', '🌊'], "#5DB9F0"), (['🌸', '🌷', '🌺'], "#FF9EC4"), (['🪑', '🛋️', '🧺'], "#E8A36B"), (['🦋', '🐦', '🐝'], "#A98BE8")]),
    ("Rooftop lounge", "#E6E0F7", "#CFC4EE", [(['🌙', '⭐', '☀️'], "#FFC23C"), (['🍹', '🍵', '🧃'], "#FF7A6B"), (['🛋️', '🪑', '💺'], "#2FB5A8"), (['🌴', '🪴', '🌵'], "#6CC24A")]),
]
# Where each spot stands in the room, and where the room moves to show it.
SPOTS = [((-620, -160), "Bottom", 1), ((-80, -220), "Bottom", 1), ((420, 260), "Top", 2), ((760, -120), "Center", 1)]


def room_picture(wall, floor):
    return svg(2000, 1100, rect(0, 0, 2000, 700, gradient(lighter(wall, 0.3), wall)), rect(0, 700, 2000, 400, gradient(floor, darker(floor, 0.1))),
               rect(0, 690, 2000, 20, darker(floor, 0.2)), rect(160, 120, 360, 300, WHITE, radius=20, opacity=0.7),
               rect(1480, 120, 360, 300, WHITE, radius=20, opacity=0.7), sharpest=1)


def stage_bundle(stage):
    return "builtin_mg_stage_0" if stage == 0 else f"mg_stage_{stage}"


for stage, (name, wall, floor, spots) in enumerate(ROOMS):
    where = dict(bundle=stage_bundle(stage), atlas=f"mini_game_item_stage_{stage}")
    sprite(f"mini_game_room_{stage}", room_picture(wall, floor), **where)
    items = []
    for spot, ((glyphs, tint), ((x, y), camera, pieces)) in enumerate(zip(spots, SPOTS)):
        for variant, glyph in enumerate(glyphs):
            sprite(f"mini_game_item_{spot}_variant_{variant}", svg(256, 256, circle(128, 214, 70, "#5A355020"), emoji(glyph, 128, 128, 210)), **where)
        images = "".join(f'<Image field="stageItems" name="item_{spot}_{k}" sprite="mini_game_item_{spot}_variant_0" size="260" position="{k * 200} 0" active="false"/>'
                         for k in range(pieces))
        items.append(f'''
      <Node name="item_{spot}" component="MiniGameStageItem" field="progressingItems" position="{x} {y}" size="300"
            cameraPosition="{camera}" focusPoint=".">
        {images}
        <Image field="props" name="props_{spot}" sprite="mini_game_prop" size="120" position="-130 -110" active="false"/>
        <ParticleSystem field="locationParticle" name="PAR_{spot}" sprite="kit_glow" rate="14" loop="true" lifetime="0.6 1.2"
                        speed="40 90" startSize="30 60" colors="gold; white" area="200 200 0" active="false"/>
      </Node>''')
    xml(f'''
  <Template name="mini_game_stage_{stage}">
    <Node component="MiniGameStageManager" stageRoot="#Room">
      <Camera orthographic="true" backgroundColor="{wall}"/>
      <Canvas name="RoomCanvas" renderMode="Camera" component="CanvasScaler" layer="UI">
        <Node name="Room" size="2000 1100">
          <Image sprite="mini_game_room_{stage}" anchor="fill" raycastTarget="false"/>
          {"".join(items)}
        </Node>
      </Canvas>
    </Node>
  </Template>''', bundle=stage_bundle(stage))

sprite("mini_game_prop", icon("✨"))
sprite("mini_game_hand", icon("👆"))
sprite("mini_game_reward_chest", svg(256, 256, rect(24, 110, 208, 120, glossy(GOLD), radius=22), rect(24, 48, 208, 64, glossy(lighter(GOLD, 0.2)), radius=40),
                                     rect(106, 100, 44, 56, glossy(CORAL), radius=14)))
