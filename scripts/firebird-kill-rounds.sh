#!/usr/bin/env bash
# Two numbered prints of one book on one Firebird file, started together; one
# of them is killed (SIGKILL) at a random moment; round after round. Reports
# how long the other took after the kill, which rounds hung, and whether the
# file then records any sheet twice, or a range that no print delivered.
#
#   scripts/firebird-kill-rounds.sh [ROUNDS] [MAX_DELAY_MS]
#
# Uses build/bin/nrwhost (make build); HOST=... names another. Not part of
# make test: a round that hangs takes up to a few minutes.
set -u
ROUNDS=${1:-100}
MAXD=${2:-200}
HOST=${HOST:-$(cd "$(dirname "$0")/.." && pwd)/build/bin/nrwhost}
DIR=$(mktemp -d "${TMPDIR:-/tmp}/firebird-kill-rounds.XXXXXX")
DB="$DIR/demo.fdb"
LIMIT=${LIMIT:-150}  # seconds after which a survivor counts as hung

"$HOST" demo-db "$DB" > /dev/null || exit 1

# One numbered print of the IPI book of 2025, without its terms, to a text.
print() {
    exec "$HOST" run frIpiLedger --db "$DB" --empresa 1 --estab 1 -p pDataInicial=01/01/2025 \
        -p pDataFinal=31/12/2025 -p ReportFor=1 -p pAtualizarControleLivro=1 --yes -o "$1" > "$1.log" 2>&1
}

# The (book, sheet) pairs of a printed text, one a line.
sheets() {
    awk '/Livro: [0-9]+/ { match($0, /Livro: [0-9]+/); l = substr($0, RSTART + 7, RLENGTH - 7) }
         /Folha: [0-9]+/ { match($0, /Folha: [0-9]+/); print l + 0, substr($0, RSTART + 7, RLENGTH - 7) + 0 }' "$1"
}

: > "$DIR/sheets"
hung=0 slow=0 max=0
for ((i = 1; i <= ROUNDS; i++)); do
    rm -f "$DIR"/a.txt* "$DIR"/b.txt*
    (print "$DIR/a.txt") & A=$!
    (print "$DIR/b.txt") & B=$!
    d=$((RANDOM % MAXD))
    sleep "$(printf '%d.%03d' $((d / 1000)) $((d % 1000)))"
    t0=$(date +%s%N)
    kill -KILL "$A" 2> /dev/null
    for ((k = 0; k < LIMIT * 10; k++)); do kill -0 "$B" 2> /dev/null || break; sleep 0.1; done
    if kill -0 "$B" 2> /dev/null; then
        hung=$((hung + 1))
        echo "round $i: the survivor still runs after ${LIMIT} s (kill at ${d} ms)"
        kill -KILL "$B"
    fi
    { wait "$B"; } 2> /dev/null
    rc=$?
    { wait "$A"; } 2> /dev/null
    ms=$((($(date +%s%N) - t0) / 1000000))
    ((ms > max)) && max=$ms
    if ((ms > 5000)); then
        slow=$((slow + 1))
        echo "round $i: the survivor ended ${ms} ms after the kill (kill at ${d} ms, status $rc)"
        ((rc != 0)) && tail -n 1 "$DIR/b.txt.log"
    fi
    # A print's file takes its name once complete, whether or not the print
    # lived to say so.
    for f in a b; do
        if [ -f "$DIR/$f.txt" ]; then sheets "$DIR/$f.txt" >> "$DIR/sheets"; fi
    done
done 2> /dev/null  # the shell's word on each killed print
# What the file holds: the ranges recorded for the book, by the book control
# report, one "book sheet book sheet" line each.
"$HOST" run frBookPeriodControl --db "$DB" --empresa 1 --estab 1 -p pDataInicial=01/01/2025 \
    -p pDataFinal=31/12/2025 -p pTipoControleLivro=5 -o "$DIR/ranges.txt" > /dev/null || exit 1
awk '$1 ~ /^[0-9][0-9]\/[0-9][0-9]\/[0-9]+$/ && NF >= 6 { print $3 + 0, $4 + 0, $5 + 0, $6 + 0 }' \
    "$DIR/ranges.txt" > "$DIR/ranges"

# Twice: a sheet inside two recorded ranges, or printed by two prints that
# both delivered. Lost: a range whose first sheet no delivered print holds.
twice=$( (awk '$1 == $3 { for (s = $2; s <= $4; s++) print $1, s } $1 != $3 { print $1, $2; print $3, $4 }' \
    "$DIR/ranges" | sort | uniq -d; sort "$DIR/sheets" | uniq -d) | wc -l)
lost=$(awk 'NR == FNR { got[$1 " " $2] = 1; next } !(($1 " " $2) in got)' "$DIR/sheets" "$DIR/ranges" | wc -l)
echo "$ROUNDS rounds: $hung hung, $slow over 5 s, longest wait ${max} ms after a kill;" \
    "$(wc -l < "$DIR/ranges") ranges recorded, $twice sheets recorded twice, $lost ranges without a delivered print"
if ((hung == 0 && twice == 0 && lost == 0)); then rm -rf "$DIR"; exit 0; fi
echo "files kept in $DIR"
exit 1
