#!/usr/bin/env bash
# The tournament's quick run: it ends well and prints every cell of its table (each
# level against each of player 1's ways of playing) and every goal with met or NO.
#   quick.sh TOURNAMENT
set -u
tournament=$1
out=$("$tournament" --quick 1 8 2 2>/dev/null) || { echo "FAIL: the quick run exited with $?"; exit 1; }
status=0
for level in classic easy normal hard expert; do
  for policy in random casual greedy "one part" search greedy/opt; do
    grep -Eq "^$level +$policy +[0-9]+ +[0-9.]+ \[" <<<"$out" || { echo "FAIL: no cell for $level, $policy"; status=1; }
  done
done
for goal in "easy: casual human wins 55-75 %" "normal: greedy wins 50-65 %" "hard: casual human wins 12-25 %" \
            "expert: casual human wins <= 3 %" "classic: greedy on optimised set-ups wins >= 85 %" \
            "expert, search: unfinished <= 1 %" "easy: set-up ms (mean; worst) <= 300"; do
  grep -Fq "$goal" <<<"$out" || { echo "FAIL: no goal line \"$goal\""; status=1; }
done
goals=$(grep -Ec ' (met|NO)$' <<<"$out")
[ "$goals" -ge 11 ] || { echo "FAIL: $goals goal lines with met or NO"; status=1; }
[ $status -eq 0 ] && echo "ok: the quick run's table and $goals goal lines"
exit $status
