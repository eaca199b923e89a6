#!/usr/bin/env python3
"""Writes version 1.7 game files straight from the byte layout of the old format, apart from the C++ reader.

Usage:
  old_game_writer.py random OUTDIR SEED   OUTDIR/old.gam with varied values in every converted field, and
                                          OUTDIR/old.gam.expected.json: what `tallyvane-cli json` must show of the
                                          converted game (header, teams, pitchers, designated-hitter flags and the
                                          at-bats of every half, field by field).
  old_game_writer.py fixtures OUTDIR      the fixed files the core tests read: game-v17.gam (a played game with
                                          substitutions and a designated hitter) and game-v17-unstarted.gam.

Only the standard library and the sibling independent_writer.py (for the 2.0 records' JSON) are used.
"""
import json
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import independent_writer as v2  # noqa: E402

# Old layouts. Kinds: "i16" signed, "u16" unsigned 16-bit, "u8" byte, ("text", n) n bytes written whole,
# ("rec", layout) a nested record, ("arr", n, kind) n elements.
OLD_PLAYER = [
    ("name", ("text", 25)), ("uniform", "i16"), ("position", "i16"), ("battingOrder", "i16"),
    ("enteredInning", "i16"), ("enteredTop", "i16"),
]
OLD_HEADER = [
    ("field", ("text", 25)), ("umpire1", ("text", 25)), ("umpire2", ("text", 25)), ("umpire3", ("text", 25)),
    ("umpire4", ("text", 25)), ("homeTeamName", ("text", 25)), ("visitingTeamName", ("text", 29)),
    ("year", "i16"), ("day", "u8"), ("month", "u8"), ("startMinute", "u16"), ("startHour", "u16"),
    ("legacyTime1", "u16"), ("legacyTime2", "u16"), ("unused", ("text", 4)),
]
OLD_TEAM_FIXED = [
    ("filePath", ("text", 80)), ("name", ("text", 25)), ("coach", ("text", 25)), ("manager", ("text", 25)),
    ("reserved1", "i16"), ("battersInLineup", "i16"), ("reserved2", "i16"),
]
OLD_FIELDER = [("position", "i16"), ("name", ("text", 25))]
OLD_AT_BAT = [
    ("batter", ("rec", OLD_PLAYER)), ("pitcher", ("rec", OLD_PLAYER)), ("runner", ("rec", OLD_PLAYER)),
    ("strikes", "i16"), ("balls", "i16"), ("pitchCount", "i16"), ("reachedBase", "i16"), ("onBaseKind", "i16"),
    ("base", "i16"), ("rbi", "i16"), ("isOut", "i16"), ("outKind", "i16"), ("scored", "i16"), ("earned", "i16"),
    ("outNumber", "i16"), ("outFielderCount", "i16"), ("outFielders", ("arr", 4, ("rec", OLD_FIELDER))),
    ("playFielderCount", "i16"), ("playFielders", ("arr", 4, ("rec", OLD_FIELDER))),
    ("errorFielders", ("arr", 4, ("rec", OLD_FIELDER))), ("advanceKinds", ("arr", 3, "i16")), ("inning", "i16"),
    ("unused", ("text", 4)), ("hitX", "i16"), ("hitY", "i16"), ("lastAction", "i16"),
    ("actions", ("arr", 25, "i16")),
]
INNING_RECORD = 32
SKIPPED_AFTER_STARTED = 214


def size_of(kind):
    if kind in ("i16", "u16"):
        return 2
    if kind == "u8":
        return 1
    if kind[0] == "text":
        return kind[1]
    if kind[0] == "rec":
        return sum(size_of(k) for _, k in kind[1])
    return kind[1] * size_of(kind[2])


assert size_of(("rec", OLD_PLAYER)) == 35
assert size_of(("rec", OLD_HEADER)) == 195
assert size_of(("rec", OLD_TEAM_FIXED)) == 161
assert size_of(("rec", OLD_AT_BAT)) == 525


