# shellcheck shell=bash
# The demo CMS, and a copy of the app's packaged files whose configuration leads to it, for the scripts that
# drive the app. Sourcing this file only defines functions. They read $bin, the folder of the programs, and
# $work, a folder for the CMS's log (cms.log) and the copies; they keep what they know in $cms_port,
# $cms_url and $cms_pid. They end no script: a failure returns 1, and demo_cms_start leaves the reason in
# $cms_error.
# Those are the file's inputs and outputs, which a check of it alone would take for unset and unused.
# shellcheck disable=SC2034,SC2154

# demo_cms_start FOLDER [OPTION...]: serves the folder on the port in $cms_port, or on a free one that it then
# holds, and sets $cms_url. A free one is taken below the range from which the system hands out ports to
# whoever asks for any, so that nobody else is given it while the CMS is stopped between two rounds.
demo_cms_start() {
    local folder=$1 tries
    shift
    if [[ -n ${cms_port:-} ]]; then
        demo_cms_serve "$folder" "$@" && return
        cms_error="the demo CMS did not start; its log is $work/cms.log"
        return 1
    fi
    for ((tries = 0; tries < 20; tries++)); do
        cms_port=$((20000 + SRANDOM % 12000))
        demo_cms_serve "$folder" "$@" && return
    done
    cms_port=
    cms_error="the demo CMS started on none of 20 ports; its log is $work/cms.log"
    return 1
}

# demo_cms_serve FOLDER [OPTION...]: starts the CMS on $cms_port and sets $cms_url; fails when it does not
# announce itself, as when another program has the port.
demo_cms_serve() {
    local folder=$1 announcement
    shift
    # Its one line on standard output tells the address; its log goes to a file, which nothing has to drain.
    exec {cms_out}< <(exec "$bin/quor-demo-cms" --folder "$folder" --port "$cms_port" "$@" 2>>"$work/cms.log")
    cms_pid=$!
    if read -r -u "$cms_out" announcement && [[ $announcement == Serving* ]]; then
        cms_url=${announcement##* }
        return 0
    fi
    wait "$cms_pid" 2>/dev/null || true
    exec {cms_out}<&-
    cms_pid=
    return 1
}

# demo_cms_stop [SIGNAL]: ends the CMS, by default as a user would, and waits for it. It keeps its port.
# shellcheck disable=SC2120
demo_cms_stop() {
    [[ -n ${cms_pid:-} ]] || return 0
    kill "-${1:-TERM}" "$cms_pid" 2>/dev/null || true
    wait "$cms_pid" 2>/dev/null || true
    exec {cms_out}<&-
    cms_pid=
}

# demo_cms_packaged FOLDER: prints the folder of a copy of the app's packaged files with a configuration that
# leads to the CMS of $cms_port, serving FOLDER; the copy is made once for each port. It copies the files
# themselves, also where the build links them, so that the configuration never lands in the build. Only a
# whole copy keeps the folder's name, so that a failed one is not taken for good by the next call.
demo_cms_packaged() {
    local folder=$work/packaged-$cms_port
    if [[ ! -d $folder ]]; then
        rm -rf "$folder.part"
        if ! cp -rL "$bin/assets" "$folder.part" ||
            ! "$bin/quor-demo-cms" --folder "$1" --port "$cms_port" --write-config "$folder.part/demoConfig.cry" \
                >/dev/null 2>&1 ||
            ! mv "$folder.part" "$folder"; then
            rm -rf "$folder.part"
            return 1
        fi
    fi
    echo "$folder"
}
