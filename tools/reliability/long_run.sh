#!/usr/bin/env bash
# The long reliability run (not part of CI): every fuzzer for 30 minutes in
# parallel, 100,000 random keys a seed through every screen under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the threaded scan under
# ThreadSanitizer. Results go to build-reliability/*.txt.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=build-reliability
mkdir -p "$out"
jobs=$(nproc)

for f in fuzz/*_fuzz.cpp; do
  name=$(basename "$f" _fuzz.cpp)
  FUZZ_MAX_LEN=4096 tools/reliability/fuzz.sh 1800 "$name" > "$out/fuzz-$name.txt" 2>&1 &
  sleep 2  # the first call builds; the others find it built
done

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHILALIX_SANITIZE=address,undefined -DHILALIX_BENCH=OFF >/dev/null
cmake --build build-sanitize -j "$jobs" --target hx_app_tests >/dev/null
HILALIX_RANDOM_KEYS=100000 build-sanitize/tests/hx_app_tests --gtest_filter='RandomKeys*' > "$out/random-keys.txt" 2>&1 \
  || echo "random keys: FAILED" >> "$out/random-keys.txt"

cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHILALIX_SANITIZE=thread -DHILALIX_BENCH=OFF >/dev/null
cmake --build build-tsan -j "$jobs" --target hx_scan_tests >/dev/null
build-tsan/tests/hx_scan_tests > "$out/thread-sanitizer.txt" 2>&1 || echo "scan under TSan: FAILED" >> "$out/thread-sanitizer.txt"

wait
grep -h 'runs\|FINDING' "$out"/fuzz-*.txt
grep -h 'random keys' "$out/random-keys.txt"
grep -c 'WARNING: ThreadSanitizer' "$out/thread-sanitizer.txt" || true
