#!/usr/bin/python3
"""Runs the performance benchmark suite against a built tree and prints one table of every figure
and target; writes the same figures as JSON under bench/results/. Called by scripts/bench.

Usage: run_bench.py BUILD_DIR [--reps N] [--page-reps N] [--sizes 10,100] [--page-rows 1000,10000]
"""
import argparse
import datetime
import filecmp
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

SOURCE_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LXML_SCRIPT = os.path.join(SOURCE_DIR, "bench", "lxml_csv.py")
RESULTS_DIR = os.path.join(SOURCE_DIR, "bench", "results")
PYTHON = "/usr/bin/python3"
SEED = "7"
CHANNELS = "4"
PAGE_ROWS = (1000, 10000, 100000, 1000000)
# The print page of 100,000 rows needs far more memory than most machines have; the window and
# the pdf subcommand refuse it with a message.
PDF_ROWS = (1000, 10000)
# Shaped like the reports of a real test: values with 7 significant digits, the channels' status
# every hundred rows and a settings change every few hundred rows.
REALISTIC = ["--digits", "7", "--status-every", "100", "--settings-every", "300"]
MB = 1e6
# A page report changes its settings at most this often, so that the configuration table stays
# the same size whatever the rows (the generator adds a few planned changes of its own).
MAX_SETTINGS_CHANGES = 45
# The conversion's peak may be this many bytes per stored value plus CONVERSION_BASE_BYTES.
BYTES_PER_STORED_VALUE = 16
CONVERSION_BASE_BYTES = 64 * 1024 * 1024
PAGE_STEP_TIMEOUT_S = 900  # per step of one page run (load, options, first rows, PDF)
PAGE_TIMEOUT_S = 2400  # per page run


def log(message):
    sys.stderr.write(message + "\n")
    sys.stderr.flush()


class Tools:
    def __init__(self, build_dir):
        self.bin = os.path.join(build_dir, "bin")

    def path(self, name):
        p = os.path.join(self.bin, name)
        return p if os.access(p, os.X_OK) else None


def run_measured(command, env=None, timeout=900):
    """Runs command; returns (wall seconds, None, exit code, stdout text)."""
    start = time.perf_counter()
    process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env)
    try:
        stdout, stderr = process.communicate(timeout=timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        stdout, stderr = process.communicate()
        log("timed out: " + " ".join(command))
        return None, None, -1, ""
    seconds = time.perf_counter() - start
    if process.returncode != 0:
        log("failed (%d): %s\n%s" % (process.returncode, " ".join(command),
                                     stderr.decode(errors="replace")[-2000:]))
    return seconds, None, process.returncode, stdout.decode(errors="replace")


def run_with_peak(command, env=None, timeout=900):
    """Runs command with its output discarded; returns (wall seconds, peak RSS kB from wait4,
    exit code)."""
    with tempfile.TemporaryFile() as errors:
        start = time.perf_counter()
        process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=errors, env=env)
        deadline = start + timeout
        while True:
            pid, status, usage = os.wait4(process.pid, os.WNOHANG)
            if pid != 0:
                break
            if time.perf_counter() > deadline:
                process.kill()
                os.wait4(process.pid, 0)
                log("timed out: " + " ".join(command))
                return None, None, -1
            time.sleep(0.001)
        seconds = time.perf_counter() - start
        process.returncode = code = os.waitstatus_to_exitcode(status)
        if code != 0:
            errors.seek(0)
            log("failed (%d): %s\n%s" % (code, " ".join(command),
                                         errors.read().decode(errors="replace")[-2000:]))
    return seconds, usage.ru_maxrss, code


def key_values(text):
    values = {}
    for line in text.splitlines():
        parts = line.split(None, 1)
        if len(parts) == 2:
            values[parts[0]] = parts[1].strip()
    return values


def number(value):
    try:
        return float(value)
    except (TypeError, ValueError):
        return None


