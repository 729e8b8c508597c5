# shellcheck shell=bash
# Sourced by the scripts that judge how a program built with the address sanitizer ended, and by those that
# check that such a program can be so judged. Sourcing it only defines a variable and functions.
#
# The leak checker runs as such a program exits. It can fall over by itself ("LeakSanitizer has encountered a
# fatal error"), which says nothing about the program: it always does under a tracer, which keeps it from
# stopping the threads, and no other cause is known since the programs turned off the runtime's watch of
# thread-local blocks (src/app/main/sanitizer_hooks.cpp). The program's sanitizer hooks then end it with its
# own status if that was neither 0 nor this one, with 1 if it was this one, and with this one, the hooks' own
# choice, if it was 0:
hooks_status=86

# leak_checker_fell_over STATUS LOG [FROM]: whether a program that ended with STATUS, writing LOG from byte FROM
# (0) on, ended well itself and only its leak checker fell over: STATUS is the hooks' own, the log says that
# the leak checker fell over, and there is no leak and no other report of a sanitizer in it.
leak_checker_fell_over() {
    (($1 == hooks_status)) || return 1
    local log
    log=$(tail -c +$((${3:-0} + 1)) "$2")
    [[ $log == *"LeakSanitizer has encountered a fatal error"* && $log != *"LeakSanitizer: detected memory leaks"* &&
        $log != *"ERROR: AddressSanitizer"* && $log != *"runtime error:"* ]]
}

# hooks_missing PATH...: says, one line for each, which of the programs named, and of the programs in the
# folders named, lack the sanitizer hooks, on which the judging above rests; without them a program's leak
# checker also reports what the libraries keep for the life of the process, and may fall over. A folder that
# is missing or holds no program is said too, since it would check nothing, and so is being given no path.
# Fails when it said anything.
hooks_missing() {
    local path file programs said=0
    if (($# == 0)); then
        echo "no folder or program was named, so nothing was checked for the sanitizer hooks"
        return 1
    fi
    for path; do
        if [[ -d $path ]]; then
            programs=()
            for file in "$path"/*; do
                is_program "$file" && programs+=("$file")
            done
            if ((${#programs[@]} == 0)); then
                echo "$path holds no program, so nothing in it was checked for the sanitizer hooks"
                said=1
            fi
        elif [[ -e $path ]]; then
            programs=("$path")
            if ! is_program "$path"; then
                echo "$path is not a program"
                said=1
                continue
            fi
        else
            echo "$path: no such folder or program, so nothing was checked for the sanitizer hooks there"
            said=1
            continue
        fi
        for file in "${programs[@]}"; do
            # grep reads it all, so that nm never writes into a closed pipe.
            if ! nm --defined-only "$file" 2>/dev/null | grep ' T __asan_default_options$' >/dev/null; then
                echo "$file lacks the sanitizer hooks (src/app/main/sanitizer_hooks.cpp)"
                said=1
            fi
        done
    done
    ((said == 0))
}

# is_program FILE: whether it is a program of its own, rather than a library or a script.
is_program() {
    [[ -f $1 && -x $1 && $1 != *.so && $(head -c 4 "$1") == $'\x7fELF' ]]
}
