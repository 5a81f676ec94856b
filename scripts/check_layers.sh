#!/usr/bin/env bash
# Fails on an include that reaches up the layer order of docs/ARCHITECTURE.md. Each folder of
# src/ has a rank; a file may include its own folder's headers and those of lower ranks only
# (board and blocks share one rank: cells and blocks call each other). One line per offence:
#   check_layers: src/board/x.cpp includes "turn/y.h" (board may not include turn)
set -euo pipefail
cd "$(dirname "$0")/.."

rank_of() {
  case "$1" in
    engine) echo 0 ;;
    sdk) echo 1 ;;
    foundation) echo 2 ;;
    effects) echo 3 ;;
    board | blocks) echo 4 ;;
    services) echo 5 ;;
    turn) echo 6 ;;
    screens) echo 7 ;;
    scenes) echo 8 ;;
    editor) echo 9 ;;
    app) echo 10 ;;
    *) echo "" ;;
  esac
}

status=0
# Every quoted include of a tracked source under src/, as "file:folder/header".
while IFS=: read -r file include; do
  from=${file#src/}
  from=${from%%/*}
  to=${include%%/*}
  from_rank=$(rank_of "$from")
  to_rank=$(rank_of "$to")
  if [[ -z "$from_rank" ]]; then
    echo "check_layers: $file lies in src/$from, which has no layer" >&2
    status=1
  elif [[ -n "$to_rank" && "$to" != "$from" ]]; then
    if ((to_rank > from_rank)); then
      echo "check_layers: $file includes \"$include\" ($from may not include $to)" >&2
      status=1
    fi
  fi
done < <(git ls-files -- 'src/*.h' 'src/*.cpp' | xargs grep -Ho '^#include "[^"]*"' | sed 's/#include "\(.*\)"/\1/')

exit $status
