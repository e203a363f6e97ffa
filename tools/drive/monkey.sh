#!/usr/bin/env bash
# Lets the monkey play for a while under the sanitizers: seed after seed, on each preset in turn, JOBS at a time, from
# the city, the world map, the campaign, a battle, the mailbox, the chat and the bag in turn.
#   tools/drive/monkey.sh [MINUTES [MOVES [PRESET...]]]      (20 minutes, 400 moves, new veteran max)
# Each journey's monkey runs in rounds, each from its start again.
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

# Where the monkey starts, after the login.
starts=(
    ""
    "server troop-out 488,524 move 600 30\nserver troop-out 478,510 mine 3600 600\ntap Button_base\nwait-view ResMapLayer\nadvance 3s"
    "tap ProjectNode_stargate\nwait-view ChapterSelectLayer"
    "fight 110101\nwait-view BattleScene"
    "tap Button_mail\nwait-view EmailLayer"
    "tap Panel_talk\nwait-view ChatMainLayer"
    "tap Button_item\nwait-view PackageLayer"
)

# The monkey soon wanders off from where it starts, so it plays in rounds of this many moves, each from the start.
round=50

play() {
    local preset=$1 seed=$2 name=$1-$2 start=${starts[$(($2 / ${#presets[@]} % ${#starts[@]}))]} played=0
    printf '# The monkey on %s, seed %s.\nlogin %s\n' "$preset" "$seed" "$preset" >"$folder/journeys/$name.journey"
    while ((played < moves)); do
        printf '%b\nmonkey %s %s\n' "$start" "$((seed * 100 + played / round))" "$((moves - played < round ? moves - played : round))" \
            >>"$folder/journeys/$name.journey"
        played=$((played + round))
    done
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
echo "how many rounds saw each screen, or each scene with none in front:"
sed -n 's/^the monkey [0-9]* saw //p' "$folder"/*.log | tr ',' '\n' | sed 's/^ *//' | sort | uniq -c | sort -rn
