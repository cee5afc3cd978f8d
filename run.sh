#!/usr/bin/env bash
# Sets up the machine, builds the program and runs it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" >/dev/null
if [ $# -eq 0 ]; then
  exec build/bin/orvacli --help
fi
exec build/bin/orvacli "$@"
