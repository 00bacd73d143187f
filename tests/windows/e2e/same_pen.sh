#!/usr/bin/env bash
# Both programs show the same pen: the Linux program on X11 and the Windows program under Wine,
# each resting at its start place on the same X server, at 1 and 2 times the density (Qt's scale
# factor; Wine's LogPixels). Both draw the pixels of one drawing and one rasterizer, so the two
# pictures may differ only where a toolkit blends the pen's edge over the paper a shade apart.
# Usage: same_pen.sh --linux GRAPHPEN --program GRAPHPEN.exe --prefix PREPARED
set -euo pipefail

# shellcheck source=wine_session.sh
source "$(dirname "$0")/wine_session.sh"

Linux='' Graphpen='' PreparedPrefix=''
# shellcheck disable=SC2034 # read by ParseOptions
declare -A OptionVariables=([--linux]=Linux [--program]=Graphpen [--prefix]=PreparedPrefix)
ParseOptions "$@"

# Where the pen rests before a curve is chosen, in the layout's pixels.
readonly PenLeft=0 PenTop=242 PenWidth=90 PenHeight=72
# At most this share of the pen's pixels, in thousandths, may differ by more than the fuzz.
readonly Fuzz=6% MostDifferentPerMille=10

# CapturePen OUT SCALE: the pen of the program whose window is Wid, SCALE device pixels a pixel.
CapturePen() {
    local out=$1 scale=$2
    WaitFor 30 "the window to be framed" MeasureWindow
    # The pen is painted in the first frame; the frame and the status bar settle around it.
    sleep 2
    import -window root -crop "$((PenWidth * scale))x$((PenHeight * scale))+$((ClientLeft + PenLeft * scale))+$((ClientTop + PenTop * scale))" \
        +repage "$out"
}

# ComparePens SCALE: the two captures at SCALE differ in few enough pixels.
ComparePens() {
    local scale=$1 differing
    differing=$(compare -metric AE -fuzz "$Fuzz" "$WorkDir/linux-$scale.png" \
        "$WorkDir/windows-$scale.png" "$WorkDir/difference-$scale.png" 2>&1 >/dev/null || true)
    differing=${differing%% *}
    [[ $differing =~ ^[0-9]+$ ]] || Fail "compare said: $differing"
    local pixels=$((PenWidth * PenHeight * scale * scale))
    Log "at ${scale}x: $differing of $pixels pixels differ by more than $Fuzz"
    [ $((differing * 1000)) -le $((pixels * MostDifferentPerMille)) ] ||
        Fail "at ${scale}x the pens differ in $differing of $pixels pixels"
    # Not a blank capture on both sides: the pen is there.
    [ "$(convert "$WorkDir/linux-$scale.png" -fuzz 10% -fill black -opaque white \
        -format '%[fx:mean<1?1:0]' info:)" = 1 ] || Fail "no pen at ${scale}x"
}

Main() {
    BeginWineSession "e2e.windows same-pen" "$PreparedPrefix"
    RequireTools "${WineSessionTools[@]}" compare=imagemagick convert=imagemagick
    # Room for both windows at twice the density.
    StartXSession 2000x1400x24
    local scale
    for scale in 1 2; do
        QT_SCALE_FACTOR=$scale StartProgram "$WorkDir/linux-$scale.log" "$Linux"
        WaitForWindow 30 Form1
        CapturePen "$WorkDir/linux-$scale.png" "$scale"
        CloseLikeUser 10 || Fail "the Linux program did not close"

        SetRegistryValue 'HKCU\Control Panel\Desktop' LogPixels REG_DWORD $((96 * scale))
        StartWineProgram "$Graphpen"
        WaitForWindow 60 Form1
        CapturePen "$WorkDir/windows-$scale.png" "$scale"
        CloseLikeUser 20 || Fail "the Windows program did not close"
        ComparePens "$scale"
    done
    Log PASS
}

Main