def median(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else None


def generate(tools, path, args):
    command = [tools.path("quillmere-generate-report"), "--channels", CHANNELS, "--seed", SEED,
               "-o", path] + args
    seconds, _, code, _ = run_measured(command)
    if code != 0:
        raise SystemExit("cannot generate " + path)
    log("generated %s (%.1f MB) in %.1f s" % (os.path.basename(path), os.path.getsize(path) / MB,
                                              seconds))


def warm(path):
    with open(path, "rb") as f:
        while f.read(1 << 24):
            pass


def measure_file(tools, folder, report, reps):
    """The conversion figures of one report file: each repetition runs every tool once, so that
    the figures of one repetition are taken under the same conditions."""
    xmlpass, html, html_rss, csv, csv_rss, lxml, lxml_rss = [], [], [], [], [], [], []
    xmlpass_wall = []
    csv_identical = None
    out_csv = os.path.join(folder, "quillmere.csv")
    lxml_csv = os.path.join(folder, "lxml.csv")
    warm(report)
    for rep in range(reps):
        log("  repetition %d/%d" % (rep + 1, reps))
        if tools.path("bench_xmlpass"):
            seconds, _, code, text = run_measured([tools.path("bench_xmlpass"), report])
            if code == 0:
                xmlpass.append(number(key_values(text).get("xmlpass_seconds")))
                # The whole process, as the csv figure is: start-up and reading the file.
                xmlpass_wall.append(seconds)
        cli = tools.path("quillmere-report")
        if cli:
            seconds, rss, code = run_with_peak([cli, "html", report, "-o", "/dev/null"])
            if code == 0:
                html.append(seconds)
                html_rss.append(rss)
            seconds, rss, code = run_with_peak([cli, "csv", report, "-o", out_csv])
            if code == 0:
                csv.append(seconds)
                csv_rss.append(rss)
        seconds, rss, code = run_with_peak([PYTHON, LXML_SCRIPT, report, lxml_csv])
        if code == 0:
            lxml.append(seconds)
            lxml_rss.append(rss)
        if rep == 0 and os.path.exists(out_csv) and os.path.exists(lxml_csv):
            csv_identical = filecmp.cmp(out_csv, lxml_csv, shallow=False)
    for name in (out_csv, lxml_csv):
        if os.path.exists(name):
            os.remove(name)

    figures = {
        "report_bytes": os.path.getsize(report),
        "xmlpass_s": median(xmlpass),
        "xmlpass_wall_s": median(xmlpass_wall),
        "html_s": median(html),
        "html_peak_rss_kb": median(html_rss),
        "csv_s": median(csv),
        "csv_peak_rss_kb": median(csv_rss),
        "lxml_csv_s": median(lxml),
        "lxml_csv_peak_rss_kb": median(lxml_rss),
        "csv_identical_to_lxml": csv_identical,
        "samples": {"xmlpass_s": xmlpass, "html_s": html, "csv_s": csv, "lxml_csv_s": lxml},
    }

    conversion = []
    tool = tools.path("bench_conversion")
    if tool:
        for rep in range(reps):
            _, _, code, text = run_measured([tool, "--report", report])
            if code == 0:
                conversion.append(key_values(text))
    for key in ("first_bytes_ms", "head_data_ms", "ui_max_gap_ms", "front_seconds",
                "stored_values", "stored_values_bytes", "bytes_per_value", "stored_rows",
                "page_bytes"):
        figures[key] = median([number(c.get(key)) for c in conversion])
    figures["samples"]["head_data_ms"] = [number(c.get("head_data_ms")) for c in conversion]
    figures["samples"]["ui_max_gap_ms"] = [number(c.get("ui_max_gap_ms")) for c in conversion]

    def ratio(a, b):
        return a / b if a is not None and b else None

    figures["html_vs_xmlpass"] = ratio(figures["html_s"], figures["xmlpass_s"])
    figures["csv_vs_lxml"] = ratio(figures["csv_s"], figures["lxml_csv_s"])
    figures["csv_vs_xmlpass"] = ratio(figures["csv_s"], figures["xmlpass_wall_s"])
    figures["csv_vs_xmlpass_inner"] = ratio(figures["csv_s"], figures["xmlpass_s"])
    return figures


def page_report_arguments(rows):
    """Generator arguments of a page report shaped like a real one: 7-digit values, the status
    every hundred rows, and a settings change every few hundred rows, but never more than
    MAX_SETTINGS_CHANGES of them."""
    every = max(300, -(-rows // MAX_SETTINGS_CHANGES))
    return ["--rows", str(rows), "--digits", "7", "--status-every", "100",
            "--settings-every", str(every)]


def measure_page_conversion(tools, report):
    """The conversion's peak memory for one page report against the stored values, and the
    peak of the page writer on top of the model (quillmere-report html minus the model alone)."""
    figures = {}
    cli = tools.path("quillmere-report")
    if cli:
        _, rss, code = run_with_peak([cli, "html", report, "-o", "/dev/null"])
        if code == 0:
            figures["html_peak_rss_kb"] = rss
    tool = tools.path("bench_conversion")
    if tool:
        _, _, code, text = run_measured([tool, "--report", report, "--model-only"])
        if code == 0:
            values = key_values(text)
            figures["stored_values"] = number(values.get("stored_values"))
            figures["model_peak_rss_kb"] = number(values.get("peak_rss_kb_after_handler"))
    if figures.get("stored_values") is not None:
        figures["conversion_limit_kb"] = (BYTES_PER_STORED_VALUE * figures["stored_values"]
                                          + CONVERSION_BASE_BYTES) / 1024
    if figures.get("html_peak_rss_kb") and figures.get("model_peak_rss_kb"):
        figures["writer_kb"] = figures["html_peak_rss_kb"] - figures["model_peak_rss_kb"]
    return figures


def page_environment():
    env = dict(os.environ)
    env["QT_QPA_PLATFORM"] = "offscreen"
    env["QT_QUICK_BACKEND"] = "software"
    if os.geteuid() == 0:
        env["QTWEBENGINE_DISABLE_SANDBOX"] = "1"
    return env


def measure_page(tools, folder, report, rows, reps, max_renderer_mb):
    tool = tools.path("bench_page")
    if not tool:
        return {"available": False}
    runs = []
    pdf_runs = []
    problems = []
    for rep in range(reps):
        command = [tool, "--report", report, "--timeout", str(PAGE_STEP_TIMEOUT_S)]
        pdf = os.path.join(folder, "page-%d.pdf" % rows)
        if rows in PDF_ROWS:
            command += ["--pdf", pdf]
        command += ["--max-renderer-mb", str(max_renderer_mb)]
        _, _, code, text = run_measured(command, env=page_environment(), timeout=PAGE_TIMEOUT_S)
        values = key_values(text)
        # A run that failed late (in the PDF export) still has its page figures.
        if "usable_ms" in values:
            runs.append(values)
        if "pdf_ms" in values and values["pdf_ms"] != "n/a":
            pdf_runs.append(values)
        if code != 0:
            if "renderer_limit_exceeded_kb" in values:
                problems.append("renderer above %.0f MiB, stopped"
                                % (number(values["renderer_limit_exceeded_kb"]) / 1024))
            elif "renderer_terminated" in values:
                problems.append("the render process ended (crashed)")
            else:
                problems.append("failed or timed out (exit %d)" % code)
        if os.path.exists(pdf):
            os.remove(pdf)
        if code != 0 and rows >= 100000:
            break  # another try of a page that did not make it would only take as long again
    if not runs:
        return {"available": False, "problem": "; ".join(problems) or "n/a"}
    figures = {"available": True, "problems": problems}
    for key in ("conversion_ms", "load_ms", "apply_ms", "worker_first_answer_ms", "usable_ms",
                "shown_rows", "renderer_rss_kb", "renderer_peak_rss_kb", "next_page_ms",
                "last_page_ms", "next_page_during_csv_ms", "last_page_during_csv_ms",
                "viewer_peak_rss_kb", "viewer_peak_rss_kb_after_csv"):
        figures[key] = median([number(r.get(key)) for r in runs])
    # The page is usable this long after the conversion ended (each run on its own).
    figures["usable_after_conversion_ms"] = median(
        [number(r.get("usable_ms")) - number(r.get("conversion_ms")) for r in runs
         if number(r.get("usable_ms")) is not None and number(r.get("conversion_ms")) is not None])
    if rows in PDF_ROWS and pdf_runs:
        for key in ("pdf_ms", "pdf_bytes", "renderer_peak_rss_kb_during_pdf",
                    "renderer_rss_kb_before_pdf", "renderer_rss_kb_after_pdf"):
            figures[key] = median([number(r.get(key)) for r in pdf_runs])
    figures["samples"] = {key: [number(r.get(key)) for r in runs]
                          for key in ("usable_ms", "next_page_ms", "last_page_ms",
                                      "next_page_during_csv_ms", "last_page_during_csv_ms")}
    return figures


def fmt(value, unit="", digits=2):
    if value is None:
        return "n/a"
    if isinstance(value, bool):
        return "yes" if value else "no"
    if isinstance(value, float) and not value.is_integer() or digits and unit != "":
        text = "%.*f" % (digits, value)
    else:
        text = "%d" % value
    return text + (" " + unit if unit else "")


def target(name, value, limit, aim=None, below=False):
    """A target row: met when value <= limit (or < limit with below)."""
    if value is None:
        status = "n/a"
    else:
        met = value < limit if below else value <= limit
        status = "met" if met else "NOT MET"
        if met and aim is not None:
            status += " (aim %s)" % ("met" if value <= aim else "not met")
    return {"target": name, "value": value, "limit": limit, "aim": aim, "status": status}


def measure_problem_flood(tools, folder, reps):
    """A 26 MB report of 2 million misplaced <customInfo/> elements: the problem list is capped,
    so memory and the page stay small."""
    report = os.path.join(folder, "problem-flood.kvxml")
    with open(report, "w") as f:
        f.write("<report><testInfo><operator>A</operator></testInfo>")
        f.write("<customInfo/>" * 2000000)
        f.write("</report>")
    page = os.path.join(folder, "problem-flood.html")
    times, peaks = [], []
    for _ in range(reps):
        seconds, rss, code = run_with_peak([tools.path("quillmere-report"), "html", report,
                                            "-o", page])
        times.append(seconds)
        peaks.append(rss)
    figures = {"report_bytes": os.path.getsize(report), "html_s": median(times),
               "html_peak_rss_kb": median(peaks),
               "page_bytes": os.path.getsize(page) if os.path.exists(page) else None}
    os.remove(report)
    if os.path.exists(page):
        os.remove(page)
    return figures


def build_table(files, pages, flood=None):
    rows = []
    if flood:
        rows += [
            ("problem flood (2M misplaced elements) html conversion", fmt(flood["html_s"], "s", 3)),
            ("problem flood peak RSS",
             fmt(flood["html_peak_rss_kb"] / 1024 if flood["html_peak_rss_kb"] else None, "MiB", 1)),
            ("problem flood page size",
             fmt(flood["page_bytes"] / 1024 if flood["page_bytes"] else None, "KiB", 1)),
        ]
    for label, f in files.items():
        rows += [
            ("%s report size" % label, fmt(f["report_bytes"] / MB, "MB", 1)),
            ("%s bare QXmlStreamReader pass" % label, fmt(f["xmlpass_s"], "s", 3)),
            ("%s html conversion" % label, fmt(f["html_s"], "s", 3)),
            ("%s html / bare pass" % label, fmt(f["html_vs_xmlpass"], "x", 2)),
            ("%s html throughput" % label,
             fmt(f["report_bytes"] / MB / f["html_s"] if f["html_s"] else None, "MB/s", 1)),
            ("%s csv (quillmere-report csv)" % label, fmt(f["csv_s"], "s", 3)),
            ("%s csv (lxml iterparse)" % label, fmt(f["lxml_csv_s"], "s", 3)),
            ("%s csv / lxml" % label, fmt(f["csv_vs_lxml"], "x", 2)),
            ("%s bare pass, whole process" % label, fmt(f["xmlpass_wall_s"], "s", 3)),
            ("%s csv / bare pass (both whole processes)" % label,
             fmt(f["csv_vs_xmlpass"], "x", 2)),
            ("%s csv / bare pass (its reading loop alone)" % label,
             fmt(f["csv_vs_xmlpass_inner"], "x", 2)),
            ("%s csv identical to lxml csv" % label, fmt(f["csv_identical_to_lxml"])),
            ("%s peak RSS html conversion" % label,
             fmt(f["html_peak_rss_kb"] / 1024 if f["html_peak_rss_kb"] else None, "MiB", 1)),
            ("%s peak RSS csv" % label,
             fmt(f["csv_peak_rss_kb"] / 1024 if f["csv_peak_rss_kb"] else None, "MiB", 1)),
            ("%s peak RSS lxml csv" % label,
             fmt(f["lxml_csv_peak_rss_kb"] / 1024 if f["lxml_csv_peak_rss_kb"] else None, "MiB",
                 1)),
            ("%s stored values" % label, fmt(f["stored_values"])),
            ("%s stored values bytes" % label,
             fmt(f["stored_values_bytes"] / 1024 / 1024 if f["stored_values_bytes"] else None,
                 "MiB", 1)),
            ("%s bytes per stored value" % label, fmt(f["bytes_per_value"], "B", 2)),
            ("%s first bytes" % label, fmt(f["first_bytes_ms"], "ms", 2)),
            ("%s head+title+General Information in device" % label,
             fmt(f["head_data_ms"], "ms", 2)),
            ("%s longest UI-thread stall" % label, fmt(f["ui_max_gap_ms"], "ms", 2)),
        ]
    for rows_count, p in pages.items():
        label = "page %d rows" % rows_count
        if not p.get("available"):
            rows.append(("%s" % label, "n/a (%s)" % p.get("problem", "not built")))
            continue
        mib = lambda kb: kb / 1024 if kb else None
        rows += [
            ("%s converted (from load request)" % label, fmt(p["conversion_ms"], "ms", 0)),
            ("%s loaded (load request -> loadFinished)" % label, fmt(p["load_ms"], "ms", 0)),
            ("%s applyOptions returned" % label, fmt(p["apply_ms"], "ms", 0)),
            ("%s worker's first page answer" % label, fmt(p["worker_first_answer_ms"], "ms", 0)),
            ("%s first rows shown" % label, fmt(p["usable_ms"], "ms", 0)),
            ("%s rows on screen" % label, fmt(p["shown_rows"])),
            ("%s renderer RSS when usable" % label, fmt(mib(p["renderer_rss_kb"]), "MiB", 1)),
            ("%s renderer RSS peak" % label, fmt(mib(p["renderer_peak_rss_kb"]), "MiB", 1)),
        ]
        if p.get("problems"):
            rows.append(("%s problems" % label, "; ".join(p["problems"])))
        rows += [
            ("%s next page" % label, fmt(p.get("next_page_ms"), "ms", 0)),
            ("%s last page" % label, fmt(p.get("last_page_ms"), "ms", 0)),
            ("%s next page during CSV export" % label,
             fmt(p.get("next_page_during_csv_ms"), "ms", 0)),
            ("%s last page during CSV export" % label,
             fmt(p.get("last_page_during_csv_ms"), "ms", 0)),
        ]
        if "pdf_ms" in p:
            rows.append(("%s PDF export (engine-printed print page, reference)" % label, fmt(p["pdf_ms"], "ms", 0)))
            rows.append(("%s web-engine RSS peak during PDF" % label,
                         fmt(mib(p.get("renderer_peak_rss_kb_during_pdf")), "MiB", 1)))
            rows.append(("%s web-engine RSS before / after PDF" % label,
                         "%s / %s" % (fmt(mib(p.get("renderer_rss_kb_before_pdf")), "MiB", 1),
                                      fmt(mib(p.get("renderer_rss_kb_after_pdf")), "MiB", 1))))
    return rows


def evaluate(files, pages):
    big = files.get("100 MB") or (list(files.values())[-1] if files else {})
    big = {key: big.get(key) for key in ("html_vs_xmlpass", "csv_vs_lxml", "csv_vs_xmlpass",
                                         "bytes_per_value",
                                         "stored_values_bytes", "html_peak_rss_kb",
                                         "head_data_ms", "ui_max_gap_ms")}
    targets = [
        target("html <= 3x bare pass (100 MB)", big["html_vs_xmlpass"], 3.0, 2.0),
        target("csv below 0.8x lxml (100 MB)", big["csv_vs_lxml"], 0.8, 0.5, below=True),
        target("csv <= 1.5x bare pass (100 MB)", big["csv_vs_xmlpass"], 1.5, 1.3),
        target("<= 16 bytes per stored value", big["bytes_per_value"], 16.0),
    ]
    memory_limit = None
    peak = None
    if big["stored_values_bytes"] is not None and big["html_peak_rss_kb"] is not None:
        memory_limit = (2 * big["stored_values_bytes"] + 64 * 1024 * 1024) / (1024 * 1024)
        peak = big["html_peak_rss_kb"] / 1024
    row = target("peak RSS < 2x stored values + 64 MiB (MiB)", peak, memory_limit or 0,
                 below=True)
    if memory_limit is None:
        row["status"] = "n/a"
    targets.append(row)
    targets += [
        target("head, title, General Information within 50 ms (100 MB)", big["head_data_ms"],
               50.0),
        target("no UI stall above 50 ms (100 MB)", big["ui_max_gap_ms"], 50.0),
    ]
    page = pages.get(10000, {})
    usable = page.get("usable_ms") if page.get("available") else None
    targets.append(target("10000-row page usable within 3 s (ms)", usable, 3000.0))
    # Reported, no target.
    page = pages.get(100000, {})
    row = target("100000-row page usable (ms; reported only)",
                 page.get("usable_ms") if page.get("available") else None, float("inf"))
    row["status"] = "reported" if row["value"] is not None else "n/a"
    row["limit"] = None
    targets.append(row)
    return targets


def page_targets(pages):
    """The targets of the live page and the conversion at the page sizes."""
    def available(rows):
        page = pages.get(rows, {})
        return page if page.get("available") else {}

    targets = []
    for rows, limit in ((10000, 1500.0), (100000, 2000.0), (1000000, 2000.0)):
        targets.append(target("%d-row page usable after conversion end (ms)" % rows,
                              available(rows).get("usable_after_conversion_ms"), limit))
    small = available(1000).get("renderer_peak_rss_kb")
    large = available(1000000).get("renderer_peak_rss_kb")
    targets.append(target("renderer peak 1000000 / 1000 rows", large / small
                          if large and small else None, 1.5))
    page = available(1000000)
    for key, name in (("next_page_ms", "next page"), ("last_page_ms", "last page"),
                      ("next_page_during_csv_ms", "next page during CSV export"),
                      ("last_page_during_csv_ms", "last page during CSV export")):
        targets.append(target("1000000 rows: %s (ms)" % name, page.get(key), 150.0))
    for rows in pages:
        conversion = pages[rows].get("conversion", {})
        peak = conversion.get("html_peak_rss_kb")
        limit = conversion.get("conversion_limit_kb")
        row = target("%d rows: conversion peak <= 16 B/stored value + 64 MiB (MiB)" % rows,
                     peak / 1024 if peak else None, limit / 1024 if limit else 0)
        if limit is None:
            row["status"] = "n/a"
        targets.append(row)
    return targets


def print_page_table(pages):
    """One line per page size: the conversion, the live page and its paging."""
    columns = [
        ("rows", 9), ("converted", 10), ("usable", 8), ("usable-conv", 12), ("next", 6),
        ("last", 6), ("next+csv", 9), ("last+csv", 9), ("renderer", 9), ("viewer", 8),
        ("conv peak", 10), ("limit", 7), ("writer", 7),
    ]
    print("Live page: times in ms from the load request (usable-conv: after the conversion's end);")
    print("memory in MiB: renderer = the web-engine processes' peak, viewer = the converting"
          " process after a CSV export,")
    print("conv peak = quillmere-report html, limit = 16 B per stored value + 64 MiB, writer = the"
          " html peak above the model alone")
    print(" ".join("%*s" % (width, name) for name, width in columns))

    def ms(value):
        return "n/a" if value is None else "%.0f" % value

    def mib(kb):
        return "n/a" if not kb else "%.0f" % (kb / 1024)

    for rows in PAGE_ROWS:
        if rows not in pages:
            continue
        p = pages[rows]
        c = p.get("conversion", {})
        if p.get("available"):
            cells = [rows, ms(p["conversion_ms"]), ms(p["usable_ms"]),
                     ms(p.get("usable_after_conversion_ms")), ms(p.get("next_page_ms")),
                     ms(p.get("last_page_ms")), ms(p.get("next_page_during_csv_ms")),
                     ms(p.get("last_page_during_csv_ms")), mib(p.get("renderer_peak_rss_kb")),
                     mib(p.get("viewer_peak_rss_kb_after_csv"))]
        else:
            cells = [rows] + ["n/a"] * 9
        cells += [mib(c.get("html_peak_rss_kb")), mib(c.get("conversion_limit_kb")),
                  mib(c.get("writer_kb"))]
        print(" ".join("%*s" % (width, cell) for (_, width), cell in zip(columns, cells)))
    print()


def print_table(rows, targets):
    width = max(len(r[0]) for r in rows + [(t["target"], "") for t in targets]) + 2
    print("%-*s %s" % (width, "Measurement", "Median"))
    print("-" * (width + 24))
    for name, value in rows:
        print("%-*s %s" % (width, name, value))
    print()
    print("%-*s %-14s %-10s %s" % (width, "Target", "Value", "Limit", "Status"))
    print("-" * (width + 44))
    for t in targets:
        value = "n/a" if t["value"] is None else "%.2f" % t["value"]
        limit = "-" if t["limit"] is None else "%.2f" % t["limit"]
        print("%-*s %-14s %-10s %s" % (width, t["target"], value, limit, t["status"]))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_dir")
    parser.add_argument("--reps", type=int, default=3)
    parser.add_argument("--page-reps", type=int, default=3)
    parser.add_argument("--sizes", default="10,100", help="report sizes in MB")
    parser.add_argument("--no-page", action="store_true", help="skip the web-engine figures")
    parser.add_argument("--page-rows", default=",".join(str(r) for r in PAGE_ROWS),
                        help="rows of the page reports, e.g. 1000,10000")
    parser.add_argument("--no-files", action="store_true", help="skip the conversion figures")
    parser.add_argument("--max-renderer-mb", type=int, default=12288,
                        help="stop a page run whose web-engine processes need more memory")
    args = parser.parse_args()

    tools = Tools(os.path.abspath(args.build_dir))
    if not tools.path("quillmere-generate-report"):
        raise SystemExit("quillmere-generate-report is not built in " + args.build_dir)
    folder = tempfile.mkdtemp(prefix="quillmere-bench-")
    try:
        files = {}
        sizes = [] if args.no_files else [s.strip() for s in args.sizes.split(",") if s.strip()]
        for size in sizes:
            report = os.path.join(folder, "report-%smb.kvxml" % size)
            generate(tools, report, ["--target-size", size] + REALISTIC)
            log("measuring the %s MB report" % size)
            files["%s MB" % size] = measure_file(tools, folder, report, args.reps)
            os.remove(report)
        flood = None
        if not args.no_files:
            log("measuring the problem flood")
            flood = measure_problem_flood(tools, folder, args.reps)
        pages = {}
        if not args.no_page:
            for rows in [int(r) for r in args.page_rows.split(",") if r.strip()]:
                report = os.path.join(folder, "page-%d.kvxml" % rows)
                generate(tools, report, page_report_arguments(rows))
                log("measuring the %d-row page" % rows)
                pages[rows] = measure_page(tools, folder, report, rows, args.page_reps,
                                           args.max_renderer_mb)
                log("measuring the conversion of the %d-row report" % rows)
                pages[rows]["conversion"] = measure_page_conversion(tools, report)
                os.remove(report)
    finally:
        shutil.rmtree(folder, ignore_errors=True)

    rows = build_table(files, pages, flood)
    targets = evaluate(files, pages) + (page_targets(pages) if pages else [])
    if pages:
        print_page_table(pages)
    print_table(rows, targets)

    os.makedirs(RESULTS_DIR, exist_ok=True)
    stamp = datetime.datetime.now().strftime("%Y%m%d-%H%M%S")
    result = {
        "date": stamp,
        "repetitions": args.reps,
        "page_repetitions": args.page_reps,
        "files": files,
        "problem_flood": flood,
        "pages": {str(k): v for k, v in pages.items()},
        "table": [{"measurement": n, "median": v} for n, v in rows],
        "targets": targets,
    }
    path = os.path.join(RESULTS_DIR, "bench-%s.json" % stamp)
    with open(path, "w") as f:
        json.dump(result, f, indent=2)
    shutil.copyfile(path, os.path.join(RESULTS_DIR, "latest.json"))
    print("\nwritten " + os.path.relpath(path, SOURCE_DIR))
    return 0


if __name__ == "__main__":
    sys.exit(main())
