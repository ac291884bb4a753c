#!/usr/bin/env python3
"""Writes the seed corpora under fuzz/corpus/TARGET/ from the example texts, the compiler's test
cases and a few hand-made inputs of each kind. Run it again when the examples or the cases change;
the fuzzers only read the seeds, so the folders change only here.

    fuzz/make_corpus.py
"""
import pathlib
import shutil
import struct

ROOT = pathlib.Path(__file__).resolve().parent.parent
CORPUS = ROOT / "fuzz" / "corpus"

# The words of command_line_fuzzer.cpp, in the same order (kWords there): a seed byte picks one.
WORDS = ["-m", "-j", "-f", "-key", "-bytes", "-out", "-n", "-r", "-names", "0", "1", "2", "3",
         "4", "8", "9", "16", "51", "52", "-1", "02", "x", "", "a.txt", "b.txt", "dialogue.txt",
         "wide.txt", "metrics.txt", "missing.txt", "used.txt", "out.wlt", "x.y.z", ".wlt",
         "temptxt.txt", "log"]
OWN_NAME = 0xF0
NAME_CHARACTERS = "abcdefghijklmnopqrstuvwxyzAZ0123456789._-\\"
MERGE_SEPARATOR = b"\n=====\n"


def source_files():
    """Every text source, metrics file and merge input among the examples and the cases."""
    folders = [ROOT / "examples" / "texts", ROOT / "tavrix" / "tests" / "data"]
    folders += sorted((ROOT / "tavrix" / "tests" / "cases").glob("*/input"))
    for folder in folders:
        if folder.is_dir():
            for path in sorted(folder.rglob("*")):
                if path.is_file() and path.suffix in (".txt", ".dat"):
                    yield path


def kind_of(data):
    if data.startswith(b"METRICS1"):
        return "metrics"
    if data.startswith(b"\xff\xfe"):
        return "source16"
    return "source8"


def seed_name(path):
    relative = path.relative_to(ROOT)
    return "_".join(part for part in relative.parts if part not in ("tests", "input"))


def write(target, name, data):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


def command_line_bytes(words):
    out = bytearray()
    for word in words:
        if word in WORDS:
            out.append(WORDS.index(word))
        else:
            usable = [c for c in word if c in NAME_CHARACTERS][:23]
            out += bytes([OWN_NAME, len(usable)] + [NAME_CHARACTERS.index(c) for c in usable])
    return bytes(out)


def utf16(text):
    return b"\xff\xfe" + text.encode("utf-16-le")


# ---- The codec: values, calls and envelopes -------------------------------------------------

def size(n):
    if n < 254:
        return bytes([n])
    if n <= 0xFFFF:
        return b"\xfe" + struct.pack("<H", n)
    return b"\xff" + struct.pack("<I", n)


class Writer:
    """Values as the standard method-call encoding writes them, padding counted from the start."""

    def __init__(self):
        self.out = bytearray()

    def pad(self, alignment):
        while len(self.out) % alignment:
            self.out.append(0)

    def value(self, v):
        out = self.out
        if v is None:
            out.append(0)
        elif v is True:
            out.append(1)
        elif v is False:
            out.append(2)
        elif isinstance(v, int):
            if -2**31 <= v < 2**31:
                out.append(3)
                out += struct.pack("<i", v)
            else:
                out.append(4)
                out += struct.pack("<q", v)
        elif isinstance(v, float):
            out.append(6)
            self.pad(8)
            out += struct.pack("<d", v)
        elif isinstance(v, str):
            data = v.encode("utf-8")
            out.append(7)
            out += size(len(data)) + data
        elif isinstance(v, bytes):
            out.append(8)
            out += size(len(v)) + v
        elif isinstance(v, tuple):  # (type byte, items) for the typed lists
            kind, items = v
            fmt, alignment = {9: ("<i", 4), 10: ("<q", 8), 11: ("<d", 8), 14: ("<f", 4)}[kind]
            out.append(kind)
            out += size(len(items))
            self.pad(alignment)
            for item in items:
                out += struct.pack(fmt, item)
        elif isinstance(v, list):
            out.append(12)
            out += size(len(v))
            for item in v:
                self.value(item)
        elif isinstance(v, dict):
            out.append(13)
            out += size(len(v))
            for key, item in v.items():
                self.value(key)
                self.value(item)
        else:
            raise TypeError(v)
        return self


