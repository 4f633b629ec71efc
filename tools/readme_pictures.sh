#!/bin/sh
# Draws the README's three pictures into docs/pictures with the release driver: a crowded level, a map page and a
# window in Japanese. They are the one piece of generated art kept in git, so that the README shows them anywhere.
# Run it from the top of the repository after building the release preset.
set -e
drive=build/release/spa-drive
out=docs/pictures
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$out"

into_level='until playButton
tap playButton
until Classic/playButton
tap Classic/playButton
until LevelIntro
tap LevelIntro'

printf 'start-at 140\n%s\nwait 28\nshot %s/crowded_level.png\n' "$into_level" "$out" | "$drive" --size 1100x508 --data "$data/level" -
printf 'start-at 471\nuntil playButton\nwait 2\nshot %s/map.png\n' "$out" | "$drive" --size 1100x508 --data "$data/map" -
printf 'start-at 120\nuntil playButton\ntap settingsButton\ntap changeLangButton\ntap JA\nuntil-gone ChooseLanguagePopup
until playButton\nwait 3\ntap playButton\nuntil Classic/playButton\nwait 1\nshot %s/level_window_ja.png\n' "$out" |
  "$drive" --size 1100x508 --data "$data/window" -
