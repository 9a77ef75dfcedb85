#!/usr/bin/env python3
"""Writes the fuzz targets' seed corpus (bench/fuzz/corpus/<target>/) from the
game's own files: test scenes and templates, scenario lines, the settings files,
clips, pictures, and a few small files of each format made here so that every
branch of a reader has a seed. Run it again after those files change; the
seeds are committed."""
import hashlib
import pathlib
import sqlite3
import struct
import sys
import tempfile
import zlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "bench" / "fuzz" / "corpus"
MAX_SEED = 16 * 1024  # larger seeds only slow the fuzzer down


def put(target, data, name=None):
    if isinstance(data, str):
        data = data.encode()
    if len(data) > MAX_SEED:
        return
    d = OUT / target
    d.mkdir(parents=True, exist_ok=True)
    name = name or hashlib.sha1(data).hexdigest()[:16]
    (d / name).write_bytes(data)


def scenes():
    for f in sorted((ROOT / "tests" / "scenes").glob("*.json")):
        put("scene_reader", f.read_bytes(), f.name)
    for f in sorted((ROOT / "assets" / "templates").rglob("*.json")):
        put("scene_reader", f.read_bytes(), "template_" + f.name)
    for f in sorted((ROOT / "assets" / "scenes").rglob("*.json")):
        put("scene_reader", f.read_bytes(), "scene_" + f.name)


def scripts():
    seen = set()
    for f in sorted((ROOT / "tests" / "scenarios").glob("*.scenario")):
        lines = [l for l in f.read_text().splitlines() if l.strip() and not l.lstrip().startswith("#")]
        put("script_line", "\n".join(lines[:6]) + "\n", f.stem + "_start")
        for line in lines:
            form = " ".join(line.split()[:2])
            if form not in seen:
                seen.add(form)
                put("script_line", line + "\n")


def settings():
    for f in sorted((ROOT / "assets" / "config").glob("*.json")):
        put("json_settings", f.read_bytes(), f.name)
    put("json_settings", (ROOT / "assets" / "ads" / "catalogue.json").read_bytes(), "catalogue.json")
    for f in sorted((ROOT / "assets" / "materials").glob("*.json")):
        put("json_settings", f.read_bytes(), "material_" + f.name)


def store_rows():
    # Mode byte 0: rows (key length, key, kind, value type, value length, value).
    def row(key, kind, vtype, value):
        return bytes([len(key)]) + key.encode() + bytes([kind, vtype, len(value)]) + value

    put("store_rows", b"\0" + row("CashDB", 0, 0, struct.pack("<q", 1500))
        + row("Sound Status", 2, 2, b"True") + row("MasterVolume", 1, 1, struct.pack("<d", 0.5))
        + row("PlayerName", 2, 3, b"\xff\xfeRilo") + row("odd", 3, 4, b""), "rows")
    # Mode byte 1: the file's bytes: a store as the game writes it, cut short, and junk.
    with tempfile.TemporaryDirectory() as tmp:
        path = pathlib.Path(tmp) / "s.sqlite"
        db = sqlite3.connect(path)
        db.execute("PRAGMA application_id = 1465010003")
        db.execute("PRAGMA user_version = 1")
        db.execute("CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value)"
                   " WITHOUT ROWID")
        db.executemany("INSERT INTO settings VALUES (?, ?, ?)",
                       [("CashDB", "int", 1000), ("Sound Status", "string", "True"),
                        ("BestTimeFloatLevel01", "float", 83.5), ("EUnlockedLevel2", "int", 1)])
        db.commit()
        db.close()
        data = path.read_bytes()
    put("store_rows", b"\1" + data, "file")
    put("store_rows", b"\1" + data[:len(data) // 2], "file_cut")
    put("store_rows", b"\1{\"CashDB\": 5}\n", "file_text")


def stored_values():
    # Choice byte (build and scene), then (key index, kind, value) records.
    for choice in range(0, 6):
        put("stored_values", bytes([choice, 8, 0]) + struct.pack("<i", 15000)
            + bytes([5, 2, 4]) + b"Fals" + bytes([16, 0]) + struct.pack("<i", -7)
            + bytes([33, 1]) + struct.pack("<f", float("nan")), f"scene{choice}")


def wav(channels, rate, bits, fmt_tag, frames, extensible=False, extra=b""):
    block = channels * bits // 8
    if extensible:
        fmt = struct.pack("<HHIIHHHHI", 0xFFFE, channels, rate, rate * block, block, bits, 22, bits,
                          3) + struct.pack("<H", fmt_tag) + b"\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71"
    else:
        fmt = struct.pack("<HHIIHH", fmt_tag, channels, rate, rate * block, block, bits)
    data = bytes((i * 37) & 0xFF for i in range(frames * block))
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + extra
    body += b"data" + struct.pack("<I", len(data)) + data + (b"\0" if len(data) % 2 else b"")
    return b"RIFF" + struct.pack("<I", len(body)) + body


def wavs():
    for f in ("btn_click.wav", "countdown_beep.wav"):
        put("wav_loader", (ROOT / "assets" / "audio" / f).read_bytes(), f)
    for ch, bits, tag in ((1, 8, 1), (2, 16, 1), (1, 24, 1), (2, 32, 1), (1, 32, 3), (3, 16, 1)):
        put("wav_loader", wav(ch, 22050, bits, tag, 9), f"pcm_{ch}ch_{bits}bit_{tag}")
    put("wav_loader", wav(2, 44100, 32, 3, 5, extensible=True), "extensible_float")
    put("wav_loader", wav(1, 8000, 16, 1, 3, extra=b"LIST\x03\x00\x00\x00abc\x00"), "odd_chunk")


def png(width, height, color_type, depth, rows, interlace=0, palette=None):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    out = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth,
                                                             color_type, 0, 0, interlace))
    if palette:
        out += chunk(b"PLTE", palette)
    return out + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


def pictures():
    put("picture_loader", (ROOT / "assets" / "pictures" / "rings" / "lock.png").read_bytes(), "lock.png")
    for ct, channels in ((0, 1), (2, 3), (4, 2), (6, 4)):
        rows = b"".join(b"\0" + bytes((x * 50 + y * 20) & 0xFF for x in range(4 * channels))
                        for y in range(3))
        put("picture_loader", png(4, 3, ct, 8, rows), f"type{ct}.png")
    rows16 = b"".join(b"\0" + bytes(range(2 * 3 * 2)) for _ in range(2))
    put("picture_loader", png(2, 2, 2, 16, rows16), "rgb16.png")
    put("picture_loader", png(4, 2, 3, 8, b"\0\0\1\2\0\1\2\0\0", palette=b"\xff\0\0\0\xff\0\0\0\xff"),
        "palette.png")
    put("picture_loader", png(3, 3, 2, 8, b"".join(b"\0" + bytes(9) for _ in range(3)),
                              interlace=1), "interlaced.png")


def main():
    for d in OUT.glob("*"):
        for f in d.glob("*"):
            f.unlink()
    scenes()
    scripts()
    settings()
    store_rows()
    stored_values()
    wavs()
    pictures()
    for d in sorted(OUT.iterdir()):
        print(f"{d.name}: {len(list(d.iterdir()))} seeds")


if __name__ == "__main__":
    sys.exit(main())
