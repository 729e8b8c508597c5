# shellcheck shell=bash
# Sourced by the fault scripts beside it: the demo CMS, the app under quor-drive, and checks of a data folder.
# QUOR_BIN names the folder of the programs; without it, the default build is brought up to date first.
# QUOR_FAULTS_KEEP=1 keeps the work folder, for a look after a failure.

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
if [[ -z ${QUOR_BIN:-} ]]; then
    "$top/scripts/build" default quor-drive quor-demo-cms >&2
    QUOR_BIN=$top/build/bin
fi
bin=$(cd "$QUOR_BIN" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/quor-faults.XXXXXX")
cms_pid=
drive_pid=
# How many of the exits that wait_well judged were checked for leaks, and how many not.
exits_checked=0
exits_unchecked=0

# Ends what runs and removes the work folder. A run that judged exits and checked none of them for leaks, since
# the leak checker fell over at each, fails, having said nothing of leaks.
finish() {
    local status=$?
    drive_kill
    cms_stop
    if ((status == 0 && exits_unchecked > 0 && exits_checked == 0)); then
        echo "FAILED: no exit was checked for leaks: the leak checker fell over at each of the $exits_unchecked" \
            "exit(s) judged" >&2
        status=1
    fi
    if ((status != 0 && status != 77)) || [[ ${QUOR_FAULTS_KEEP:-} == 1 ]]; then
        echo "The work folder stays: $work" >&2
    else
        rm -rf "$work"
    fi
    exit "$status"
}
trap finish EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# ---- The demo CMS

# shellcheck source=../lib/demo-cms.sh
source "$top/scripts/lib/demo-cms.sh"

# cms_start FOLDER [OPTION...]: serves the folder on the port in $cms_port, or on a free one that it then holds,
# and sets $cms_url; fails when the CMS does not start.
cms_start() {
    demo_cms_start "$@" || fail "$cms_error"
}

# cms_stop [SIGNAL]: ends the CMS, by default as a user would.
# shellcheck disable=SC2120
cms_stop() {
    demo_cms_stop "$@"
}

# packaged FOLDER: the app's packaged files with a configuration that leads to the CMS of $cms_port.
packaged() {
    demo_cms_packaged "$1" || fail "no copy of the packaged files with a configuration for the CMS on port $cms_port"
}

# ---- The app, driven by commands

# drive_start LOG [WRAPPER...] -- [OPTION...]: starts quor-drive in the main scene, its log going to LOG. A
# wrapper, such as a command that enters a namespace, stands before the program.
drive_start() {
    drive_log=$1
    shift
    local wrapper=()
    while (($#)) && [[ $1 != -- ]]; do
        wrapper+=("$1")
        shift
    done
    shift || true
    coproc DRIVE { exec "${wrapper[@]}" "$bin/quor-drive" --scene MainScene "$@" 2>"$drive_log"; }
    # shellcheck disable=SC2153
    drive_pid=$DRIVE_PID
    # Copies that subshells see too, and which alone stay open.
    exec {drive_in}>&"${DRIVE[1]}" {drive_out}<&"${DRIVE[0]}"
    eval "exec ${DRIVE[1]}>&- ${DRIVE[0]}<&-"
}

# drive COMMAND: sends one command; its answer is in $answer. Fails when the app does not answer or says no.
# A command that waited its 20 s in vain is sent again, up to 120 s in all, as the journeys wait: a sanitized
# build on a busy machine is slow.
drive() {
    local tries
    for tries in 1 2 3 4 5 6; do
        try_drive "$1" && return
        [[ $answer == *'"error":"Waited in vain'* ]] || break
    done
    fail "\"$1\" answered ${answer:-nothing} (tries: $tries); the log is $drive_log"
}

# try_drive COMMAND: the same, but only says whether the answer was yes.
try_drive() {
    answer=
    # In a subshell, which a broken pipe may end without ending the script.
    (printf '%s\n' "$1" >&"$drive_in") 2>/dev/null || return 1
    read -r -u "$drive_out" answer || return 1
    [[ $answer == '{"ok":true'* ]]
}

# drive_stop: ends the input, so that the app quits, and waits for it.
drive_stop() {
    [[ -n $drive_pid ]] || return 0
    drive_close
    local pid=$drive_pid
    drive_pid=
    wait_well "$pid" "$drive_log" quor-drive
}

# shellcheck source=../lib/leak-checker.sh
source "$top/scripts/lib/leak-checker.sh"

# wait_well PID LOG WHAT: waits for the program PID, which writes LOG, and fails unless it ended well. Should
# the leak checker of a sanitized build fall over by itself as the program ends (see leak-checker.sh), when
# the program itself ended well, that says nothing of it and is let pass with a note, but the run fails at its
# end if that happened at every exit judged (see finish). Anything else fails, a leak that the checker found
# among it.
wait_well() {
    local status=0
    wait "$1" || status=$?
    if ((status == 0)); then
        exits_checked=$((exits_checked + 1))
        return 0
    fi
    if leak_checker_fell_over "$status" "$2"; then
        exits_unchecked=$((exits_unchecked + 1))
        echo "$(basename "$0"): the leak checker fell over by itself as $3 ended, which was thus not checked" \
            "for leaks; its log is $2" >&2
        return 0
    fi
    fail "$3 ended with status $status; its log is $2"
}

drive_kill() {
    [[ -n $drive_pid ]] || return 0
    kill -KILL "$drive_pid" 2>/dev/null || true
    wait "$drive_pid" 2>/dev/null || true
    drive_close
    drive_pid=
}

drive_close() {
    [[ -n ${drive_in:-} ]] && eval "exec $drive_in>&- $drive_out<&-"
    drive_in=
}

# logged PATTERN: whether the app's log has a line that matches the extended regular expression.
logged() {
    grep -qE "$1" "$drive_log"
}

# await_log PATTERN: lets the app run until its log has such a line; fails after 120 s of real time.
await_log() {
    local end=$((SECONDS + 120))
    until logged "$1"; do
        ((SECONDS < end)) || fail "the log never said /$1/; it is $drive_log"
        drive "wait 0.1"
    done
}

# tap_opens WHAT NAME: waits until the object NAME is not shown, taps WHAT, and fails unless that opened NAME: a
# screen, as ArchiveGUI, or a panel, as BusyPanel or PopupPanel. A panel that fades out stays active for a third
# of a second, as the busy panel does after every list is built, so NAME may still show from before; hence the
# wait, after which only the tap can show it. A tap opens what it opens in the frame in which the finger lifts,
# so this looks at once. A lost tap, as one whose finger lifts on a panel that flashed up meanwhile, thus fails
# here by its name, not at a later command that finds another screen, or an app that a back key has quit. The
# wait fails after 120 s of real time.
tap_opens() {
    local end=$((SECONDS + 120))
    while try_drive "find $2"; do
        ((SECONDS < end)) ||
            fail "$2 still showed after 120 s, so a tap on $1 could not be seen to open it; the log is $drive_log"
        drive "wait 0.1"
    done
    drive "tap $1"
    try_drive "find $2" && return
    try_drive texts || true
    fail "the tap on $1 did not open $2; the screen shows ${answer:-nothing}; the log is $drive_log"
}

# back_to_main_menu: the back key, until the main menu shows.
back_to_main_menu() {
    drive back
    drive "until Scan a marker"
}

# back_until_main_menu: the back key, as often as the screens in between need, at most three times.
back_until_main_menu() {
    for _ in 1 2 3; do
        drive back
        drive "wait 1"
        drive texts
        [[ $answer == *'"Scan a marker"'* && $answer != *'"Show what is near me"'* ]] && return
    done
    fail "three presses of the back key did not lead to the main menu; the screen shows $answer"
}

# ---- Checks of a data folder

# check_data FOLDER DIGESTS: every JSON file parses (the encrypted configuration aside), every downloaded file
# has a digest in the file DIGESTS, every picture that the app made is whole. Unfinished files may lie there.
check_data() {
    python3 - "$1" "$2" <<'END'
import hashlib, json, pathlib, re, sys

folder, digests = pathlib.Path(sys.argv[1]), set(pathlib.Path(sys.argv[2]).read_text().split())
downloaded = {"Assets", "Thumbnails", "CEGThumbnails", "Datasets"}
drawn = {"Markers", "Screenshots"}
# Our files may hold the escapes \a and \0, which Python's reader refuses.
escapes = re.compile(r"\\(\\|a|0)")
faults = []

def parses(path):
    text = escapes.sub(lambda m: {"\\": r"\\", "a": r"\u0007", "0": r"\u0000"}[m.group(1)], path.read_text())
    json.loads(text)

for path in sorted(p for p in folder.rglob("*") if p.is_file()):
    name, parent = path.relative_to(folder).as_posix(), path.parent.name
    try:
        if path.suffix in (".downloading", ".unfinished") or name in ("projectConfig.json", "log.txt"):
            continue
        if path.suffix == ".json" or parent == "cachedRequests":
            parses(path)
        elif parent in downloaded:
            if hashlib.md5(path.read_bytes()).hexdigest() not in digests:
                faults.append(f"{name}: neither the old nor the new file")
        elif parent in drawn:
            bytes = path.read_bytes()
            if not (bytes.startswith(b"\x89PNG\r\n\x1a\n") and bytes.endswith(b"IEND\xaeB`\x82")):
                faults.append(f"{name}: not a whole PNG file")
        else:
            faults.append(f"{name}: a file of no known kind")
    except (ValueError, UnicodeDecodeError) as error:
        faults.append(f"{name}: {error}")
sys.exit("\n".join(faults) if faults else 0)
END
}

# leftovers FOLDER: how many unfinished downloads and writes lie in the folder.
leftovers() {
    find "$1" \( -name '*.downloading' -o -name '*.unfinished' \) 2>/dev/null | wc -l
}

# has_files FOLDER FIND-TEST...: whether find finds any; a file that vanishes meanwhile does not count.
has_files() {
    [[ -n $(find "$@" -print -quit 2>/dev/null) ]]
}

# served_digests FOLDER: the digests of every file that the CMS now serves, and of the records' files.
served_digests() {
    python3 - "$1" "$cms_url" <<'END'
import hashlib, json, pathlib, sys, urllib.request

folder, url = pathlib.Path(sys.argv[1]), sys.argv[2]
project = json.loads((folder / "project.json").read_text())
key, id = project["apikey"], project["_id"]
for file in (folder / "files").iterdir():
    print(hashlib.md5(file.read_bytes()).hexdigest())

def digests(value):
    if isinstance(value, dict):
        if isinstance(value.get("md5hash"), str):
            yield value["md5hash"]
        for member in value.values():
            yield from digests(member)
    elif isinstance(value, list):
        for member in value:
            yield from digests(member)

for route in (f"/contents/contententries?projectid={id}&apikey={key}&behaviours=true&devmode=true",
              f"/projects/{id}/contententrygroups?apikey={key}&devmode=true"):
    with urllib.request.urlopen(url + route, timeout=60) as answer:
        print(*digests(json.load(answer)), sep="\n")
END
}