def encoded(*values):
    writer = Writer()
    for v in values:
        writer.value(v)
    return bytes(writer.out)


def success(v):
    writer = Writer()
    writer.out.append(0)
    return bytes(writer.value(v).out)


def error(code, message, details, stack=None, with_stack=False):
    writer = Writer()
    writer.out.append(1)
    writer.value(code).value(message).value(details)
    if with_stack:
        writer.value(stack)
    return bytes(writer.out)


VALUES = {
    "null": None, "true": True, "int32": -7, "int64": 2**40, "double": 1.5, "text": "héllo",
    "bytes": b"\x00\x01\xff", "int32_list": (9, [1, -2, 3]), "int64_list": (10, [2**40]),
    "double_list": (11, [0.5, -0.25]), "float_list": (14, [1.0, 2.5]),
    "list": [1, "two", [None, 3.0]], "map": {"status": "ready", 1: [True, False]},
    "long_text": "x" * 300,
}


def codec_seeds():
    for name, v in VALUES.items():
        yield "value_" + name, encoded(v)
    yield "big_integer", bytes([5, 4]) + b"-1f0"
    yield "call_set_state", encoded("LoadingScreen.setState", {"status": "Checking..."})
    yield "call_no_argument", encoded("dismiss", None)
    yield "call_list", encoded("gametapped", ["game1"])
    yield "success_null", success(None)
    yield "success_map", success({"a": 1.0})
    yield "error", error("channel", "no handler", None)
    yield "error_with_stack", error("code", None, [1], "trace", True)


def dispatch_seeds():
    # One shape byte (see dispatch_fuzzer.cpp), then its material.
    yield "status_text", b"\x00" + encoded("Downloading 14 of 37 files")
    yield "status_number", b"\x00" + encoded(42)
    yield "status_null", b"\x00" + encoded(None)
    yield "status_raw_text", b"\x00plain words"
    yield "state_map", b"\x01" + encoded({"status": "ready", "other": True})
    yield "state_not_a_map", b"\x01" + encoded([1, 2])
    for name in ["LoadingScreen.setState", "LoadingScreen", "setState", "LoadingScreen.setState.x",
                 "LegalScreen.setState", "LoadingScreen.requestinitialstate", ".", ""]:
        label = "".join(c if c.isalnum() else "_" for c in name) or "empty"
        yield "method_" + label, b"\x02" + name.encode() + b"\x00" + encoded({"status": "s"})
    yield "raw_call", b"\x03" + encoded("LoadingScreen.setState", {"status": "raw"})
    yield "raw_truncated", b"\x03" + encoded("LoadingScreen.setState", {"status": "raw"})[:-3]
    yield "raw_trailing", b"\x03" + encoded("LoadingScreen.setState", None) + b"\x00"
    # Shape 4, one seed per screen (in the order of the route table): every key of the screen's
    # own with a value of its type (a text, or true for a truth value), then every key null.
    screens = ["OtherGamesScreen", "LegacyUpgradeRequestScreen", "OptionsScreen", "LoadingScreen",
               "VexamoIntroScreen", "NoticeScreen", "LegalScreen"]
    for index, screen in enumerate(screens):
        yield "keys_" + screen, b"\x04" + bytes([index]) + b"\x02\x05Hello" * 30
        yield "keys_null_" + screen, b"\x04" + bytes([index]) + b"\x01\x00" * 30


