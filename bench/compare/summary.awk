# Reads bench/run's CSV and prints the median of each figure over the runs of each program,
# and the ratios on total CPU. Set order to the programs' names, space-separated; with chart=1
# it prints only "NAME PROGRAM_CPU XSERVER_CPU" lines, the data of bench/chart.
function Median(values, count, sorted, i, j, swap) {
    for (i = 1; i <= count; ++i) {
        sorted[i] = values[i]
    }
    for (i = 2; i <= count; ++i) {
        for (j = i; j > 1 && sorted[j - 1] > sorted[j]; --j) {
            swap = sorted[j]; sorted[j] = sorted[j - 1]; sorted[j - 1] = swap
        }
    }
    return count % 2 ? sorted[(count + 1) / 2] : (sorted[count / 2] + sorted[count / 2 + 1]) / 2
}

function MedianOf(name, column, values, count, i) {
    count = 0
    for (i = 1; i <= Runs[name]; ++i) {
        if (Cell[name, i, column] != "") {
            values[++count] = Cell[name, i, column]
        }
    }
    return count == 0 ? "" : Median(values, count)
}

function OrDash(value) {
    return value == "" ? "-" : sprintf("%.1f", value)
}

function Ratio(over, under) {
    if (Total[over] == "" || Total[under] == "" || Total[under] == 0) {
        return
    }
    printf "  %s / %s = %.2f\n", over, under, Total[over] / Total[under]
}

function WaylandPeakRss(setting, suffix) {
    printf "  %-38s %9.1f %9.1f\n", setting, MedianOf("graphpen-wayland" suffix, 7) / 1024,
        MedianOf("qt-floor-wayland" suffix, 7) / 1024
}

NR > 1 {
    run = ++Runs[$1]
    for (column = 3; column <= 11; ++column) {
        Cell[$1, run, column] = $column
    }
}

END {
    count = split(order, names, " ")
    if (chart) {
        for (i = 1; i <= count; ++i) {
            printf "%s %s %s\n", names[i], MedianOf(names[i], 3), MedianOf(names[i], 4)
        }
        exit
    }
    printf "medians of %d runs; CPU in %% of one core over the measured window\n", Runs[names[1]]
    printf "%-28s %8s %8s %8s %8s %8s %9s %9s %12s %9s\n", "program", "program", "of it", "X server",
        "total", "openbox", "peak RSS", "mapped", "first paint", "frames"
    printf "%-28s %8s %8s %8s %8s %8s %9s %9s %12s %9s\n", "", "CPU %", "system", "CPU %",
        "CPU %", "CPU %", "MiB", "ms", "ms", "per s"
    for (i = 1; i <= count; ++i) {
        name = names[i]
        Total[name] = MedianOf(name, 5)
        fps = MedianOf(name, 10)
        printf "%-28s %8.2f %8.2f %8.2f %8.2f %8.2f %9.1f %9s %12s %9s\n", name,
            MedianOf(name, 3), MedianOf(name, 11), MedianOf(name, 4), Total[name],
            MedianOf(name, 6), MedianOf(name, 7) / 1024, OrDash(MedianOf(name, 8)),
            OrDash(MedianOf(name, 9)), OrDash(fps)
    }
    print "(the -wayland rows: on headless weston, whose CPU is in the X server's column; the"
    print "-undecorated ones with QT_WAYLAND_DISABLE_WINDOWDECORATION=1)"
    print "ratios on total CPU (program + X server, or + weston):"
    Ratio("graphpen", "limit")
    Ratio("graphpen", "qt-floor")
    Ratio("matplotlib", "graphpen")
    Ratio("gnuplot", "graphpen")
    Ratio("graphpen-wayland", "qt-floor-wayland")
    Ratio("graphpen-wayland-undecorated", "qt-floor-wayland-undecorated")
    if (Runs["graphpen-wayland"] && Runs["graphpen-wayland-undecorated"]) {
        print "peak RSS on weston, MiB (Qt's decorations load Mesa's GL stack):"
        printf "  %-38s %9s %9s\n", "", "graphpen", "bare Qt"
        WaylandPeakRss("with Qt's decorations", "")
        WaylandPeakRss("QT_WAYLAND_DISABLE_WINDOWDECORATION=1", "-undecorated")
    }
}