def pack(kind, value):
    if kind == "i16":
        return struct.pack("<h", value)
    if kind == "u16":
        return struct.pack("<H", value)
    if kind == "u8":
        return struct.pack("<B", value)
    if kind[0] == "text":
        assert len(value) == kind[1], (kind, value)
        return value
    if kind[0] == "rec":
        return b"".join(pack(k, value[key]) for key, k in kind[1])
    return b"".join(pack(kind[2], v) for v in value)


def text(s, width, tail=b""):
    raw = (s if isinstance(s, bytes) else s.encode("cp1252")) + b"\0" + tail
    assert len(raw) <= width
    return raw + b"\0" * (width - len(raw))


def old_player(name, uniform, position, order, inning=0, top=1):
    return {"name": text(name, 25) if not isinstance(name, bytes) or len(name) != 25 else name,
            "uniform": uniform, "position": position, "battingOrder": order, "enteredInning": inning,
            "enteredTop": top}


def team_block(team):
    data = pack(("rec", OLD_TEAM_FIXED), team)
    data += struct.pack("<h", len(team["players"]))
    return data + b"".join(pack(("rec", OLD_PLAYER), p) for p in team["players"])


def game_file(game):
    """The whole old file; game holds the records as the layouts above name them."""
    data = pack(("rec", OLD_HEADER), game["header"]) + team_block(game["home"]) + team_block(game["visitors"])
    data += struct.pack("<h", game["started"])
    if game["started"] & 0xFF == 0:
        return data + game.get("after", b"")
    data += game.get("skipped", bytes(SKIPPED_AFTER_STARTED))
    for totals in game["inningTotals"]:
        data += b"\xaa" * 4 + struct.pack("<4h", *totals) + b"\x55" * (INNING_RECORD - 12)
    data += b"\0\0" + struct.pack("<4h", len(game["top"]), len(game["bottom"]), *game["dh"])
    data += b"".join(pack(("rec", OLD_AT_BAT), ab) for ab in game["top"])
    if game["top"]:
        data += b"".join(pack(("rec", OLD_PLAYER), p) for p in game["workingCopies"])
    data += b"".join(pack(("rec", OLD_PLAYER), p) for p in game["pitchers"])
    data += b"".join(pack(("rec", OLD_AT_BAT), ab) for ab in game["bottom"])
    data += struct.pack("<h", len(game["homeLineup"]))
    data += b"".join(pack(("rec", OLD_PLAYER), p) for p in game["homeLineup"])
    if game["homeLineup"]:
        data += struct.pack("<h", len(game["visitorLineup"]))
        data += b"".join(pack(("rec", OLD_PLAYER), p) for p in game["visitorLineup"])
    return data


# The conversion, written out from the format's description: each old record as the current record it becomes,
# in the shapes independent_writer.py packs and shows.

def zero_player():
    return {"name": bytes(25), "uniform": 0, "position": 0, "battingOrder": 0, "enteredInning": 0,
            "enteredAtBat": 0, "enteredTop": 0, "active": 0, "batsRight": 0, "throwsRight": 0}


def default_player():
    return {**zero_player(), "uniform": -1, "position": 1, "enteredTop": 1, "batsRight": 1, "throwsRight": 1}


def new_player(old):
    return {"name": old["name"], "uniform": old["uniform"], "position": old["position"],
            "battingOrder": old["battingOrder"], "enteredInning": old["enteredInning"], "enteredAtBat": 0,
            "enteredTop": 1 if old["enteredTop"] else 0, "active": 1 if old["battingOrder"] else 0,
            "batsRight": 1, "throwsRight": 1}


def new_fielder(old):
    return {"position": old["position"], "name": old["name"]}


