"""The mini game's four rooms: their spots, the three decorations offered for each, and the offer window.

The first room ships with the game; the others, and the offer window, come with the mini game's own content. A room is
a canvas of its own, drawn in the stage that the scene loader gives it.
"""

from art import *
from bingo.art import lotus
from home_decor.furniture_icons import furniture
from kit.drawn_icons import (WOOD, bamboo, blossom, bubble_bath, butterfly, cactus, candle, crescent_moon, framed, hamper,
                             hibiscus, lavender, lotion, mark, palm, pointing_hand, sauna_bucket, score_star, smoothie, soap,
                             sparkle, sponge, tea_bowl, tulip, wave)
from kit.drawn_only import refuse_emoji
from mini_game.art import bee, bird, bubbles, chair, fountain, juice_box, lantern, lounger, sun, sunset_picture
from rules import *
from win_streak.art import BOX_SIZE, LID_SIZE, chest_box, chest_lid

# Each room: its name, its wall and floor, and the three decorations offered for each spot, in play order.
SEAT = "#FF9EC4"
ROOMS = [
    ("Tea corner", "#FCE3D6", "#E8C4A8", [
        [lambda: furniture("plant"), cactus, palm],
        [lambda: furniture("sofa", SEAT, CREAM, WOOD), lambda: chair(SEAT), lambda: lounger(SEAT)],
        [lambda: furniture("floor_lamp", GOLD, CORAL, WOOD), lambda: candle(lighter(GOLD, 0.4)), lantern],
        [lambda: furniture("picture", LILAC, GOLD, WOOD), sunset_picture, blossom]]),
    ("Bath house", "#D9F1EE", "#BFD9D3", [
        [bubble_bath, sauna_bucket, bubbles],
        [lotion, lambda: soap(TEAL), sponge],
        [bamboo, lavender, lambda: furniture("plant", TEAL, CREAM, WOOD)],
        [lambda: lantern(GOLD), candle, lambda: furniture("floor_lamp", WHITE, TEAL, WOOD)]]),
    ("Garden spa", "#E3F4D9", "#C9E3B5", [
        [fountain, lotus, wave],
        [blossom, tulip, hibiscus],
        [lambda: chair(SKY), lambda: furniture("sofa", "#E8A36B", CREAM, WOOD), hamper],
        [butterfly, bird, bee]]),
    ("Rooftop lounge", "#E6E0F7", "#CFC4EE", [
        [crescent_moon, score_star, sun],
        [smoothie, tea_bowl, juice_box],
        [lambda: furniture("sofa", TEAL, CREAM, WOOD), lambda: chair(TEAL), lambda: lounger(TEAL)],
        [palm, lambda: furniture("plant", CORAL, CREAM, WOOD), cactus]]),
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
    for spot, (drawings, ((x, y), camera, pieces)) in enumerate(zip(spots, SPOTS)):
        for variant, drawing in enumerate(drawings):
            sprite(f"mini_game_item_{spot}_variant_{variant}", svg(256, 256, ellipse(128, 226, 80, 18, "#5A355020"), mark(drawing, 128, 122, 210)),
                   **where)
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

# The sparkle over a spot still to furnish.
sprite("mini_game_prop", framed(sparkle()))
sprite("mini_game_hand", framed(pointing_hand(down=False)))
# The reward window shows the win streak's chest of the milestone at hand; before the win streak's pictures have come it
# shows this one, the same chest in the room's pink with a sparkle rising out of it.
sprite("mini_game_reward_chest", svg(*BOX_SIZE, *chest_box("#FF9EC4", sparkle)))
sprite("mini_game_reward_lid", svg(*LID_SIZE, *chest_lid("#FF9EC4")))
# The decorations, the sparkle, the chest and the tapping hand are drawn.
refuse_emoji()
