# Sourced by the scripts that run tests: runs each suite or check, shows that a long one is still
# at work at least every 10 seconds, and sums all of them into one closing line,
# "N passed, N failed" (", N skipped" when any were), so that the end of the output says whether
# everything passed. A script started by another that keeps the sum adds its results to that
# one; the outermost prints the line and exits non-zero exactly when something failed.
#
#   verdict_run LABEL COMMAND...    a command: its own results if it adds some, else one check
#   verdict_start LABEL COMMAND...  the same in the background; verdict_wait waits for them all
#   verdict_watch LABEL COMMAND...  a command that is not counted (a build), with the heartbeat
#   verdict_ctest LABEL ARGS...     ctest with ARGS: a line per failure, the count of tests done
#   verdict_node_test LABEL ARGS... node --test with ARGS: its tests as they end
#   verdict_add PASSED FAILED SKIPPED
#   verdict_end                     ends the script (the outermost prints the line)

if [ -z "${TAVORIN_VERDICT_FILE:-}" ]; then
    TAVORIN_VERDICT_FILE=$(mktemp "${TMPDIR:-/tmp}/tavorin-verdict.XXXXXX")
    export TAVORIN_VERDICT_FILE
    verdict_owner=1
    # Whatever ends the script, its last line is the verdict.
    trap verdict_on_exit EXIT
else
    verdict_owner=0
fi
# Seconds of silence after which a step says it is still running: a second less in a script
# started by another, so that only the innermost speaks.
export TAVORIN_VERDICT_DEPTH=$((${TAVORIN_VERDICT_DEPTH:--1} + 1))
verdict_quiet_limit=$((TAVORIN_VERDICT_DEPTH < 4 ? 9 - TAVORIN_VERDICT_DEPTH : 5))
# A command that verdict_ctest runs ctest under (a virtual display), when set.
verdict_ctest_launcher=()

verdict_add() {
    echo "$1 $2 $3" >>"$TAVORIN_VERDICT_FILE"
}

# The sums so far, as "PASSED FAILED SKIPPED".
verdict_sums() {
    [ -f "$TAVORIN_VERDICT_FILE" ] || { echo "0 0 0"; return; }
    awk '{ p += $1; f += $2; s += $3 } END { printf "%d %d %d\n", p, f, s }' "$TAVORIN_VERDICT_FILE"
}

# Copies its input to its output line by line; after a silence, and while the lines it drops
# (ctest's passed tests) keep it quiet, it prints "LABEL: still running (N s)".
verdict_heartbeat() {
    local label=$1 filter=${2:-}
    local start=$SECONDS last=$SECONDS line pending="" done_tests=""
    while :; do
        if IFS= read -r -t "$verdict_quiet_limit" line; then
            line=$pending$line
            pending=""
            if [ "$filter" = ctest ] &&
                [[ $line =~ ^\ *([0-9]+/[0-9]+)\ Test\ +#[0-9]+:\ .*\ Passed\ +[0-9.]+\ sec$ ||
                    $line =~ ^\ +Start\ +[0-9]+:\  ]]; then
                [ -n "${BASH_REMATCH[1]:-}" ] && done_tests=${BASH_REMATCH[1]}
            else
                printf '%s\n' "$line"
                last=$SECONDS
            fi
        else
            # Over 128: the wait ran out, keeping what came of a line; else the input ended.
            if [ $? -le 128 ]; then
                [ -z "$pending$line" ] || printf '%s\n' "$pending$line"
                break
            fi
            pending+=$line
        fi
        # A step run aside (verdict_start) is shown whole at its end: saying meanwhile that it
        # still runs is verdict_wait's job.
        if [ -z "${TAVORIN_VERDICT_ASIDE:-}" ] && ((SECONDS - last >= verdict_quiet_limit)); then
            if [ -n "$done_tests" ]; then
                echo "$label: ${done_tests%/*} of ${done_tests#*/} tests done ($((SECONDS - start)) s)"
            else
                echo "$label: still running ($((SECONDS - start)) s)"
            fi
            last=$SECONDS
        fi
    done
}

