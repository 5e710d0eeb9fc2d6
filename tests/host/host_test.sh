#!/usr/bin/env bash
# The DLL and the example host as a user meets them: regsvr32, a command line and pipes.
source "$(dirname "$0")/../../scripts/common.sh"
built=$1
work=$built/tests/host

# expect WHAT ACTUAL EXPECTED
expect() {
    [[ $2 == "$3" ]] || { echo "$1: got '$2', expected '$3'" && exit 1; }
}

# host INPUT ARGUMENT...: prints the exit status, the lines of errors and the bytes of output.
host() {
    local status=0
    printf %s "$1" | scripts/wine "$built/tintora-host.exe" "${@:2}" >"$work/out" 2>"$work/err" || status=$?
    echo "$status $(wc -l <"$work/err") $(tr -d '\0' <"$work/out" | head -c 64)"
}

check_linkage() {
    local headers
    headers=$(x86_64-w64-mingw32-objdump -p "$built/TintoraPlugin.dll")
    expect exports "$(sed -n '/Name Pointer\] Table/,/^$/s/^\t\[.*\] //p' <<<"$headers" | xargs)" \
        'DllCanUnloadNow DllGetClassObject DllRegisterServer DllUnregisterServer'
    expect imports "$(sed -n 's/^\tDLL Name: //p' <<<"$headers" | tr A-Z a-z | sort | xargs)" \
        'advapi32.dll kernel32.dll msvcrt.dll ole32.dll oleaut32.dll rpcrt4.dll winmm.dll'
}

check_host() {
    local one_brighter=(--bright-cont 1,0.004,0,0,1) arguments
    scripts/wine regsvr32 /s "$built/TintoraPlugin.dll"

    expect 'both sets' "$(host aaaammmm --format yuy2 --size 2x1 --rate 50 "${one_brighter[@]}" \
        --color 0,0.016,0.024,1,1)" '0 0 bcbdnonp'
    expect 'padded rows' "$(host abcdef --format rgb24 --size 1x2 "${one_brighter[@]}")" '0 0 bcdefg'
    expect 'planes' "$(host abcdefghijkl --format i420 --size 2x4 "${one_brighter[@]}")" '0 0 bcdefghijklm'
    expect 'binary data' "$(host $'\r\n\x1a\n' --format uyvy --size 2x1)" $'0 0 \r\n\x1a'
    expect 'no frames' "$(host '' --format nv12 --size 2x2)" '0 0 '
    expect 'a cut-off frame' "$(host abcdefg --format yuy2 --size 2x1)" '1 1 abcd'

    for arguments in '' '--format' '--format v210 --size 2x2' '--format yuy2 --size 3x2' '--nonsense 1' \
        '--format rgb32 --size 99999x1' '--format rgb32 --size 1x1 --color 1,2,3,4' \
        '--format rgb32 --size 1x1 --rate 0' '--demo /no/such/folder/a.png'; do
        expect "arguments '$arguments'" "$(host '' $arguments)" '1 1 '
    done
    expect help "$(host '' --help | head -c 10)" '0 0 usage:'

    rm -f "$work/demo.png"
    expect demo "$(host '' --demo "$work/demo.png") $(head -c 4 "$work/demo.png" | tail -c 3)" '0 0  PNG'

    scripts/wine regsvr32 /s /u "$built/TintoraPlugin.dll"
    expect unregistered "$(host '' --format yuy2 --size 2x1)" '1 1 '
}

check_linkage
with_wine check_host
