#!/usr/bin/env bash
# Builds the file readers' libFuzzer targets (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each one over its seeds: the damaged
# files in fuzz/seeds/NAME/, the shipped data file and two damaged copies of
# it made here. A crash, a sanitizer report, a broken property, an input that
# takes more than 10 s or more than 2 GB fails the run.
#
#   tools/reliability/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]
#
# 10 seconds a target is the CI's short run; 1800 is the long run, best
# with FUZZ_MAX_LEN=4096 (inputs longer than that are cut, which keeps the
# large text files fast to mutate) and one target a process, in parallel.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-10}
shift || true
build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DHILALIX_SANITIZE=address,undefined -DHILALIX_FUZZ=ON -DHILALIX_TESTS=OFF -DHILALIX_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null

declare -A shipped=(
  [atlas]=data/TOWNS.DAT [world_map]=data/worldmap.dat [magnetic_model]=data/magmodel.dat
  [star_catalogue]=data/STARDATA.DAT [bright_stars]=data/BRIGHTST.DAT
  [constellations]=data/consteln.dat [moonface]=data/moonface.dat [zone_names]=data/TOWNZONE.TXT
  [sighting_records]=data/crescent_sightings.csv)
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in fuzz/*_fuzz.cpp; do n=$(basename "$f" _fuzz.cpp); targets+=("$n"); done
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for name in "${targets[@]}"; do
  corpus="$work/$name"
  mkdir -p "$corpus"
  [ -d "fuzz/seeds/$name" ] && cp fuzz/seeds/"$name"/* "$corpus"/
  if [ -n "${shipped[$name]:-}" ] && [ -f "${shipped[$name]}" ]; then
    file=${shipped[$name]}
    cp "$file" "$corpus/shipped"
    head -c $(( $(stat -c %s "$file") / 2 )) "$file" > "$corpus/first-half"
    python3 -c 'import sys; b=bytearray(open(sys.argv[1],"rb").read()); b[::7]=b"9"*len(b[::7]); sys.stdout.buffer.write(b)' "$file" > "$corpus/every-seventh-byte"
  fi
  log="$work/$name.log"
  if "$build/fuzz/hx_${name}_fuzz" "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -print_final_stats=1 ${FUZZ_MAX_LEN:+-max_len=$FUZZ_MAX_LEN} -artifact_prefix="$work/$name-" >"$log" 2>&1; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
    echo "$name: $runs runs, no finding"
  else
    echo "$name: FINDING"; tail -40 "$log"; status=1
    mkdir -p fuzz-findings && cp "$work/$name-"* fuzz-findings/ 2>/dev/null || true
  fi
done
exit $status
