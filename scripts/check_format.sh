#!/usr/bin/env bash
# Fails when a tracked C++ source differs from what clang-format 14 makes of it with the root
# .clang-format; clang-format names each file and line.
set -euo pipefail
cd "$(dirname "$0")/.."
format=$(command -v clang-format-14 || command -v clang-format || true)
if [[ -z "$format" ]]; then
  echo "check_format: clang-format 14 is not installed (scripts/deps.sh installs it)" >&2
  exit 1
fi
git ls-files -z -- '*.h' '*.cpp' | xargs -0 -P 8 -n 40 "$format" --dry-run -Werror --style=file
