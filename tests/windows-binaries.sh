#!/usr/bin/env bash
# Checks what a host on Windows needs of the delivered files, and Wine would not show.
#   tests/windows-binaries.sh FOLDER_WITH_BUNDLES
set -euo pipefail

windows_dlls='advapi32|comctl32|comdlg32|dxgi|gdi32|imm32|kernel32|msvcrt|ole32|oleaut32|rpcrt4|shell32|shlwapi|user32|version|wininet|winmm|ws2_32|wsock32'

expect() {
    [ "$2" = "$3" ] || { echo "$binary: $1: expected '$3', found '$2'" >&2; exit 1; }
}

while read -r product name mathematics; do
    binary=$1/$product.vst3/Contents/x86_64-win/$product.vst3
    headers=$(x86_64-w64-mingw32-objdump --private-headers --syms "$binary")
    resources=$(x86_64-w64-mingw32-windres --input-format=coff --output-format=rc "$binary")

    expect format "$(sed -n 's/.*file format //p' <<<"$headers")" pei-x86-64
    expect exports "$(sed -n '/^\[Ordinal\/Name Pointer\]/,/^$/s/^\t\[.*\] //p' <<<"$headers" | xargs)" "ExitDll GetPluginFactory InitDll"
    expect "foreign imports" "$(sed -n 's/.*DLL Name: //p' <<<"$headers" | grep -viE "^($windows_dlls)\.dll$" | xargs)" ""
    expect symbols "$(grep -A1 '^SYMBOL TABLE' <<<"$headers" | tail -n 1)" "no symbols"
    expect "at most 10 MB" "$(($(stat --format=%s "$binary") <= 10000000))" 1
    expect "numeric versions" "$(grep -cE '(FILE|PRODUCT)VERSION 1, 0, 13, 0' <<<"$resources")" 2

    from_runtime=$(sed -n '/DLL Name: msvcrt.dll/,/^$/p' <<<"$headers" | awk '{ print $3 }')

    for function in $mathematics; do
        expect "import from msvcrt.dll" "$(grep -x "$function" <<<"$from_runtime")" "$function"
    done

    for entry in CompanyName=Tessilant "FileDescription=$name" "ProductName=$name" FileVersion=1.0.13 ProductVersion=1.0.13; do
        expect "${entry%=*}" "$(sed -n "s/.*VALUE \"${entry%=*}\", \"\(.*\)\"/\1/p" <<<"$resources")" "${entry#*=}"
    done

    echo "$binary: $(stat --format=%s "$binary") bytes, as a host needs it"
done <<LIST
Lumvane lumvane cos exp log sin
Corvale Corvale
LIST
