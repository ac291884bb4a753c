#!/usr/bin/env bash
# scripts/render-scenarios with several runs at a time plays every scenario at every size, each
# into its own folder under its own name: every scenario has a transcript at each size, and each
# transcript's shots are that scenario's pictures at that size (or turned, where it turns).
#
#   render_scenarios_test.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1
work=$2
cd "$(dirname "$0")/../../.."
rm -rf "$work"
JOBS=4 scripts/render-scenarios "$build" "$work" >/dev/null
failed=0
for scenario in examples/scenarios/*.json; do
  name=$(basename "$scenario" .json)
  for size in 320x568 390x844 1366x1024; do
    transcript=$work/$name/$name-$size.txt
    if [[ ! -f $transcript ]]; then
      echo "render_scenarios_test: $name was not played at $size" >&2
      failed=1
      continue
    fi
    turned=${size#*x}x${size%x*}
    while read -r shot; do
      if [[ ($shot != "$work/$name/"*"-$size.png" && $shot != "$work/$name/"*"-$turned.png") ||
            ! -f $shot ]]; then
        echo "render_scenarios_test: $transcript names $shot, not a picture of $name at $size" >&2
        failed=1
      fi
    done < <(sed -n 's/^shot: //p' "$transcript")
  done
done
exit $failed
