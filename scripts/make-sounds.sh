#!/bin/sh
# Synthesises the program's sounds into assets/sounds with sox. The WAV files
# are committed; run this again only to change a sound.
# 16-bit mono, 44.1 kHz, quiet (peaks well below -6 dBFS), short and dry.
set -eu
cd "$(dirname "$0")/../assets/sounds"
FORMAT="-r 44100 -c 1 -b 16"

# A soft paper slide: filtered noise with a quick fade.
sox -n $FORMAT CardMoveSound.wav synth 0.08 pinknoise band 2500 1500 fade q 0.005 0.08 0.06 gain -8
# Picking a card up: a shorter, duller slide.
sox -n $FORMAT CardDragSound.wav synth 0.05 pinknoise band 1500 1000 fade q 0.003 0.05 0.04 gain -10
# A card landing on a foundation: a brighter tick.
sox -n $FORMAT CardMoveToFinalSlotsSound.wav synth 0.06 sine 1760 fade q 0.002 0.06 0.05 gain -14
# A refused move: a low muted knock.
sox -n $FORMAT WrongMoveSound.wav synth 0.12 sine 140 fade q 0.005 0.12 0.1 gain -10
# A button click: a short tick.
sox -n $FORMAT ButtonClickSound.wav synth 0.03 sine 1200 fade q 0.001 0.03 0.025 gain -16
# Starting a game: a soft riffle of three slides.
sox -n $FORMAT /tmp/velmora-slide.wav synth 0.06 pinknoise band 2200 1400 fade q 0.004 0.06 0.045 gain -8
sox /tmp/velmora-slide.wav /tmp/velmora-slide.wav /tmp/velmora-slide.wav $FORMAT StartGameSound.wav
# A won game: a rising three-note chime.
sox -n $FORMAT /tmp/velmora-c.wav synth 0.18 sine 523.25 fade q 0.005 0.18 0.15 gain -12
sox -n $FORMAT /tmp/velmora-e.wav synth 0.18 sine 659.25 fade q 0.005 0.18 0.15 gain -12
sox -n $FORMAT /tmp/velmora-g.wav synth 0.3 sine 783.99 fade q 0.005 0.3 0.25 gain -12
sox /tmp/velmora-c.wav /tmp/velmora-e.wav /tmp/velmora-g.wav $FORMAT WonGameSound.wav
# A lost game: a falling two-note.
sox -n $FORMAT /tmp/velmora-hi.wav synth 0.22 sine 392 fade q 0.005 0.22 0.18 gain -12
sox -n $FORMAT /tmp/velmora-lo.wav synth 0.4 sine 293.66 fade q 0.005 0.4 0.35 gain -12
sox /tmp/velmora-hi.wav /tmp/velmora-lo.wav $FORMAT LostGameSound.wav
# Statistics synchronised: two soft rising ticks.
sox -n $FORMAT /tmp/velmora-t1.wav synth 0.05 sine 1318.5 fade q 0.002 0.05 0.04 gain -16
sox -n $FORMAT /tmp/velmora-t2.wav synth 0.08 sine 1760 fade q 0.002 0.08 0.07 gain -16
sox /tmp/velmora-t1.wav /tmp/velmora-t2.wav $FORMAT StatsUpdatedSound.wav
# Fireworks: a soft pop with a short tail.
sox -n $FORMAT FireworkSound.wav synth 0.35 brownnoise band 600 500 fade q 0.002 0.35 0.33 gain -8
# Opening music: a calm arpeggio over a held fifth.
sox -n $FORMAT /tmp/velmora-pad.wav synth 3.2 sine 196 sine 293.66 remix - fade q 0.4 3.2 1.2 gain -22
sox -n $FORMAT /tmp/velmora-arp.wav synth 0.4 sine 392 : synth 0.4 sine 493.88 : synth 0.4 sine 587.33 : \
    synth 0.4 sine 783.99 : synth 0.4 sine 587.33 : synth 0.4 sine 493.88 : synth 0.8 sine 392 fade q 0.02 0.8 0.6
sox /tmp/velmora-arp.wav $FORMAT /tmp/velmora-arp2.wav fade q 0.01 -0 0.5 gain -20
sox -m /tmp/velmora-pad.wav /tmp/velmora-arp2.wav $FORMAT OpeningMusic.wav
rm -f /tmp/velmora-*.wav