def main():
    if CORPUS.exists():
        shutil.rmtree(CORPUS)

    merge_inputs = {"source8": [], "source16": []}
    for path in source_files():
        data = path.read_bytes()
        kind = kind_of(data)
        write(kind, seed_name(path), data)
        if kind in merge_inputs:
            merge_inputs[kind].append((path, data))

    # Hand-made sources for the edges the examples do not reach.
    small8 = {
        "list_and_body": b"start M1 M2 end\r\n[A] Hello   world\r\n[B:M1]Bye\r\n[Z]",
        "second_list": b"start M1 end start M2 end [A]x[B]",
        "comment_states": b"{a}[A]{b} one {c} two{d}three [B]x{unterminated",
        "tilde_tokens": b"[A]~n~ and ~1~ [B] single ~ [C]",
        "errors": b"[A]text[B] ] } [C D]",
        "latin_and_netui": b"[A]\xe9\xe0\x80[netuiB]\xe9\xff[C]",
        "long_key": b"[ABCDEFGHIJKLMNOPQRSTUVWXYZ]x[K]",
        "list_legend": b"start legend M2 end[A]x[B]",
    }
    for name, data in small8.items():
        write("source8", "made_" + name, data)
    small16 = {
        "fullwidth_brackets": "\uff3bKEY\uff3d\u3042\u3044 ~n~\uff3bEND\uff3d",
        "list": "start M1 end\r\n[A:M1]\u3042[B]",
        "wide_key": "[K\u3042Y]x[B]",
    }
    for name, text in small16.items():
        write("source16", "made_" + name, utf16(text))
    write("source16", "made_odd_length", utf16("[A]x[B]") + b"\x00")
    # The chunked reader takes its form from the length (bit 0: 16-bit): every 8-bit seed made
    # even and every 16-bit one odd, its last byte then ignored.
    for kind in ("source8", "source16"):
        for seed in sorted((CORPUS / kind).iterdir()):
            data = seed.read_bytes()
            if len(data) % 2 != (1 if kind == "source16" else 0):
                data += b"\n"
            write("chunked_reader", kind + "_" + seed.name, data)
    # The checker reads either form; it gets every source and a few that stop tavrix often.
    for path in source_files():
        write("tavcheck_source", seed_name(path), path.read_bytes())
    for name, data in small8.items():
        write("tavcheck_source", "made_" + name, data)
    write("tavcheck_source", "made_list_errors",
          b"start M1 M1 LONGNAME\r\nend\r\nstart\r\n[A:M1] x]\r\n[B C] ~n\r\n"
          b"[A] caf\x80 {a {b}\r\n[Z")
    write("metrics", "made_small", b"METRICS1 f 5\n12354 1 2 3 4\n65 1 2 3 -4\n")
    write("metrics", "made_bad_record", b"METRICS1 f 5\n1a 1 2 3 4\n")
    write("metrics", "made_wrong_count", b"METRICS1 f 6\n")

    # Merges: the flags byte (bit 0 16-bit, bits 1 and 2 dialogue names), two sources.
    for kind, flag in (("source8", 0), ("source16", 1)):
        inputs = merge_inputs[kind]
        for (first, a), (second, b) in zip(inputs, inputs[1:]):
            name = "%s_%s+%s" % (kind, first.stem, second.stem)
            write("merge", name, bytes([flag | 4]) + a + MERGE_SEPARATOR + b)
    write("merge", "made_lists", b"\x00start M2 end\r\n[A:M2]x[B]" + MERGE_SEPARATOR +
          b"start M1 end\r\n[C:M1]y[D]")
    write("merge", "made_twice", b"\x02start M1 end[A]" + MERGE_SEPARATOR + b"start M1 end[B]")

    # Command lines of the black-box cases, mapped onto the fuzzer's words.
    for case in sorted((ROOT / "tavrix" / "tests" / "cases").glob("*/args")):
        words = case.read_text().split()
        write("command_line", case.parent.name, command_line_bytes(words))
    for name, words in {
        "plain": ["a.txt"], "russian": ["-r", "a.txt"], "wide": ["-j", "metrics.txt", "-f",
        "used.txt", "-bytes", "2", "wide.txt"], "merge": ["-m", "2", "a.txt", "dialogue.txt"],
        "out": ["-out", "out.wlt", "b.txt"], "names": ["-names", "-n", "b.txt"],
    }.items():
        write("command_line", "made_" + name, command_line_bytes(words))

    # Compiled files: what the black-box cases expect the compiler to write.
    for path in sorted((ROOT / "tavrix" / "tests" / "cases").glob("*/expected/*.wlt")):
        write("wlt_file", path.parent.parent.name + "_" + path.name, path.read_bytes())

    # Scenario files of the preview.
    for path in sorted((ROOT / "examples" / "scenarios").glob("*.json")):
        write("scenario", path.name, path.read_bytes())
    write("scenario", "made_values", b'{"steps": [{"send": "X.setState", "args": {"a": [1, 2.5, '
          b'true, null, "\\u00e9\\ud83d\\ude00", {"b": -9223372036854775808}]}}]}')

    for name, data in codec_seeds():
        write("method_codec", name, data)
    for name, data in dispatch_seeds():
        write("dispatch", name, data)


if __name__ == "__main__":
    main()
