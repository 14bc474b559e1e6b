#!/usr/bin/env bash
# Installs what is needed, builds, and runs the host program on the bundled
# sample drawing.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
build/bin/velmora-host sample build/sample.vdwg && build/bin/velmora-host list build/sample.vdwg
