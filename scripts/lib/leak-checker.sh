# shellcheck shell=bash
# Sourced by the scripts that judge how a program built with the address sanitizer ended. Sourcing it only
# defines a variable and a function.
#
# The leak checker runs as such a program exits. Now and then it falls over by itself ("LeakSanitizer has
# encountered a fatal error"), as when its tracer cannot stop the threads, which says nothing about the program.
# The program's sanitizer hooks (src/app/main/sanitizer_hooks.cpp) then end it with its own status if that was
# not 0, and otherwise with this one, the leak checker's own:
leak_checker_status=86

# leak_checker_fell_over STATUS LOG [FROM]: whether a program that ended with STATUS, writing LOG from byte FROM
# (0) on, ended well itself and only its leak checker fell over: STATUS is the leak checker's own, the log says
# that it fell over, and there is no leak and no other report of a sanitizer in it.
leak_checker_fell_over() {
    (($1 == leak_checker_status)) || return 1
    local log
    log=$(tail -c +$((${3:-0} + 1)) "$2")
    [[ $log == *"LeakSanitizer has encountered a fatal error"* && $log != *"LeakSanitizer: detected memory leaks"* &&
        $log != *"ERROR: AddressSanitizer"* && $log != *"runtime error:"* ]]
}
