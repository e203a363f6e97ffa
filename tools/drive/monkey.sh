#!/usr/bin/env bash
# Lets the monkey play for a while under the sanitizers: seed after seed, on each preset in turn, JOBS at a time, from
# every subsystem's screens in turn: the city, the world map, the campaign, a battle, the mailbox, the chat, the bag, the
# commander, the armory, the alliance and its territory (on max, a member), the throne, the credits store, the merchant,
# the wishing well, the events, the benefits and the tasks, the alliance's technology, aid sent to an ally and the
# mini-map; and from the opening story and the guide.
#   tools/drive/monkey.sh [MINUTES [MOVES [PRESET...]]]      (20 minutes, 400 moves, new veteran max)
# Each journey's monkey runs in rounds, each from its start again.
# FIRST_SEED=N starts after seed N, so that a second run plays seeds the first did not.
# LANGUAGES="en ar" (the default) plays each turn of the starts in the next of those languages, as a phone set to it.
# Each failure is listed with its seed and the journey that plays it again; the output is in build/monkey/.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/common.sh
export SDL_AUDIODRIVER=dummy LP_NUM_THREADS=0 UBSAN_OPTIONS=print_stacktrace=1

minutes=${1:-20}
moves=${2:-400}
presets=("${@:3}")
((${#presets[@]})) || presets=(new veteran max)
read -ra languages <<<"${LANGUAGES:-en ar}"
build sanitize brimwold-drive content

folder=build/monkey
rm -rf "$folder"
mkdir -p "$folder/journeys" "$folder/drive/bin"
# It plays a copy of the driver and its resources, so that a build while it plays changes nothing of the run.
cp build/sanitize/bin/brimwold-drive "$folder/drive/bin/"
cp -r build/sanitize/res "$folder/drive/res"
drive=$folder/drive/bin/brimwold-drive

# Where the monkey starts: a preset that the start needs (or any, in turn), the way in that is played once, and the
# lines that bring it back before each round. The story and the guide begin on an account of their own, and their
# rounds go on from wherever the last one left the player.
starts=(
    "||"
    "||server troop-out 488,524 move 600 30\nserver troop-out 478,510 mine 3600 600\ntap Button_base\nwait-view ResMapLayer\nadvance 3s"
    "||tap ProjectNode_stargate\nwait-view ChapterSelectLayer"
    "||fight 110101\nwait-view BattleScene"
    "||tap Button_mail\nwait-view EmailLayer"
    "||tap Panel_talk\nwait-view ChatMainLayer"
    "||tap Button_item\nwait-view PackageLayer"
    "||tap Panel_head\nwait-view CommanderLayer"
    "veteran||open EquipMain\nwait-view EquipMain"
    "max||tap MenuBar/Button_alliance\nwait-view UnionLayer"
    "max||open UnionLayer\nwait-view UnionLayer\ntap Panel_allianceteritory\nwait-view UnionTerritoryLayer"
    "max||tap Button_base\nwait-view ResMapLayer\ngoto-tile 500,500\nadvance 3s\ntap-tile 500,500\nadvance 1s"
    "||tap Panel_credit\nwait-view EarnCreditLayer"
    "veteran||open SmShopLayer\nwait-view SmShopLayer"
    "veteran||open WishingLayer\nwait-view WishingLayer"
    "veteran||open ActivityCenterLayer\nwait-view ActivityCenterLayer"
    "||open MainBenefit\nwait-view MainBenefit"
    "||tap Button_task\nwait-view TaskLayer"
    "max|server alliance-tech 102 3 0 0\nserver alliance-tech 107 0 19000 0\nlogin max|open UnionLayer\nwait-view UnionLayer\ntap Panel_alliancetech\nwait-view UnionTech"
    "veteran|server set stBuilding.vItem.36.nLevel 1\nlogin veteran\nserver alliance-join 1102 3|tap Button_base\nwait-view ResMapLayer\ngoto-tile 486,524\nadvance 3s\ntap-tile 486,524\nadvance 1s\ntap Button_5{Send Aid}\nwait-view UnionResHelpLayer"
    "||tap Button_base\nwait-view ResMapLayer\nadvance 3s\ntap Button_starmap\nwait-view MiniMapView"
    "fresh|login fresh|"
    "new|guide-restart 3\nlogin\nwithin 25s wait-view GuideGirlLayer|"
)

# The monkey soon wanders off from where it starts, so it plays in rounds of this many moves, each from the start.
round=50

# The phone pays for every purchase, so that a kill may come between the payment and its delivery.
phone='phone android 1
host-answers Buy GooglePlayPurchase {"signature": "signed", "originalJson": "{\"productId\": \"{storeProductId}\", \"developerPayload\": \"{orderId}\", \"orderId\": \"GPA.{orderId}\"}"}'

play() {
    local seed=$2 start=${starts[$(($2 / ${#presets[@]} % ${#starts[@]}))]} played=0
    local language=${languages[$(($2 / ${#presets[@]} / ${#starts[@]} % ${#languages[@]}))]}
    local preset=${start%%|*} rest=${start#*|}
    local opening=${rest%%|*} again=${rest#*|}
    preset=${preset:-$1}
    opening=${opening:-login $preset}
    local name=$preset-$seed in=() out=
    # English is the phone's own language; another is played as `--language` plays it, with its pictures beside.
    [[ $language == en ]] || in=(--language "$language") out=@$language
    printf '# The monkey on %s, seed %s.\n%s\n%b\n' "$preset" "$seed" "$phone" "$opening" >"$folder/journeys/$name.journey"
    while ((played < moves)); do
        printf '%b\nmonkey %s %s\n' "$again" "$((seed * 100 + played / round))" "$((moves - played < round ? moves - played : round))" \
            >>"$folder/journeys/$name.journey"
        played=$((played + round))
    done
    if ! "$drive" "${in[@]}" --out "$folder" "$folder/journeys/$name.journey" >"$folder/$name$out.log" 2>&1
    then
        local replay=$folder/journeys/$name$out/replay.journey
        # A failure outside the monkey's moves, in a way in, is played again by the journey itself.
        [[ -f $replay ]] || replay=$folder/journeys/$name.journey
        echo "failed: $preset seed $seed${out:+ in $language}; ${in[*]}${in:+ }$replay plays it again ($folder/$name$out.log)"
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
echo "played $((seed - ${FIRST_SEED:-0})) seeds of $moves moves in $minutes minutes, in ${languages[*]} in turn"
kills=$(sed -n 's/^the monkey [0-9]* killed the client \([0-9]*\) times*$/\1/p' "$folder"/*.log | awk '{n += $1} END {print n + 0}')
echo "the client was killed $kills times, and came back each time with all that the server keeps"
echo "how many rounds saw each screen, or each scene with none in front:"
sed -n 's/^the monkey [0-9]* saw //p' "$folder"/*.log | tr ',' '\n' | sed 's/^ *//' | sort | uniq -c | sort -rn
