#!/bin/sh
# Starts this program and another patience program in turn on one Xvfb
# display, each run with a home of its own, and prints for each run the time to
# the first mapped window, the resident memory (RSS and the proportional share,
# PSS) 3 s after the start and the processor time used over the next 5 s at
# rest; then the medians of each program and the ratios of ours to the peer's.
#
#   ./scripts/startup-vs-peer.sh [RUNS] [PROGRAM] [PEER]
#
# RUNS defaults to 7, PROGRAM to build/velmora, PEER to GNOME's Aisleriot
# ("/usr/games/sol klondike"); XVFB_DISPLAY=:N picks the display, else Xvfb
# takes a free one. Needs xvfb and xdotool (and the peer):
#   sudo apt-get install -y xvfb xdotool aisleriot
# Run it on a quiet machine and compare the ratios: absolute times from other
# runs or machines say little.
set -eu
cd "$(dirname "$0")/.."

RUNS=${1:-7}
PROGRAM=${2:-$PWD/build/velmora}
PEER=${3:-/usr/games/sol klondike}
WINDOW_WAIT_S=30
MEMORY_AFTER_S=3
REST_S=5

for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool is missing (apt-get install -y xvfb xdotool)" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
# The program running now, for the way out however the script ends (runs are measured in a subshell).
cleanup() {
    if [ -s "$work/running" ]; then kill -9 "$(cat "$work/running")" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

# XVFB_DISPLAY (":61") chooses the display; without it Xvfb picks a free one and says which.
if [ -n "${XVFB_DISPLAY:-}" ]; then
    Xvfb "$XVFB_DISPLAY" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
    echo "${XVFB_DISPLAY#:}" >"$work/display"
    sleep 0.5
else
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
fi
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
DISPLAY=:$(cat "$work/display")
export DISPLAY

ticks_per_second=$(getconf CLK_TCK)
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Processor ticks of the process so far, all its threads (utime + stime).
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || echo 0; }

kilobytes() { awk -v key="$2:" '$1 == key { print $2 }' "$1" 2>/dev/null || echo 0; }

stop() {
    kill -9 "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
    : >"$work/running"
}

# One run: "<ms to window> <RSS kB> <PSS kB> <rest cpu %>", or "failed".
measure() {
    home="$work/home.$1.$2"
    mkdir -p "$home/run"
    chmod 700 "$home/run"
    started=$(now_ms)
    # shellcheck disable=SC2086  # the command is a program and its arguments
    env -u DBUS_SESSION_BUS_ADDRESS -u QT_QPA_PLATFORM HOME="$home" XDG_CONFIG_HOME="$home/.config" \
        XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/run" \
        $3 >/dev/null 2>&1 &
    program_pid=$!
    echo "$program_pid" >"$work/running"
    window_ms=""
    while [ $(($(now_ms) - started)) -lt $((WINDOW_WAIT_S * 1000)) ]; do
        if xdotool search --onlyvisible --pid "$program_pid" >/dev/null 2>&1; then
            window_ms=$(($(now_ms) - started))
            break
        fi
        sleep 0.01
    done
    if [ -z "$window_ms" ]; then
        stop "$program_pid"
        echo failed
        return
    fi
    sleep "$(awk -v s="$MEMORY_AFTER_S" -v ms="$(($(now_ms) - started))" 'BEGIN { w = s - ms / 1000; print (w > 0 ? w : 0) }')"
    rss=$(kilobytes "/proc/$program_pid/status" VmRSS)
    pss=$(kilobytes "/proc/$program_pid/smaps_rollup" Pss)
    before=$(cpu_ticks "$program_pid")
    sleep "$REST_S"
    after=$(cpu_ticks "$program_pid")
    stop "$program_pid"
    echo "$window_ms $rss $pss $(awk -v t=$((after - before)) -v hz="$ticks_per_second" -v s="$REST_S" \
        'BEGIN { printf "%.1f", 100 * t / hz / s }')"
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print 0; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "display $DISPLAY, $RUNS runs of each, in turn"
echo "  program: $PROGRAM"
echo "  peer:    $PEER"
printf '%-8s %4s %10s %9s %9s %8s\n' who run window_ms rss_MB pss_MB rest_cpu%
for run in $(seq "$RUNS"); do
    for who in program peer; do
        if [ "$who" = program ]; then command=$PROGRAM; else command=$PEER; fi
        result=$(measure "$who" "$run" "$command")
        if [ "$result" = failed ]; then
            printf '%-8s %4s  no window within %s s\n' "$who" "$run" "$WINDOW_WAIT_S"
            continue
        fi
        echo "$result" >>"$work/$who"
        echo "$result" | awk -v who="$who" -v run="$run" \
            '{ printf "%-8s %4s %10d %9.1f %9.1f %8.1f\n", who, run, $1, $2 / 1024, $3 / 1024, $4 }'
    done
done

for who in program peer; do
    [ -s "$work/$who" ] || { echo "no run of the $who showed a window" >&2; exit 1; }
done
echo "medians:"
for column in 1 2 3 4; do
    for who in program peer; do
        cut -d' ' -f$column "$work/$who" | median >"$work/$who.median.$column"
    done
done
for who in program peer; do
    printf '%-8s %10s %9.1f %9.1f %8.1f\n' "$who" "$(cat "$work/$who.median.1")" \
        "$(awk -v v="$(cat "$work/$who.median.2")" 'BEGIN { print v / 1024 }')" \
        "$(awk -v v="$(cat "$work/$who.median.3")" 'BEGIN { print v / 1024 }')" "$(cat "$work/$who.median.4")"
done
echo "ratios (program / peer):"
for column in 1 2 3 4; do
    case $column in 1) name=window ;; 2) name=rss ;; 3) name=pss ;; 4) name=rest_cpu ;; esac
    awk -v name="$name" -v a="$(cat "$work/program.median.$column")" -v b="$(cat "$work/peer.median.$column")" \
        'BEGIN { if (b > 0) printf "  %-9s %.2f\n", name, a / b; else printf "  %-9s -\n", name }'
done
