#!/usr/bin/env bash
# Builds every test program labelled "fuzz" or "sanitized" (the target
# sanitized_tests: the fuzz-style tests of the project file and the DXF block
# files, the tendon and zero-block sheets' tests) with AddressSanitizer and
# UndefinedBehaviorSanitizer in a build folder of its own and runs the tests of
# those labels. The main build's CTest runs this script as the test
# girdercore_project_fuzz_asan; extra arguments go to ctest.
#
# The folder builds at -Og with line tables only (-g1): a quarter of the
# compile time of -O2 -g, and the reports still name file and line. The
# project-file fuzz test reads every damaged file here but runs the project
# check (most of its time) on every BOXGIRDER_FUZZ_STRIDE-th only; the
# unsanitized girdercore_project_fuzz checks them all.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export CCACHE_BASEDIR="$ROOT"
export CCACHE_NOHASHDIR=1
BUILD="${ASAN_BUILD_DIR:-$ROOT/build-asan}"
JOBS="${JOBS:-$(nproc)}"
FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBOXGIRDER_TESTS=ON -DBOXGIRDER_BENCHMARKS=OFF \
  -DBOXGIRDER_ASAN_CHECK=OFF "-DCMAKE_CXX_FLAGS=$FLAGS" "-DCMAKE_C_FLAGS=$FLAGS" \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-Og -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-Og -g1 -DNDEBUG" \
  "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined" \
  "-DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=address,undefined" >/dev/null
cmake --build "$BUILD" --parallel "$JOBS" --target sanitized_tests >/dev/null
cd "$BUILD"
export ASAN_OPTIONS="detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1"
export BOXGIRDER_FUZZ_STRIDE="${BOXGIRDER_FUZZ_STRIDE:-9}"
ctest --output-on-failure --parallel "$JOBS" -L "fuzz|sanitized" "$@"
