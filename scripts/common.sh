# Sourced by the other scripts: moves to the top of the checkout, and reports progress and failure.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

current_step="Starting"

step() {
    current_step=$1
    printf '\n==> %s\n' "$1"
}

fail() {
    printf 'error: %s\n' "$1" >&2
    exit 1
}

trap '[ $? -eq 0 ] || printf "\n%s failed at this step: %s\n" "$0" "$current_step" >&2' EXIT

# build PRESET [TARGET...]: configures the preset's build folder if need be, and builds in it.
build() {
    local preset=$1
    shift
    if [ "$preset" = windows ]; then
        scripts/windows-libraries
    fi
    step "Building: $preset"
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING
    cmake --build "build/$preset" --parallel "$(nproc)" --target "${@:-all}"
}