def new_at_bat(old):
    flag = lambda v: 1 if v else 0  # noqa: E731
    slot = lambda p: {"pitcher": p, "lastAction": -1}  # noqa: E731
    pitch = {"kind": 0, "pitcher": zero_player(), "x": 0, "y": 0, "speed": 0, "resultedInHit": 0, "wasStrike": 0,
             "inUse": 0, "batterBatsRight": 0}
    return {
        "pitchers": [slot(new_player(old["pitcher"])), slot(zero_player()), slot(zero_player())],
        "pitches": [dict(pitch) for _ in range(25)],
        "outPitcher": new_player(old["pitcher"]) if old["isOut"] else zero_player(),
        "batter": new_player(old["batter"]), "runner": new_player(old["runner"]),
        "strikes": old["strikes"], "balls": old["balls"], "pitchCount": old["pitchCount"],
        "reachedBase": flag(old["reachedBase"]), "onBaseKind": old["onBaseKind"], "base": old["base"],
        "rbi": old["rbi"], "isOut": flag(old["isOut"]), "outKind": old["outKind"], "scored": flag(old["scored"]),
        "earned": flag(old["earned"]), "outNumber": old["outNumber"], "outFielderCount": old["outFielderCount"],
        "outFielders": [new_fielder(f) for f in old["outFielders"]],
        "playFielderCount": old["playFielderCount"], "playFielders": [new_fielder(f) for f in old["playFielders"]],
        "errorFielders": [new_fielder(f) for f in old["errorFielders"]],
        "errorKinds": [0, 0, 0, 0], "advanceKinds": list(old["advanceKinds"]), "hitX": old["hitX"],
        "hitY": old["hitY"], "lastAction": old["lastAction"], "actions": list(old["actions"]),
    }


def string_copy(raw, width):
    """A header text copied as a string: up to its terminator, the rest of the wider field zero."""
    end = raw.find(b"\0")
    body = raw if end < 0 else raw[:end]
    return body + bytes(width - len(body))


def expected_json(game):
    h = game["header"]
    header = {key: v2.text_json(string_copy(h[key], 25)) for key in
              ("field", "umpire1", "umpire2", "umpire3", "umpire4", "homeTeamName")}
    header.update({
        "visitingTeamName": v2.text_json(string_copy(h["visitingTeamName"], 33)),
        "year": h["year"], "day": h["day"], "month": h["month"], "startMinute": h["startMinute"],
        "startHour": h["startHour"], "legacyTime1": h["legacyTime1"], "legacyTime2": h["legacyTime2"],
        "durationMinutes": 0, "durationHours": 3, "reserved1": 0, "reserved2": 0, "season": h["year"],
        "reserved3": 0, "attendance": 0,
    })
    player_json = lambda p: v2.to_json(("rec", v2.PLAYER), p)  # noqa: E731
    started = game["started"] & 0xFF != 0
    dh = [1 if d else 0 for d in game["dh"]] if started else [0, 0]

    def team_json(team, uses_dh):
        return {
            **{key: v2.text_json(team[key]) for key in ("name", "coach", "manager")},
            **{key: team[key] & 0xFFFF for key in ("reserved1", "battersInLineup", "reserved2")},
            "logoFile": "logo.bmp", "usesDH": uses_dh,
            "designatedHitter": player_json(default_player()), "dhBatsFor": player_json(default_player()),
            "players": [player_json(new_player(p)) for p in team["players"]],
        }

    expected = {"header": header, "home": team_json(game["home"], dh[0]),
                "visitors": team_json(game["visitors"], dh[1]), "homeUsesDH": dh[0], "visitorsUsesDH": dh[1]}
    innings = [{"top": {"atBats": []}, "bottom": {"atBats": []}} for _ in range(40)]
    if started:
        for half in ("top", "bottom"):
            for ab in game[half]:
                innings[ab["inning"]][half]["atBats"].append(v2.to_json(("rec", v2.AT_BAT), new_at_bat(ab)))
        for key, p in zip(("winningPitcher", "savingPitcher", "losingPitcher"), game["pitchers"]):
            expected[key] = player_json(new_player(p))
    expected["innings"] = innings
    return expected


