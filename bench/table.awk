# SPDX-FileCopyrightText: 2026 Zandoril developers
# SPDX-License-Identifier: MIT
# The markdown table of bench/run, from "file.key value" lines. Labels are
# built from the settings each run recorded.

# The goals, all in one place.
BEGIN {
  RulesTicksPerS = 10e6     # motion ticks/s on the fake playfield, at least
  FrameInstrSprite = 1.5    # frame instructions, times the sprite floor's
  FrameTimeSprite = 1.5     # frame median time, times the sprite floor's
  FrameTimeFloor = 1.0      # frame median time, times the drawn floor's
  StartupInstrText = 1.3    # start-up instructions, times the floor with text
  StartupRssMb = 6          # start-up peak memory above the floor, MB
  CadencePct = 1            # ticks/s off 1000/15, percent
  CadenceP99Ms = 17         # interval p99, ms
  ClockS = 1                # game clock against wall clock, s
  LongGameKb = 1024         # resident growth over the long game, kB
}

{ v[$1] = $2 }

function has(k) { return (k in v) && v[k] != "" }
function met(ok) { return ok ? "yes" : "NO" }
function x(a, b) { return b > 0 ? sprintf("%.2f x", a / b) : "-" }
function per(a, b) { return b > 0 ? a / b : 0 }
function row(m, g, f, r, goal, ok) {
  printf "| %s | %s | %s | %s | %s | %s |\n", m, g, f, r, goal, ok
}
# The recorded value, or 0 where the run left it out.
function n(k) { return has(k) ? v[k] + 0 : 0 }

