#!/usr/bin/env python3
"""Writes a version 2.0 team file, a game file and a schedule file straight from the byte layouts of the formats, with
varied values in every field, and beside each the JSON that `tallyvane-cli json` must print for it.

Usage: independent_writer.py OUTDIR [SEED]
Writes OUTDIR/independent.tem, .gam and .sch, each with its NAME.expected.json.

The layouts are written out here on purpose, apart from the C++ code, so that a fault in the program's
records or readers shows up as a difference. Only the standard library is used.
"""
import json
import math
import os
import random
import struct
import sys

# A record layout is a list of (key, kind). Kinds: ("text", n) fixed 8-bit text field of n bytes,
# "i32" little-endian signed 32-bit, "u8" unsigned byte, "f32" 32-bit float (kept as its raw bits),
# ("rec", layout) a nested record, ("arr", n, kind) n elements one after another.
PLAYER = [
    ("name", ("text", 25)), ("uniform", "i32"), ("position", "i32"), ("battingOrder", "i32"),
    ("enteredInning", "i32"), ("enteredAtBat", "i32"), ("enteredTop", "u8"), ("active", "u8"),
    ("batsRight", "u8"), ("throwsRight", "u8"),
]
PERSONAL_INFO = [
    ("phone", ("text", 25)), ("address", ("text", 100)), ("city", ("text", 40)), ("state", ("text", 40)),
    ("zip", ("text", 20)), ("birthYear", "i32"), ("birthDay", "u8"), ("birthMonth", "u8"),
    ("email", ("text", 50)), ("note", ("text", 50)),
]
GAME_HEADER = [
    ("field", ("text", 25)), ("umpire1", ("text", 25)), ("umpire2", ("text", 25)), ("umpire3", ("text", 25)),
    ("umpire4", ("text", 25)), ("homeTeamName", ("text", 25)), ("visitingTeamName", ("text", 33)),
    ("year", "i32"), ("day", "u8"), ("month", "u8"), ("startMinute", "i32"), ("startHour", "i32"),
    ("legacyTime1", "i32"), ("legacyTime2", "i32"), ("durationMinutes", "i32"), ("durationHours", "i32"),
    ("reserved1", "i32"), ("reserved2", "i32"), ("season", "i32"), ("reserved3", "i32"), ("attendance", "i32"),
]
PITCH = [
    ("kind", "i32"), ("pitcher", ("rec", PLAYER)), ("x", "i32"), ("y", "i32"), ("speed", "f32"),
    ("resultedInHit", "u8"), ("wasStrike", "u8"), ("inUse", "u8"), ("batterBatsRight", "u8"),
]
PITCHER_SLOT = [("pitcher", ("rec", PLAYER)), ("lastAction", "i32")]
FIELDER_ENTRY = [("position", "i32"), ("name", ("text", 25))]
AT_BAT = [
    ("pitchers", ("arr", 3, ("rec", PITCHER_SLOT))), ("pitches", ("arr", 25, ("rec", PITCH))),
    ("outPitcher", ("rec", PLAYER)), ("batter", ("rec", PLAYER)), ("runner", ("rec", PLAYER)),
    ("strikes", "i32"), ("balls", "i32"), ("pitchCount", "i32"), ("reachedBase", "u8"), ("onBaseKind", "i32"),
    ("base", "i32"), ("rbi", "i32"), ("isOut", "u8"), ("outKind", "i32"), ("scored", "u8"), ("earned", "u8"),
    ("outNumber", "i32"), ("outFielderCount", "i32"), ("outFielders", ("arr", 4, ("rec", FIELDER_ENTRY))),
    ("playFielderCount", "i32"), ("playFielders", ("arr", 4, ("rec", FIELDER_ENTRY))),
    ("errorFielders", ("arr", 4, ("rec", FIELDER_ENTRY))), ("errorKinds", ("arr", 4, "i32")),
    ("advanceKinds", ("arr", 3, "i32")), ("hitX", "i32"), ("hitY", "i32"), ("lastAction", "i32"),
    ("actions", ("arr", 25, "i32")),
]
NOTE = [("inning", "i32"), ("atBat", "i32"), ("topHalf", "u8"), ("text", ("text", 300))]
SCHEDULE_EVENT = [
    ("eventType", "i32"), ("field", ("text", 25)), ("homeName", ("text", 25)), ("homeFile", ("text", 260)),
    ("visitorName", ("text", 25)), ("visitorFile", ("text", 260)), ("gameFile", ("text", 260)),
    ("reserved", ("arr", 8, "u8")), ("year", "i32"), ("day", "u8"), ("month", "u8"), ("minute", "i32"),
    ("hour", "i32"), ("time3", "i32"), ("time4", "i32"), ("createdYear", "i32"), ("note", ("text", 131)),
]


