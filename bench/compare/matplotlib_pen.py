"""The graphpen animation made with matplotlib as a comparison: the sine at speed 1 drawn dot
by dot with a moving pen marker and three status texts, 64 frames a second, with blitting so
that only the animated artists are drawn again each frame.

Usage: python3 matplotlib_pen.py   (runs until its window is closed or it is ended)
On SIGUSR1 it prints "frames=N seconds=T": the frames drawn so far and a monotonic time.
"""
import itertools
import math
import signal
import time

import matplotlib

matplotlib.use("TkAgg")
matplotlib.rcParams["toolbar"] = "None"
import matplotlib.pyplot as plt  # noqa: E402
from matplotlib.animation import FuncAnimation  # noqa: E402

WIDTH, HEIGHT = 747, 544
STEP_X, SCALE, BASE_Y, RESTART_X, WRAP_MARGIN, DOT_OFFSET = 0.03, 20.0, 242.0, 1.0, 100, 2


def main():
    figure = plt.figure(figsize=(WIDTH / 100, HEIGHT / 100), dpi=100)
    figure.canvas.manager.set_window_title("matplotlib-pen")
    axes = figure.add_axes((0, 0, 1, 1))
    axes.set_xlim(0, WIDTH)
    axes.set_ylim(HEIGHT, 0)  # y grows downwards, as on the window
    axes.set_axis_off()
    trail, = axes.plot([], [], ",", color="red", animated=True)
    pen, = axes.plot([], [], "o", color="royalblue", markersize=12, animated=True)
    texts = [axes.text(left, HEIGHT - 5, "", fontsize=8, animated=True)
             for left in (300, 370, 440)]
    xs, ys = [], []
    state = {"x": 0.0, "frames": 0}
    signal.signal(signal.SIGUSR1, lambda *_: print(
        f"frames={state['frames']} seconds={time.monotonic():.3f}", flush=True))

    def update(_frame):
        state["frames"] += 1
        state["x"] += STEP_X
        if round(state["x"] * SCALE) + WRAP_MARGIN > WIDTH:
            state["x"] = RESTART_X
            xs.clear()
            ys.clear()
        left = round(state["x"] * SCALE)
        top = round(BASE_Y + SCALE * math.sin(state["x"]))
        xs.append(left - DOT_OFFSET)
        ys.append(top - DOT_OFFSET)
        trail.set_data(xs, ys)
        pen.set_data([left], [top])
        for text, value in zip(texts, (f"X={left}", f"Y={top}", "Speed=1")):
            text.set_text(value)
        return [trail, pen, *texts]

    # Kept in a name: an animation that is collected stops.
    animation = FuncAnimation(figure, update, frames=itertools.count(), interval=1000 / 64,
                              blit=True, cache_frame_data=False)
    plt.show()
    return animation


if __name__ == "__main__":
    main()
