# shellcheck shell=bash
# Sourced by the scripts that judge how a program built with the address sanitizer ended. Sourcing it only
# defines a variable and a function.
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
