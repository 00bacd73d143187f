# Reads bench/run's CSV and prints the median of each figure over the runs of each program, in a
# table for the X11 programs, one for the Wayland ones and one for the Windows ones under Wine,
# and the ratios on total CPU. Set order to the X11 programs' names, wayland to the Wayland
# ones' and wine to the Wine ones', space-separated; with
# chart=1 it prints only "NAME PROGRAM_CPU DISPLAY_CPU" lines for those in order, the data of
# bench/chart.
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

# The median of a column in KiB, in MiB.
function Mib(name, column, value) {
    value = MedianOf(name, column)
    return value == "" ? "-" : sprintf("%.1f", value / 1024)
}

function Ratio(over, under) {
    if (Total[over] == "" || Total[under] == "" || Total[under] == 0) {
        return
    }
    printf "  %s / %s = %.2f\n", over, under, Total[over] / Total[under]
}

# Header SERVER MORE: the table's two header lines: the program's name, the columns of
# CpuAndMemory with SERVER for the display server's, then MORE. Columns are separated by ";",
# each one's two lines by "|".
function Header(server, more, count, i, parts, half, first, second) {
    count = split("program|CPU %;of it|system;" server ";total|CPU %;peak RSS|MiB;" \
        "private|dirty MiB;PSS|MiB" more, parts, ";")
    first = sprintf("%-28s", "program")
    second = sprintf("%-28s", "")
    for (i = 1; i <= count; ++i) {
        split(parts[i], half, "|")
        first = first sprintf(" %8s", half[1])
        second = second sprintf(" %8s", half[2])
    }
    print first
    print second
}

# The CPU and memory columns both tables share, after the program's name.
function CpuAndMemory(name) {
    Total[name] = MedianOf(name, 5)
    return sprintf("%-28s %8.2f %8.2f %8.2f %8.2f", name, MedianOf(name, 3), MedianOf(name, 11),
        MedianOf(name, 4), Total[name]) sprintf(" %8s %8s %8s", Mib(name, 7), Mib(name, 12),
        Mib(name, 13))
}

NR > 1 {
    run = ++Runs[$1]
    for (column = 3; column <= 15; ++column) {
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
    printf "medians of %d runs; CPU in %% of one core over the measured window; memory at its end\n",
        Runs[names[1]]
    Header("X server|CPU %", ";openbox|CPU %;mapped|ms;first|paint ms;frames|per s")
    for (i = 1; i <= count; ++i) {
        name = names[i]
        printf "%s %8.2f %8s %8s %8s\n", CpuAndMemory(name), MedianOf(name, 6),
            OrDash(MedianOf(name, 8)), OrDash(MedianOf(name, 9)), OrDash(MedianOf(name, 10))
    }
    waylandCount = split(wayland, waylandNames, " ")
    if (waylandCount) {
        print ""
        print "on headless Wayland compositors: each row's server is the one its name ends with"
        print "(before -undecorated, which runs with QT_WAYLAND_DISABLE_WINDOWDECORATION=1)"
        Header("server|CPU %", ";frames|per s")
        for (i = 1; i <= waylandCount; ++i) {
            name = waylandNames[i]
            printf "%s %8s\n", CpuAndMemory(name), OrDash(MedianOf(name, 10))
        }
    }
    wineCount = split(wine, wineNames, " ")
    if (wineCount) {
        print ""
        print "under Wine on the same Xvfb: total is the program, the prefix's wineserver and other"
        print "Wine processes (services, explorer, drivers) and the X server; memory is the program's"
        Header("wine-|server %;other|Wine %;X server|CPU %", ";mapped|ms;first|paint ms")
        for (i = 1; i <= wineCount; ++i) {
            name = wineNames[i]
            Total[name] = MedianOf(name, 5)
            printf "%-28s %8.2f %8.2f %8.2f %8.2f %8.2f %8.2f %8s %8s %8s %8s %8s\n", name,
                MedianOf(name, 3), MedianOf(name, 11), MedianOf(name, 14), MedianOf(name, 15),
                MedianOf(name, 4), Total[name], Mib(name, 7), Mib(name, 12), Mib(name, 13),
                OrDash(MedianOf(name, 8)), OrDash(MedianOf(name, 9))
        }
    }
    print "ratios on total CPU (program + X server, or + compositor, or + Wine):"
    Ratio("graphpen", "limit")
    Ratio("graphpen", "qt-floor")
    Ratio("matplotlib", "graphpen")
    Ratio("gnuplot", "graphpen")
    for (i = 1; i <= waylandCount; ++i) {
        if (waylandNames[i] ~ /^graphpen-/) {
            Ratio(waylandNames[i], "qt-floor-" substr(waylandNames[i], length("graphpen-") + 1))
        }
    }
    if (wineCount) {
        Ratio("graphpen-wine", "win32-floor-wine")
        Ratio("graphpen-wine", "win32-floor-statusbar-wine")
        Ratio("win32-floor-statusbar-wine", "win32-floor-wine")
        Ratio("graphpen-wine", "limit")
        Ratio("win32-floor-wine", "limit")
        Ratio("graphpen-wine", "graphpen")
    }
}
