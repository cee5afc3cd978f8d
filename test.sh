#!/usr/bin/env bash
# Sets up the machine, builds the test configuration (with sanitizers) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
# Ninja for a new build folder; one made earlier keeps the generator it has.
GERADOR=()
[ -f build/test/CMakeCache.txt ] || GERADOR=(-G Ninja)
cmake -S . -B build/test "${GERADOR[@]}" -DCMAKE_BUILD_TYPE=Debug -DORVA_SANITIZE=ON -DORVA_TESTS=ON >/dev/null
cmake --build build/test -j"$(nproc)"
cd build/test
export QT_QPA_PLATFORM=offscreen
ctest --output-on-failure -j"$(nproc)" "$@"
