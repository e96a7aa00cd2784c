#!/usr/bin/env bash
# Builds the interpreter and its tests alone with clang under AddressSanitizer
# and UndefinedBehaviorSanitizer, then runs them with a short fuzzing run.
# Usage: scripts/sanitize-interpreter.sh [build folder]   (default build-asan)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-asan}"

# clang finds its sanitizer and fuzzer runtimes in a package of their own,
# which a minimal install leaves out.
if ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.asan-x86_64.a >/dev/null 2>&1; then
  if [ "$(id -u)" = 0 ]; then
    echo "Installing the clang runtime libraries"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends libclang-rt-dev
  else
    echo "The clang sanitizer runtime (libclang-rt-dev) is missing" >&2
    exit 1
  fi
fi

# A shared workstation builds with 3 jobs; CI has the machine to itself.
jobs="${TALVIRA_JOBS:-$([ "${CI:-}" = true ] && nproc || echo 3)}"

flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -g"
cmake -S . -B "$build" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DTALVIRA_SANITIZE=ON \
  -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
cmake --build "$build" -j"$jobs"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$build" --output-on-failure -j"$jobs"