class OldValues(v2.Values):
    """Varied values for the old fields; texts the format reads as text end inside their fields."""

    def i16(self):
        return self.rng.choice([0, 1, -1, 7, 32767, -32768, self.rng.randrange(-32768, 32768)])

    def u16(self):
        return self.rng.choice([0, 1, 59, 65535, self.rng.randrange(65536)])

    def ended_text(self, n):
        raw = bytearray(self.text(n))
        raw[self.rng.randrange(n)] = 0
        return bytes(raw)

    def player(self):
        return {"name": self.text(25), "uniform": self.i16(), "position": self.i16(),
                "battingOrder": self.i16(), "enteredInning": self.i16(), "enteredTop": self.i16()}

    def fielder(self):
        return {"position": self.i16(), "name": self.text(25)}

    def at_bat(self):
        rng = self.rng
        return {
            "batter": self.player(), "pitcher": self.player(), "runner": self.player(),
            # Counts, bases and indexes within what a game can hold: the reader refuses others.
            "strikes": rng.randrange(1000), "balls": rng.randrange(1000), "pitchCount": rng.randrange(1000),
            "reachedBase": self.i16(), "onBaseKind": self.i16(), "base": rng.randrange(5), "rbi": rng.randrange(5),
            "isOut": self.i16(), "outKind": self.i16(), "scored": self.i16(), "earned": self.i16(),
            "outNumber": rng.randrange(1000), "outFielderCount": rng.randrange(5),
            "outFielders": [self.fielder() for _ in range(4)], "playFielderCount": rng.randrange(5),
            "playFielders": [self.fielder() for _ in range(4)], "errorFielders": [self.fielder() for _ in range(4)],
            "advanceKinds": [self.i16() for _ in range(3)], "inning": rng.randrange(5),
            "unused": bytes(rng.randrange(256) for _ in range(4)), "hitX": self.i16(), "hitY": self.i16(),
            # Never empty: play leaving a half drops the empty at-bats at its end.
            "lastAction": rng.randrange(25), "actions": [self.i16() for _ in range(25)],
        }

    def team(self):
        return {"filePath": self.ended_text(80), "name": self.ended_text(25), "coach": self.ended_text(25),
                "manager": self.ended_text(25), "reserved1": self.i16(), "battersInLineup": self.i16(),
                "reserved2": self.i16(), "players": [self.player() for _ in range(self.rng.randrange(7))]}


def random_game(values):
    rng = values.rng
    header = {key: values.ended_text(n) for key, (_, n) in
              ((k, kind) for k, kind in OLD_HEADER if isinstance(kind, tuple) and k != "unused")}
    # Every old game is dated: the reader takes a file without a date for no game at all.
    header.update({"year": values.i16(), "day": rng.randrange(1, 32), "month": rng.randrange(1, 13), "startMinute": values.u16(),
                   "startHour": values.u16(), "legacyTime1": values.u16(), "legacyTime2": values.u16(),
                   "unused": bytes(rng.randrange(256) for _ in range(4))})
    return {
        "header": header, "home": values.team(), "visitors": values.team(),
        "started": rng.choice([1, 0x0101, 0x7F01]),
        "skipped": bytes(rng.randrange(256) for _ in range(SKIPPED_AFTER_STARTED)),
        "inningTotals": [[rng.randrange(100) for _ in range(4)] for _ in range(40)],
        "dh": [values.i16(), values.i16()],
        "top": [values.at_bat() for _ in range(rng.randrange(8))],
        "workingCopies": [values.player(), values.player()],
        "pitchers": [values.player() for _ in range(3)],
        "bottom": [values.at_bat() for _ in range(rng.randrange(8))],
        "homeLineup": [], "visitorLineup": [],
    }


