#!/usr/bin/env bash
# Lets the monkey play for a while under the sanitizers: seed after seed, on each preset in turn, JOBS at a time.
#   tools/drive/monkey.sh [MINUTES [MOVES [PRESET...]]]      (20 minutes, 400 moves, new veteran max)
# FIRST_SEED=N starts after seed N, so that a second run plays seeds the first did not.
# Each failure is listed with its seed and the journey that plays it again; the output is in build/monkey/.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/common.sh
export SDL_AUDIODRIVER=dummy LP_NUM_THREADS=0 UBSAN_OPTIONS=print_stacktrace=1

minutes=${1:-20}
moves=${2:-400}
presets=("${@:3}")
((${#presets[@]})) || presets=(new veteran max)
build sanitize brimwold-drive content

folder=build/monkey
rm -rf "$folder"
mkdir -p "$folder/journeys"

play() {
    local preset=$1 seed=$2 name=$1-$2
    printf '# The monkey on %s, seed %s.\nlogin %s\nmonkey %s %s\n' "$preset" "$seed" "$preset" "$seed" "$moves" \
        >"$folder/journeys/$name.journey"
    if ! build/sanitize/bin/brimwold-drive --out "$folder" "$folder/journeys/$name.journey" >"$folder/$name.log" 2>&1
    then
        echo "failed: $preset seed $seed; $folder/journeys/$name/replay.journey plays it again ($folder/$name.log)"
    fi
}

end=$((SECONDS + 60 * minutes))
seed=${FIRST_SEED:-0}
while ((SECONDS < end)); do
    while (($(jobs -rp | wc -l) >= jobs)); do
        wait -n || true
    done
    seed=$((seed + 1))
    play "${presets[$((seed % ${#presets[@]}))]}" "$seed" &
done
wait
echo "played $((seed - ${FIRST_SEED:-0})) seeds of $moves moves in $minutes minutes"