def size_of(kind):
    if kind == "i32" or kind == "f32":
        return 4
    if kind == "u8":
        return 1
    if kind[0] == "text":
        return kind[1]
    if kind[0] == "rec":
        return sum(size_of(k) for _, k in kind[1])
    return kind[1] * size_of(kind[2])


# Sizes fixed by the formats.
assert size_of(("rec", PLAYER)) == 49
assert size_of(("rec", PERSONAL_INFO)) == 331
assert size_of(("rec", GAME_HEADER)) == 233
assert size_of(("rec", PITCH)) == 69
assert size_of(("rec", PITCHER_SLOT)) == 53
assert size_of(("rec", FIELDER_ENTRY)) == 29
assert size_of(("rec", AT_BAT)) == 2563
assert size_of(("rec", NOTE)) == 309
assert size_of(("rec", SCHEDULE_EVENT)) == 1024


def pack(kind, value):
    if kind == "i32":
        return struct.pack("<i", value)
    if kind == "u8":
        return struct.pack("<B", value)
    if kind == "f32":
        return struct.pack("<I", value)
    if kind[0] == "text":
        assert len(value) == kind[1]
        return value
    if kind[0] == "rec":
        return b"".join(pack(k, value[key]) for key, k in kind[1])
    return b"".join(pack(kind[2], v) for v in value)


# Windows-1252 bytes 0x80 to 0x9F; the five without a character keep their own value.
CP1252_HIGH = [0x20AC, 0x81, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039,
               0x0152, 0x8D, 0x017D, 0x8F, 0x90, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
               0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D, 0x017E, 0x0178]


def decode_field(raw):
    """Valid UTF-8 with a byte above 0x7F is UTF-8; anything else Windows-1252."""
    if any(b >= 0x80 for b in raw):
        try:
            return raw.decode("utf-8")
        except UnicodeDecodeError:
            pass
    return "".join(chr(CP1252_HIGH[b - 0x80]) if 0x80 <= b <= 0x9F else chr(b) for b in raw)


def encode_field(text):
    """Windows-1252 when every character has a byte there and those bytes are not UTF-8 of something else."""
    narrow = bytearray()
    for ch in text:
        cp = ord(ch)
        if cp < 0x80 or 0xA0 <= cp <= 0xFF:
            narrow.append(cp)
        elif cp in CP1252_HIGH:
            narrow.append(0x80 + CP1252_HIGH.index(cp))
        else:
            return text.encode("utf-8")
    if any(b >= 0x80 for b in narrow):
        try:
            bytes(narrow).decode("utf-8")
            return text.encode("utf-8")
        except UnicodeDecodeError:
            pass
    return bytes(narrow)


def text_json(raw):
    """The text a field shows as: its text through the codec when that writes back the same bytes, then any
    non-zero leftovers after the terminator as "\\0" and one character per byte; otherwise "\\0" and the raw
    bytes up to the last non-zero one, one character per byte."""
    end = raw.find(b"\0")
    text = raw if end < 0 else raw[:end]
    used = raw.rstrip(b"\0")
    shown = decode_field(text)
    if encode_field(shown) == text and (text or not used):
        if len(used) <= len(text):
            return shown
        return shown + "\0" + used[len(text) + 1:].decode("latin-1")
    return "\0" + used.decode("latin-1")