# The fixed files of the core tests. Their values are asserted there one by one.

def fixture_at_bat(batter, pitcher, inning, **fields):
    fielder = lambda pos=0, name="": {"position": pos, "name": text(name, 25)}  # noqa: E731
    ab = {
        "batter": batter, "pitcher": pitcher, "runner": batter, "strikes": 0, "balls": 0, "pitchCount": 0,
        "reachedBase": 0, "onBaseKind": 0, "base": 0, "rbi": 0, "isOut": 0, "outKind": 0, "scored": 0, "earned": 0,
        "outNumber": 0, "outFielderCount": 0, "outFielders": [fielder() for _ in range(4)], "playFielderCount": 0,
        "playFielders": [fielder() for _ in range(4)], "errorFielders": [fielder() for _ in range(4)],
        "advanceKinds": [0, 0, 0], "inning": inning, "unused": b"\x01\x02\x03\x04", "hitX": 83, "hitY": 117,
        "lastAction": 0, "actions": [3] + [0] * 24,
    }
    ab.update(fields)
    return ab


def played_fixture():
    """Herons (home, designated hitter) against Otters over four innings. The Otters' Wes Sub takes spot 2 in
    the top of the 1st (old inning 1); the Herons' Fay Sub takes spot 1 in the bottom of the 2nd (old inning 2)."""
    herons = [old_player("Ann Home", 1, 6, 0), old_player("Bo Home", 2, 2, 0), old_player("Cal Home", 3, 11, 0),
              old_player("Dan Pitch", 4, 1, 0), old_player("Eli Bench", 5, 0, 0), old_player("Fay Sub", 6, 8, 0)]
    otters = [old_player("Vic One", 10, 1, 1), old_player("Val Two", 11, 2, 2), old_player("Van Three", 12, 11, 3),
              old_player("Wes Sub", 13, 7, 0)]
    home = {"filePath": text("A:\\HERONS.TEM", 80), "name": text("Herons", 25, b"old"),
            "coach": text("Hal Coach", 25), "manager": text("Mo Manager", 25), "reserved1": 5,
            "battersInLineup": 3, "reserved2": -2, "players": herons}
    visitors = {"filePath": text("A:\\OTTERS.TEM", 80), "name": text("Otters", 25), "coach": text("Ott Coach", 25),
                "manager": text("", 25), "reserved1": 0, "battersInLineup": 3, "reserved2": 0, "players": otters}
    header = {"field": text("Old Park", 25), "umpire1": text("Ump One", 25), "umpire2": text("Ump Two", 25, b"zz"),
              "umpire3": text("", 25), "umpire4": text("Ump Four", 25), "homeTeamName": text("Herons", 25),
              "visitingTeamName": text("Otters of the River Side", 29), "year": 1997, "day": 14, "month": 6,
              "startMinute": 35, "startHour": 19, "legacyTime1": 40000, "legacyTime2": 7, "unused": b"\xff" * 4}
    dan = old_player("Dan Pitch", 4, 1, 0)
    vic = old_player("Vic One", 10, 1, 1)
    fielder = lambda pos, name: {"position": pos, "name": text(name, 25)}  # noqa: E731
    no_fielders = [fielder(0, "") for _ in range(4)]
    top = [
        fixture_at_bat(otters[0], dan, 0, strikes=2, balls=3, pitchCount=7, reachedBase=1, onBaseKind=1, base=1,
                       hitX=120, hitY=40, lastAction=2, actions=[1, 2, 9] + [0] * 22),
        fixture_at_bat(otters[1], dan, 0, strikes=3, pitchCount=4, isOut=1, outKind=2, outNumber=1,
                       outFielderCount=2, outFielders=[fielder(6, "Ann Home"), fielder(3, "Bo Home")] + no_fielders[:2],
                       advanceKinds=[4, 0, 0], lastAction=1, actions=[1, 7] + [0] * 23),
        # Listed before an at-bat of an earlier inning: each goes to the half its inning names.
        fixture_at_bat(otters[2], dan, 2, reachedBase=1, onBaseKind=4, base=4, rbi=1, scored=1, earned=1),
        fixture_at_bat(otters[2], dan, 1, reachedBase=1, onBaseKind=6, base=1,
                       errorFielders=[fielder(5, "Eli Bench")] + no_fielders[:3]),
        fixture_at_bat(otters[0], dan, 3, isOut=1, outKind=1, outNumber=1),
    ]
    batters = [old_player("Ann Home", 1, 6, 1), old_player("Bo Home", 2, 2, 2), old_player("Cal Home", 3, 11, 3)]
    bottom = [
        fixture_at_bat(batters[0], vic, 0, reachedBase=1, onBaseKind=2, base=2, playFielderCount=1,
                       playFielders=[fielder(9, "Van Three")] + no_fielders[:3]),
        fixture_at_bat(batters[1], vic, 1, isOut=1, outKind=5, outNumber=1),
        fixture_at_bat(batters[2], vic, 2, reachedBase=1, onBaseKind=1, base=4, scored=1),
        fixture_at_bat(batters[1], vic, 3, reachedBase=1, onBaseKind=1, base=1),
        fixture_at_bat(batters[2], vic, 3, strikes=1, lastAction=0, actions=[1] + [0] * 24),
    ]
    # Starters first (as many as the team's batters in lineup), then the substitutes; with a designated hitter
    # the last entry names the player he bats for. The lineup's uniform numbers differ from the roster's, so the
    # roster record is the one taken.
    home_lineup = [old_player("Ann Home", 91, 6, 1), old_player("Bo Home", 92, 2, 2),
                   old_player("Cal Home", 93, 11, 3), old_player("Fay Sub", 6, 8, 1, inning=2, top=0),
                   old_player("Dan Pitch", 94, 1, 0)]
    visitor_lineup = [old_player("Vic One", 10, 1, 1), old_player("Val Two", 11, 2, 2),
                      old_player("Van Three", 12, 11, 3), old_player("Wes Sub", 13, 7, 2, inning=1, top=1)]
    totals = [[0, 0, 0, 0] for _ in range(40)]
    totals[0] = [9, 9, 9, 9]  # stale: the converted game counts its at-bats again
    return {
        "header": header, "home": home, "visitors": visitors, "started": 1,
        "skipped": bytes(range(214)), "inningTotals": totals, "dh": [1, 0], "top": top,
        "workingCopies": [old_player("Work Home", 1, 1, 0), old_player("Work Away", 2, 2, 0)],
        "pitchers": [old_player("Dan Pitch", 4, 1, 0), old_player("None", 0, 0, 0), vic],
        "bottom": bottom, "homeLineup": home_lineup, "visitorLineup": visitor_lineup,
    }


def unstarted_fixture():
    game = played_fixture()
    game["started"] = 0x0100  # only the low byte counts
    game["after"] = b"\x01" * 10  # whatever follows is not read
    return game


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "random":
        out_dir, seed = sys.argv[2], int(sys.argv[3])
        game = random_game(OldValues(seed))
        os.makedirs(out_dir, exist_ok=True)
        with open(os.path.join(out_dir, "old.gam"), "wb") as f:
            f.write(game_file(game))
        with open(os.path.join(out_dir, "old.gam.expected.json"), "w", encoding="utf-8") as f:
            json.dump(expected_json(game), f, indent=1, ensure_ascii=False)
    elif len(sys.argv) == 3 and sys.argv[1] == "fixtures":
        out_dir = sys.argv[2]
        os.makedirs(out_dir, exist_ok=True)
        for name, game in (("game-v17.gam", played_fixture()), ("game-v17-unstarted.gam", unstarted_fixture())):
            with open(os.path.join(out_dir, name), "wb") as f:
                f.write(game_file(game))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
