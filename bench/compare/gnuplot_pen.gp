# The graphpen animation made with gnuplot's x11 terminal as a comparison: every frame plots
# the sine at speed 1 up to the pen, and the pen as a point, then waits a 64th of a second.
# gnuplot has no way to draw only what changed, so each frame is drawn whole.
# Usage: gnuplot gnuplot_pen.gp   (runs until it is ended)
set terminal x11 size 747,544 title "gnuplot-pen" noraise
set xrange [0:747]
set yrange [544:0]
set margins 0, 0, 0, 0
unset border
unset tics
unset key
set parametric
# The trail starts at x0: 0 on the first pass, 1 after each wipe.
x0 = 0.0
x = x0
while (1) {
    x = x + 0.03
    if (x * 20 + 100 > 747) { x0 = 1.0; x = x0 }
    # gnuplot refuses fewer than two samples and an empty range; right after a wipe the trail is
    # the one dot at x0, sampled twice over a range too short to show.
    n = int((x - x0) / 0.03 + 0.5) + 1
    set trange [x0 : (n > 1 ? x : x0 + 1e-6)]
    set samples (n > 1 ? n : 2)
    set label 1 sprintf("X=%d", int(x * 20 + 0.5)) at 300, 539 front
    set label 2 sprintf("Y=%d", int(242 + 20 * sin(x) + 0.5)) at 370, 539 front
    set label 3 "Speed=1" at 440, 539 front
    plot t * 20 - 2, 242 + 20 * sin(t) - 2 with dots linecolor "red", \
         x * 20, 242 + 20 * sin(x) with points pointtype 7 pointsize 2 linecolor "royalblue"
    pause 1.0 / 64
}