# Runs COMMAND with its standard error joined to its output, through the heartbeat (FILTER as
# verdict_heartbeat takes it), with a copy of that output in LOG unless LOG is empty; sets
# verdict_status to COMMAND's exit status, which the pipe would otherwise lose.
verdict_piped() {
    local label=$1 filter=$2 log=$3
    shift 3
    local status_file
    status_file=$(mktemp "${TMPDIR:-/tmp}/tavorin-status.XXXXXX")
    { "$@" && echo 0 >"$status_file" || echo "$?" >"$status_file"; } 2>&1 |
        if [ -n "$log" ]; then tee "$log"; else cat; fi |
        verdict_heartbeat "$label" "$filter"
    verdict_status=$(cat "$status_file")
    rm -f "$status_file"
}

# Counts what a step added to its own verdict file STEP_FILE, ended with STATUS: a step that
# added no results counts as one check, passed when it exited with 0; one that exited otherwise
# without a failure among its results counts one failure more, so that no failure goes uncounted.
verdict_merge() {
    local label=$1 step_file=$2 status=$3 sums failed
    if [ ! -s "$step_file" ]; then
        if [ "$status" -eq 0 ]; then
            verdict_add 1 0 0
        else
            echo "$label: FAILED (exit status $status)"
            verdict_add 0 1 0
        fi
    else
        cat "$step_file" >>"$TAVORIN_VERDICT_FILE"
        sums=$(TAVORIN_VERDICT_FILE=$step_file verdict_sums)
        failed=${sums#* }
        failed=${failed%% *}
        if [ "$status" -ne 0 ] && [ "$failed" -eq 0 ]; then
            echo "$label: stopped with exit status $status after its last results"
            verdict_add 0 1 0
        fi
    fi
    rm -f "$step_file"
}

# Runs COMMAND with its output (standard error too) through the heartbeat, with a verdict file
# of its own, then counts it (verdict_merge).
verdict_run() {
    local label=$1
    shift
    local step_file
    step_file=$(mktemp "${TMPDIR:-/tmp}/tavorin-step.XXXXXX")
    TAVORIN_VERDICT_FILE=$step_file verdict_piped "$label" "" "" "$@"
    verdict_merge "$label" "$step_file" "$verdict_status"
    return 0
}

# Runs COMMAND with its output through the heartbeat and returns its exit status: for a build,
# which counts as nothing itself.
verdict_watch() {
    local label=$1
    shift
    verdict_piped "$label" "" "" "$@"
    return "$verdict_status"
}

# Steps side by side: verdict_start starts COMMAND in the background with its output kept
# aside; verdict_wait waits for every started step, saying every few seconds which still run,
# and shows each one's output whole, in the order they end, before counting it.
verdict_started=()
verdict_start() {
    local label=$1
    shift
    local job_dir
    job_dir=$(mktemp -d "${TMPDIR:-/tmp}/tavorin-job.XXXXXX")
    echo "$label" >"$job_dir/label"
    (
        trap - EXIT
        export TAVORIN_VERDICT_ASIDE=1
        TAVORIN_VERDICT_FILE=$job_dir/verdict "$@" >"$job_dir/output" 2>&1 &&
            echo 0 >"$job_dir/status" || echo "$?" >"$job_dir/status"
    ) </dev/null &
    echo "$label: started"
    verdict_started+=("$job_dir")
}

verdict_wait() {
    local start=$SECONDS last=$SECONDS job_dir running
    while [ ${#verdict_started[@]} -gt 0 ]; do
        local still=()
        for job_dir in "${verdict_started[@]}"; do
            if [ -f "$job_dir/status" ]; then
                local label status
                label=$(cat "$job_dir/label")
                status=$(cat "$job_dir/status")
                echo "----- $label (exit status $status) -----"
                cat "$job_dir/output"
                touch "$job_dir/verdict"
                verdict_merge "$label" "$job_dir/verdict" "$status"
                rm -rf "$job_dir"
                last=$SECONDS
            else
                still+=("$job_dir")
            fi
        done
        verdict_started=("${still[@]}")
        [ ${#verdict_started[@]} -gt 0 ] || break
        if ((SECONDS - last >= verdict_quiet_limit)); then
            running=""
            for job_dir in "${verdict_started[@]}"; do
                running+="${running:+, }$(cat "$job_dir/label")"
            done
            echo "still running: $running ($((SECONDS - start)) s)"
            last=$SECONDS
        fi
        sleep 1
    done
    wait
}

# ctest with the given arguments: a failed test's output in full, the passed ones as a count
# every few seconds, then ctest's summary, whose figures are added. Skipped and disabled tests
# count as skipped; a run without tests, or that ends in error without a failed test, fails.
verdict_ctest() {
    local label=$1
    shift
    local log status
    log=$(mktemp "${TMPDIR:-/tmp}/tavorin-ctest.XXXXXX")
    verdict_piped "$label" ctest "$log" \
        "${verdict_ctest_launcher[@]}" ctest --output-on-failure --no-tests=error "$@"
    status=$verdict_status
    local summary total failed skipped disabled
    summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+$' "$log" |
        tail -n 1 || true)
    if [ -z "$summary" ]; then
        echo "$label: ctest gave no summary (exit status $status)"
        verdict_add 0 1 0
    else
        total=${summary##* }
        failed=$(sed -E 's/.* ([0-9]+) tests? failed .*/\1/' <<<"$summary")
        skipped=$(grep -cE '^[[:space:]]+[0-9]+ - .* \(Skipped\)$' "$log" || true)
        disabled=$(grep -cE '^[[:space:]]+[0-9]+ - .* \(Disabled\)$' "$log" || true)
        verdict_add $((total - failed - skipped)) "$failed" $((skipped + disabled))
        if [ "$status" -ne 0 ] && [ "$failed" -eq 0 ]; then
            echo "$label: ctest ended with exit status $status"
            verdict_add 0 1 0
        fi
    fi
    rm -f "$log"
}

# node --test with the given arguments, its tests listed as they end (node-test-lines.mjs); the
# sums are read from a TAP copy of the report. Cancelled tests fail; skipped and to-do ones are
# skipped.
verdict_node_test() {
    local label=$1 node=$2
    shift 2
    local tap status
    tap=$(mktemp "${TMPDIR:-/tmp}/tavorin-tap.XXXXXX")
    verdict_piped "$label" "" "" "$node" --test \
        --test-reporter="$(realpath "$(dirname "${BASH_SOURCE[0]}")")/node-test-lines.mjs" \
        --test-reporter-destination=stdout --test-reporter=tap --test-reporter-destination="$tap" "$@"
    status=$verdict_status
    local pass fail cancelled skipped todo
    tap_count() { sed -n "s/^# $1 \([0-9][0-9]*\)\$/\1/p" "$tap" | tail -n 1; }
    pass=$(tap_count pass)
    fail=$(tap_count fail)
    cancelled=$(tap_count cancelled)
    skipped=$(tap_count skipped)
    todo=$(tap_count todo)
    if [ -z "$pass" ] || [ -z "$fail" ]; then
        echo "$label: node gave no summary (exit status $status)"
        verdict_add 0 1 0
    else
        verdict_add "$pass" $((fail + ${cancelled:-0})) $((${skipped:-0} + ${todo:-0}))
        if [ "$status" -ne 0 ] && [ $((fail + ${cancelled:-0})) -eq 0 ]; then
            echo "$label: node ended with exit status $status"
            verdict_add 0 1 0
        fi
    fi
    rm -f "$tap"
}

# Ends the script: the outermost prints the closing line (from its exit trap); one started by
# another exits with 1 when it added a failure.
verdict_end() {
    if [ "$verdict_owner" -eq 1 ]; then
        exit 0
    fi
    local sums failed
    sums=$(verdict_sums)
    failed=${sums#* }
    failed=${failed%% *}
    [ "$failed" -eq "$verdict_failed_at_start" ] || exit 1
    exit 0
}

verdict_on_exit() {
    local status=$? sums passed failed skipped
    sums=$(verdict_sums)
    read -r passed failed skipped <<<"$sums"
    if [ "$status" -ne 0 ] && [ "$failed" -eq 0 ]; then
        # Stopped by an error outside any suite (a build, a download): that is a failure too.
        echo "stopped with exit status $status"
        failed=1
    fi
    rm -f "$TAVORIN_VERDICT_FILE"
    if [ "$skipped" -gt 0 ]; then
        echo "$passed passed, $failed failed, $skipped skipped"
    else
        echo "$passed passed, $failed failed"
    fi
    [ "$failed" -eq 0 ] || exit 1
    exit 0
}

verdict_failed_at_start=$(verdict_sums)
verdict_failed_at_start=${verdict_failed_at_start#* }
verdict_failed_at_start=${verdict_failed_at_start%% *}
