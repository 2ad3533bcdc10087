# Sourced by the benchmarks that play every stage's replay.
# stage_replay_args EXPERT: the eight replays in tests/replays as STAGE:PATH
# words, each EXPERT stage's number after the prefix EXPERT ("" where
# --stage names them, "E" where --practice does).
stage_replay_args() {
    local replays stage
    replays=$(pwd)/tests/replays
    for stage in 1 2 3 4; do
        echo "$stage:$replays/stage$stage.txt"
    done
    for stage in 1 2 3 4; do
        echo "$1$stage:$replays/estage$stage.txt"
    done
}