END {
  printf "Zandoril benchmarks, %s: %s, %s cores, load %s before, %s after\n\n", \
    when, cpu, cores, lb, la
  print "| measure | game | floor | ratio / result | goal | met? |"
  print "|---|---|---|---|---|---|"

  t = n("rules.ticks_per_s")
  row(sprintf("rules: motion ticks/s (fake playfield, median of %d)", n("rules.repetitions")), sprintf("%.1f M", t / 1e6), "-", \
      "-", sprintf(">= %d M", RulesTicksPerS / 1e6), met(t >= RulesTicksPerS))

  gt = n("frames.game.ticks"); ft = n("frames.floor.ticks"); st = n("frames.sprite_floor.ticks")
  gp = n("frames.game.painted_ticks"); fp = n("frames.floor.painted_ticks")
  sp = n("frames.sprite_floor.painted_ticks")
  row("frame: ticks painted (floor, sprite floor)", sprintf("%d / %d", gp, gt), \
      sprintf("%d / %d, %d / %d", fp, ft, sp, st), "-", "every tick", \
      met(gp == gt && fp == ft && sp == st && gt > 0))

  if (grind == "yes") {
    cg = sprintf("callgrind, %d ticks", n("frame-cg.game.ticks"))
    gi = per(n("frame-cg.instructions"), n("frame-cg.game.ticks"))
    fi = per(n("floor-frame-cg.instructions"), n("floor-frame-cg.floor.ticks"))
    si = per(n("sprite-floor-frame-cg.instructions"), n("sprite-floor-frame-cg.sprite_floor.ticks"))
    row(sprintf("frame: instructions/tick against the sprite floor (%s)", cg), \
        sprintf("%.0f k", gi / 1e3), sprintf("%.0f k", si / 1e3), x(gi, si), \
        sprintf("<= %.1f x", FrameInstrSprite), met(gi <= FrameInstrSprite * si))
    row(sprintf("frame: instructions/tick against the drawn floor (%s)", cg), \
        sprintf("%.0f k", gi / 1e3), sprintf("%.0f k", fi / 1e3), x(gi, fi), \
        "(for comparison)", "-")
  } else {
    row("frame: instructions/tick (callgrind)", "n/a", "n/a", "valgrind missing", \
        sprintf("<= %.1f x", FrameInstrSprite), "-")
  }
  batches = sprintf("%d batches of %d, taking turns", n("frames.game.batches"), \
                    n("frames.game.batches") ? gt / n("frames.game.batches") : 0)
  gu = n("frames.game.us_per_tick_median"); fu = n("frames.floor.us_per_tick_median")
  su = n("frames.sprite_floor.us_per_tick_median")
  row(sprintf("frame: median us/tick against the sprite floor (%s)", batches), \
      sprintf("%.1f", gu), sprintf("%.1f", su), x(gu, su), sprintf("<= %.1f x", FrameTimeSprite), \
      met(gu <= FrameTimeSprite * su))
  row("frame: median us/tick against the drawn floor (same batches)", sprintf("%.1f", gu), \
      sprintf("%.1f", fu), x(gu, fu), sprintf("<= %.1f x", FrameTimeFloor), \
      met(gu <= FrameTimeFloor * fu))

  # Repaints of the main window's widgets, summed by class.
  for (k in v) {
    if (k !~ /^frames\.game\.repaints_per_1000\./) continue
    split(k, part, "."); c = part[4]
    paints[c] += v[k]
    px[c] += v["frames.game.repaint_px_per_1000." c "." part[5]]
  }
  split("TPanel TButton TLabel TEdit", cls, " ")
  split("panels|buttons|labels|text boxes", what, "|")
  for (i = 1; i <= 4; i++)
    row(sprintf("frame: repaints of %s per tick (pixels per tick)", what[i]), \
        sprintf("%.3f (%.0f px)", paints[cls[i]] / 1000, px[cls[i]] / 1000), "-", "-", \
        "reported", "-")

  cs = n("cadence.wall_s")
  r = n("cadence.ticks_per_s"); dev = (r - 1000 / 15) / (1000 / 15) * 100
  row(sprintf("cadence: ticks/s over %.0f s, real timers", cs), sprintf("%.2f", r), "-", \
      sprintf("%+.2f %%", dev), sprintf("66.7 +/- %d %%", CadencePct), \
      met(dev <= CadencePct && dev >= -CadencePct))
  row("cadence: interval median / max (ms)", sprintf("%.2f / %.2f", \
      n("cadence.interval_median_ms"), n("cadence.interval_max_ms")), "-", "-", "reported", "-")
  p99 = n("cadence.interval_p99_ms")
  row("cadence: interval p99 (ms)", sprintf("%.2f", p99), "-", "-", sprintf("<= %d", CadenceP99Ms), \
      met(p99 <= CadenceP99Ms))
  c = n("cadence.clock_s")
  row("cadence: clock s / wall s", sprintf("%d / %.2f", c, cs), "-", sprintf("%+.2f s", c - cs), \
      sprintf("within %d s", ClockS), met(c - cs < ClockS && cs - c < ClockS))
  if (strace == "yes") {
    # The long run less the short one, per tick of the difference.
    for (side = 1; side <= 2; side++) {
      f = side == 1 ? "cadence-strace" : "floor-cadence-strace"
      ticks = n(f ".cadence.ticks") - n(f "-short.cadence.ticks")
      if (side == 1) span = n(f ".cadence.wall_s") - n(f "-short.cadence.wall_s")
      wake[side] = per(n(f ".cadence.awakes") - n(f "-short.cadence.awakes"), ticks)
      calls[side] = per(n(f ".syscalls.total") - n(f "-short.syscalls.total"), ticks)
      # The calls behind the count, most frequent first.
      list = ""
      delete seen
      for (j = 0; j < 5; j++) {
        best = ""; bc = 0
        for (k in v) {
          if (index(k, f ".syscalls.") != 1 || k == f ".syscalls.total" || (k in seen)) continue
          name = substr(k, length(f ".syscalls.") + 1)
          d = v[k] - n(f "-short.syscalls." name)
          if (d > bc) { bc = d; best = k }
        }
        if (best == "") break
        seen[best] = 1
        list = list (list == "" ? "" : ", ") \
               sprintf("%s %.2f", substr(best, length(f ".syscalls.") + 1), per(bc, ticks))
      }
      top[side] = list
    }
    row(sprintf("cadence: loop wake-ups per tick (%.0f s of play, %s; floor: the sprite floor on a %d ms timer)", \
        span, v["strace.platform"], n("floor-cadence-strace.cadence.timer_ms")), \
        sprintf("%.2f", wake[1]), sprintf("%.2f", wake[2]), x(wake[1], wake[2]), "reported", "-")
    row(sprintf("cadence: system calls per tick, all threads (strace -c -f, %s)", \
        v["strace.platform"]), sprintf("%.2f", calls[1]), \
        sprintf("%.2f", calls[2]), x(calls[1], calls[2]), "reported", "-")
    row("cadence: the most frequent calls per tick", top[1], top[2], "-", "reported", "-")
  } else {
    row("cadence: loop wake-ups per tick", sprintf("%.2f", per(n("cadence.awakes"), n("cadence.ticks"))), \
        "-", "strace missing", "reported", "-")
  }

  if (grind == "yes") {
    gs = n("startup-cg.instructions"); fs = n("floor-startup-cg.instructions")
    ts = n("floor-text-startup-cg.instructions")
    row("start-up: instructions to first paint, floor with one line of text", \
        sprintf("%.1f M", gs / 1e6), sprintf("%.1f M", ts / 1e6), x(gs, ts), \
        sprintf("<= %.1f x", StartupInstrText), met(gs <= StartupInstrText * ts))
    row("start-up: the same, floor without text", sprintf("%.1f M", gs / 1e6), \
        sprintf("%.1f M", fs / 1e6), x(gs, fs), "(for comparison)", "-")
  } else {
    row("start-up: instructions to first paint", "n/a", "n/a", "valgrind missing", \
        sprintf("<= %.1f x", StartupInstrText), "-")
  }
  gr = n("startup.maxrss_kb") / 1024; fr = n("floor-startup.startup.maxrss_kb") / 1024
  row("start-up: peak resident memory (MB)", sprintf("%.1f", gr), sprintf("%.1f", fr), \
      sprintf("%+.1f MB", gr - fr), sprintf("<= floor + %d MB", StartupRssMb), \
      met(gr - fr <= StartupRssMb))

  split("playing paused result paused_typing", ph, " ")
  split("playing|paused|result screen|paused, cursor in HitBox", label, "|")
  split("reported|0|1/s (the clock)|reported", goal, "|")
  ws = n("wakeups.seconds")
  for (i = 1; i <= 4; i++) {
    p = ph[i]; e = v["wakeups." p ".timer_events"]
    d = v["wakeups." p ".timer_detail"]; gsub(",", " ", d)
    ok = "-"
    if (p == "paused") ok = met(e == 0 && has("wakeups." p ".timer_events"))
    if (p == "result") ok = met(d == "TTimer:Timer2=" ws || d == "TTimer:Timer2=" ws - 1 || \
                                d == "TTimer:Timer2=" ws + 1)
    row(sprintf("idle: timer events in %d s, %s", ws, label[i]), e, "-", \
        sprintf("%s; %d loop wake-ups", d, v["wakeups." p ".awakes"]), goal[i], ok)
  }

  g = n("longgame.rss_growth_kb")
  row(sprintf("long game: resident memory growth over %.1f M ticks, %d games", \
      n("longgame.ticks") / 1e6, n("longgame.games") + n("longgame.new_games")), \
      sprintf("%+d kB", g), "-", sprintf("heap %+d kB", n("longgame.heap_growth_bytes") / 1024), \
      sprintf("<= %d kB", LongGameKb), met(g <= LongGameKb))
  g = n("longgame-nocache.longgame.rss_growth_kb")
  row(sprintf("long game: the same over %.1f M ticks, Qt pixmap cache off", \
      n("longgame-nocache.longgame.ticks") / 1e6), sprintf("%+d kB", g), "-", \
      sprintf("heap %+d kB", n("longgame-nocache.longgame.heap_growth_bytes") / 1024), \
      "(for comparison)", "-")
}
