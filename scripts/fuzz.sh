#!/usr/bin/env bash
# Fuzzes the save-file reader: scripts/fuzz.sh BUILD_DIR SECONDS
#
# BUILD_DIR is a build configured with -DNUMERIA_FUZZ=ON and clang++ in which the
# nrbf_reader_fuzz target was built. The corpus starts from every fixture save file
# (BUILD_DIR/fuzz-corpus/nrbf, kept between runs so that it grows); a crash, hang,
# sanitizer report or out-of-memory ends the run with a non-zero exit and leaves the
# input under BUILD_DIR/fuzz-artifacts/.
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: scripts/fuzz.sh BUILD_DIR SECONDS" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
seconds=$2
repo=$(cd "$(dirname "$0")/.." && pwd)
fixtures=${NUMERIA_FIXTURE_DIR:-$repo/tests/data/fixtures}
target="$build/nrbf_reader_fuzz"

if [ ! -x "$target" ]; then
  echo "fuzz: $target not built (configure with -DNUMERIA_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++)" >&2
  exit 1
fi
corpus="$build/fuzz-corpus/nrbf"
artifacts="$build/fuzz-artifacts"
mkdir -p "$corpus" "$artifacts"

# Every fixture, named after its folder so that new-game/player.ksv and
# populated/player.ksv do not overwrite each other.
count=0
while IFS= read -r -d '' f; do
  cp "$f" "$corpus/$(basename "$(dirname "$f")")-$(basename "$f")"
  count=$((count + 1))
done < <(find "$fixtures" -name '*.ksv' -type f -print0)
if [ "$count" -eq 0 ]; then
  echo "fuzz: no .ksv fixtures under $fixtures" >&2
  exit 1
fi
echo "fuzz: $count fixture files seeded into $corpus; fuzzing for ${seconds}s"

"$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
  -artifact_prefix="$artifacts/" "$corpus"
echo "fuzz: no crash in ${seconds}s"