def speed_json(bits):
    value = struct.unpack("<f", struct.pack("<I", bits))[0]
    if math.isnan(value):
        return "nan:%08x" % bits
    if math.isinf(value):
        return ("-inf:%08x" if value < 0 else "inf:%08x") % bits
    # The shortest decimal that converts back to the same float.
    for digits in range(1, 10):
        candidate = float("%.*g" % (digits, value))
        if struct.pack("<f", candidate) == struct.pack("<I", bits):
            return candidate
    raise AssertionError("no decimal for float bits %08x" % bits)


def to_json(kind, value):
    if kind in ("i32", "u8"):
        return value
    if kind == "f32":
        return speed_json(value)
    if kind[0] == "text":
        return text_json(value)
    if kind[0] == "rec":
        return {key: to_json(k, value[key]) for key, k in kind[1]}
    return [to_json(kind[2], v) for v in value]


class Values:
    """Varied values for every kind of field, from a fixed seed."""

    def __init__(self, seed):
        self.rng = random.Random(seed)

    def text(self, n):
        rng = self.rng
        words = [b"Kim", b"Jos\xe9 N\xfa\xf1ez", b"\xc5sa \xd8st", b"O'Brien", b" ", b"x" * (n - 1),
                 "Иван Петров".encode(), "大谷翔平".encode(), "Jos\u00e9".encode(), b"\x80 \x93Ace\x94"]
        choice = rng.randrange(6)
        if choice == 0:
            body = b""
        elif choice == 1:
            body = rng.choice(words)[: n - 1]
        elif choice == 2:
            # Leftovers of a longer earlier text after the terminator.
            body = rng.choice(words)[: n // 2] + b"\0" + bytes(rng.randrange(1, 256) for _ in range(n // 3))
        elif choice == 3:
            # All n bytes used: no terminator at all.
            body = bytes(rng.choice(b"ABCxyz019 \xe9\xff") for _ in range(n))
        elif choice == 4:
            # Several zeros, then one stray byte in the last position.
            body = b"ab" + b"\0" * (n - 3) + b"\x7f"
        else:
            body = bytes(rng.randrange(32, 256) for _ in range(rng.randrange(1, n)))
        return body.ljust(n, b"\0")[:n]

    def i32(self):
        return self.rng.choice([0, 1, -1, 7, 83, 117, 2 ** 31 - 1, -(2 ** 31), self.rng.randrange(-(2 ** 31), 2 ** 31)])

    def u8(self):
        return self.rng.choice([0, 1, 2, 255, self.rng.randrange(256)])

    def f32(self):
        finite = [87.5, 90.3, 0.1, 0.0, 1.0e-3, 101.7, 65.2, 3.0e38, 1.0e-40]
        choice = self.rng.randrange(len(finite) + 5)
        if choice < len(finite):
            return struct.unpack("<I", struct.pack("<f", finite[choice]))[0]
        return [0x80000000, 0x7FC00000, 0xFFC00123, 0x7F800000, 0xFF800000][choice - len(finite)]

    def of(self, kind):
        if kind == "i32":
            return self.i32()
        if kind == "u8":
            return self.u8()
        if kind == "f32":
            return self.f32()
        if kind[0] == "text":
            return self.text(kind[1])
        if kind[0] == "rec":
            record = {key: self.of(k) for key, k in kind[1]}
            if kind[1] is PLAYER:
                # The readers refuse a batting order outside 16 bits.
                record["battingOrder"] = self.rng.choice(
                    [0, 1, 20, -1, 32767, -32768, self.rng.randrange(-32768, 32768)])
            return record
        return [self.of(kind[2]) for _ in range(kind[1])]


def team_block(values, player_count, with_personal_info):
    """A team block and its expected JSON; the path field gets a text with leftovers after its terminator."""
    team = {
        "filePath": (b"C:\\TEAMS\\OWLS.TEM\0" + b"OLD\\PATH").ljust(260, b"\0"),
        "name": values.text(25), "coach": values.text(25), "manager": values.text(25),
        "logoFile": values.text(260), "reserved1": values.i32(),
        "battersInLineup": values.rng.choice([0, 9, 20, 65535, values.rng.randrange(65536)]),
        "reserved2": values.i32(), "usesDH": values.u8(),
        "designatedHitter": values.of(("rec", PLAYER)), "dhBatsFor": values.of(("rec", PLAYER)),
        "players": [values.of(("rec", PLAYER)) for _ in range(player_count)],
    }
    data = struct.pack("<i", 512)
    for key in ("filePath", "name", "coach", "manager", "logoFile"):
        data += pack(("text", len(team[key])), team[key])
    data += struct.pack("<iiiB", team["reserved1"], team["battersInLineup"], team["reserved2"], team["usesDH"])
    data += pack(("rec", PLAYER), team["designatedHitter"]) + pack(("rec", PLAYER), team["dhBatsFor"])
    assert len(data) == 710
    data += struct.pack("<i", player_count) + pack(("arr", player_count, ("rec", PLAYER)), team["players"])
    expected = {
        "filePath": text_json(team["filePath"]),
        **{key: text_json(team[key]) for key in ("name", "coach", "manager", "logoFile")},
        **{key: team[key] for key in ("reserved1", "battersInLineup", "reserved2", "usesDH")},
        "designatedHitter": to_json(("rec", PLAYER), team["designatedHitter"]),
        "dhBatsFor": to_json(("rec", PLAYER), team["dhBatsFor"]),
        "players": [to_json(("rec", PLAYER), p) for p in team["players"]],
    }
    if with_personal_info:
        infos = [values.of(("rec", PERSONAL_INFO)) for _ in range(player_count)]
        data += pack(("arr", player_count, ("rec", PERSONAL_INFO)), infos)
        expected["personalInfo"] = [to_json(("rec", PERSONAL_INFO), info) for info in infos]
    return data, expected


def half_inning(values, at_bats, batting, fielding):
    totals = [values.rng.choice([0, 1, 9999, values.rng.randrange(10000)]) for _ in range(4)]
    abs_ = [values.of(("rec", AT_BAT)) for _ in range(at_bats)]
    for ab in abs_:
        # Indexes into the at-bat's own arrays: the reader refuses values outside them.
        ab["lastAction"] = values.rng.randrange(-1, 25)
        ab["outFielderCount"] = values.rng.randrange(0, 5)
        ab["playFielderCount"] = values.rng.randrange(0, 5)
        for slot in ab["pitchers"]:
            slot["lastAction"] = values.rng.randrange(-1, 25)
        # Bases, counts and out numbers are refused outside what a game can hold.
        ab["base"] = values.rng.randrange(0, 5)
        ab["rbi"] = values.rng.randrange(0, 5)
        for key in ("strikes", "balls", "pitchCount", "outNumber"):
            ab[key] = values.rng.choice([0, 3, 999, values.rng.randrange(1000)])
    bat = [values.of(("rec", PLAYER)) for _ in range(batting)]
    field = [values.of(("rec", PLAYER)) for _ in range(fielding)]
    data = struct.pack("<4i", *totals)
    data += struct.pack("<i", at_bats) + pack(("arr", at_bats, ("rec", AT_BAT)), abs_)
    data += struct.pack("<i", batting) + pack(("arr", batting, ("rec", PLAYER)), bat)
    data += struct.pack("<i", fielding) + pack(("arr", fielding, ("rec", PLAYER)), field)
    expected = {
        "runs": totals[0], "hits": totals[1], "errors": totals[2], "leftOnBase": totals[3],
        "atBats": [to_json(("rec", AT_BAT), ab) for ab in abs_],
        "battingLineup": [to_json(("rec", PLAYER), p) for p in bat],
        "fieldingLineup": [to_json(("rec", PLAYER), p) for p in field],
    }
    return data, expected


def game_file(values):
    header = values.of(("rec", GAME_HEADER))
    data = struct.pack("<i", 512) + pack(("rec", GAME_HEADER), header)
    home, home_json = team_block(values, 3, False)
    visitors, visitors_json = team_block(values, 0, False)
    data += home + visitors
    # Inning 0 to 39, an at-bat index and a batting spot within what the reader accepts.
    position = [values.rng.randrange(40), values.rng.randrange(10000), values.u8(), values.rng.randrange(65536)]
    data += struct.pack("<iiBi", *position)
    pitchers = [values.of(("rec", PLAYER)) for _ in range(3)]
    data += b"".join(pack(("rec", PLAYER), p) for p in pitchers)
    dh = [values.u8(), values.u8()]
    data += struct.pack("<BB", *dh)
    innings = []
    for inning in range(40):
        halves = {}
        for half in ("top", "bottom"):
            if inning == 0 and half == "top":
                block, expected = half_inning(values, 3, 4, 2)
            elif inning == 0:
                block, expected = half_inning(values, 1, 2, 4)
            elif inning == 39 and half == "bottom":
                block, expected = half_inning(values, 2, 1, 1)
            else:
                block = struct.pack("<7i", 0, 0, 0, 0, 0, 0, 0)
                expected = {"runs": 0, "hits": 0, "errors": 0, "leftOnBase": 0, "atBats": [],
                            "battingLineup": [], "fieldingLineup": []}
            data += block
            halves[half] = expected
        innings.append(halves)
    notes = [values.of(("rec", NOTE)) for _ in range(2)]
    data += struct.pack("<i", len(notes)) + b"".join(pack(("rec", NOTE), n) for n in notes)
    expected = {
        "header": to_json(("rec", GAME_HEADER), header),
        "home": home_json, "visitors": visitors_json,
        "currentInning": position[0], "currentAtBat": position[1], "topHalf": position[2],
        "currentBattingSpot": position[3],
        "winningPitcher": to_json(("rec", PLAYER), pitchers[0]),
        "savingPitcher": to_json(("rec", PLAYER), pitchers[1]),
        "losingPitcher": to_json(("rec", PLAYER), pitchers[2]),
        "homeUsesDH": dh[0], "visitorsUsesDH": dh[1],
        "innings": innings,
        "notes": [to_json(("rec", NOTE), n) for n in notes],
    }
    return data, expected


def schedule_file(values, event_count):
    """8 header bytes (zero in the program's files, anything in a damaged one), the count and the events."""
    header = [values.u8() for _ in range(8)]
    events = [values.of(("rec", SCHEDULE_EVENT)) for _ in range(event_count)]
    data = bytes(header) + struct.pack("<i", event_count)
    data += pack(("arr", event_count, ("rec", SCHEDULE_EVENT)), events)
    assert len(data) == 12 + 1024 * event_count
    expected = {"header": header, "events": [to_json(("rec", SCHEDULE_EVENT), e) for e in events]}
    return data, expected


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    out_dir = sys.argv[1]
    values = Values(int(sys.argv[2]) if len(sys.argv) == 3 else 2026)
    team, team_json = team_block(values, 4, True)
    assert len(team) == 714 + 4 * (49 + 331)
    game, game_json = game_file(values)
    schedule, schedule_json = schedule_file(values, 3)
    os.makedirs(out_dir, exist_ok=True)
    for name, data, expected in (("independent.tem", team, team_json), ("independent.gam", game, game_json),
                                 ("independent.sch", schedule, schedule_json)):
        with open(os.path.join(out_dir, name), "wb") as f:
            f.write(data)
        with open(os.path.join(out_dir, name + ".expected.json"), "w", encoding="utf-8") as f:
            json.dump(expected, f, indent=1, ensure_ascii=False)


if __name__ == "__main__":
    main()
