#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan, UBSan) and runs each for the given
# number of seconds: bash scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
shift || true

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in fuzz/fuzz_*.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi

# Only the targets: the rest of the tree (the editor, the tests) is built elsewhere.
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "${targets[@]}"

for t in "${targets[@]}"; do
  corpus="build/fuzz-corpus/$t"
  mkdir -p "$corpus"
  echo "== $t (${seconds}s)"
  log="build/fuzz-corpus/$t.log"
  # A target's dictionary (fuzz/TARGET.dict) brings it the tokens and extreme numbers it needs.
  dict=()
  if [ -f "fuzz/$t.dict" ]; then dict=(-dict="fuzz/$t.dict"); fi
  status=0
  "build/fuzz/$t" -max_total_time="$seconds" -max_len=65536 "${dict[@]}" "$corpus" >"$log" 2>&1 || status=$?
  grep -E '^(Done|==[0-9]+==ERROR|SUMMARY)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$log"
    echo "fuzz target $t failed (log: $log)"
    exit 1
  fi
done
