#!/usr/bin/env bash
# Builds every test program labelled "fuzz" or "sanitized" (the target
# sanitized_tests: the fuzz-style tests of the project file and the DXF block
# files, the tendon and zero-block sheets' tests) with AddressSanitizer and
# UndefinedBehaviorSanitizer in a build folder of its own and runs the tests of
# those labels; extra arguments go to ctest.
#   asan.sh --build          only configures and builds the folder
#   asan.sh --run ARG...     only runs ctest there with ARG... (no build)
# The main build's CTest runs it in these two steps: the test sanitized_build
# builds the folder, and one test per sanitized program (<name>_asan, the
# project-file fuzz in shards) runs that program there.
#
# The folder is built with clang, the compiler of libFuzzer and of the
# harnesses that fuzz our readers, so the tree stays buildable by clang as
# well as by g++ (ASAN_CXX and ASAN_CC name others). It builds at -Og with
# line tables only (-g1): a quarter of the compile time of -O2 -g, and the
# reports still name file and line. The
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
mode=all
case "${1:-}" in
  --build) mode=build; shift ;;
  --run) mode=run; shift ;;
esac
CXX_COMPILER="${ASAN_CXX:-clang++}"
C_COMPILER="${ASAN_CC:-clang}"
if [ "$mode" != run ]; then
  cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBOXGIRDER_TESTS=ON -DBOXGIRDER_BENCHMARKS=OFF \
    "-DCMAKE_CXX_COMPILER=$CXX_COMPILER" "-DCMAKE_C_COMPILER=$C_COMPILER" \
    -DBOXGIRDER_ASAN_CHECK=OFF "-DCMAKE_CXX_FLAGS=$FLAGS" "-DCMAKE_C_FLAGS=$FLAGS" \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-Og -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-Og -g1 -DNDEBUG" \
    "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined" \
    "-DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=address,undefined" >/dev/null
  cmake --build "$BUILD" --parallel "$JOBS" --target sanitized_tests >/dev/null
fi
if [ "$mode" = build ]; then exit 0; fi
if [ ! -f "$BUILD/CTestTestfile.cmake" ]; then
  echo "asan.sh: $BUILD is not built (run scripts/asan.sh --build)" >&2
  exit 2
fi
cd "$BUILD"
export ASAN_OPTIONS="detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1"
export BOXGIRDER_FUZZ_STRIDE="${BOXGIRDER_FUZZ_STRIDE:-9}"
if [ "$mode" = run ]; then
  ctest --output-on-failure --no-tests=error "$@"
else
  ctest --output-on-failure --parallel "$JOBS" -L "fuzz|sanitized" "$@"
fi
