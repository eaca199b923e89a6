#!/usr/bin/env python3
"""Writes the team-file and schedule-file fixtures byte by byte from the published layouts, independently of the
C++ writer."""
import struct


def text(s, width, tail=b""):
    """A str is stored as Windows-1252 (as older files hold it), bytes as they are."""
    raw = (s if isinstance(s, bytes) else s.encode("cp1252")) + b"\0" + tail
    assert len(raw) <= width
    return raw + b"\0" * (width - len(raw))


def player(name, uniform, position, order, inning=0, at_bat=0, top=1, active=0, bats=1, throws=1):
    return text(name, 25) + struct.pack("<5i4B", uniform, position, order, inning, at_bat, top, active, bats, throws)


def personal(phone, address, city, state, zip_, year, day, month, email, note):
    return (text(phone, 25) + text(address, 100) + text(city, 40) + text(state, 40) + text(zip_, 20)
            + struct.pack("<i2B", year, day, month) + text(email, 50) + text(note, 50))


def team_v2():
    players = [player("Ada Ortiz", 7, 6, 1, active=1), player("Ben Kowal", -1, 1, 2, active=1, bats=0),
               player("Cy Marsh", 0, 10, 0, throws=0)]
    infos = [personal("555-0101", "1 Elm St", "Riverton", "OH", "45000", 1990, 3, 4, "ada@example.org", "captain"),
             personal("", "", "", "", "", 2001, 31, 12, "", ""),
             personal("555-0199", "9 Oak Ave", "Lakeside", "MI", "49000", 1985, 1, 1, "", "left early")]
    data = struct.pack("<i", 512)
    data += text("C:\\teams\\herons.tem", 260, b"old-tail")
    data += text("Herons", 25, b"xy") + text("Pat Coach", 25) + text("Lee Manager", 25)
    data += text("herons.bmp", 260)
    data += struct.pack("<3i", 11, 9, 22) + bytes([1])
    data += player("Dee Hitter", 12, 11, 4, active=1) + player("Ben Kowal", -1, 1, 2, active=1)
    data += struct.pack("<i", len(players)) + b"".join(players) + b"".join(infos)
    assert len(data) == 714 + 3 * 49 + 3 * 331
    return data


def team_v17():
    data = text("A:\\OLD.TEM", 80) + text("Old Timers", 25) + text("Old Coach", 25) + text("Old Manager", 25)
    data += struct.pack("<4h", 5, -2, 7, 2)
    data += text("Gus Early", 25) + struct.pack("<5h", -1, 2, 1, 0, 1)
    data += text("Hal Late", 25) + struct.pack("<5h", 44, 8, 0, 3, 0)
    return data


def event(kind, field, home, home_file, visitor, visitor_file, game_file, date, time, legacy, created, note,
          reserved=bytes(8)):
    year, month, day = date
    hour, minute = time
    data = struct.pack("<i", kind) + text(field, 25) + text(home, 25) + text(home_file, 260)
    data += text(visitor, 25) + text(visitor_file, 260) + text(game_file, 260) + reserved
    data += struct.pack("<i2B5i", year, day, month, minute, hour, legacy[0], legacy[1], created)
    data += text(note, 131)
    assert len(data) == 1024
    return data


def schedule_3():
    events = [
        event(2, "Main Park", "Herons", "C:\\teams\\herons.tem", "Club Atlético", "otters.tem", "", (2026, 7, 4),
              (19, 5), (0, 0), 2026, "Bring the banner, the cooler and the scorebook"),
        event(1, "Gym", "", "", "", "", "", (2025, 12, 31), (7, 0), (0, 0), 2025, "N" + "x" * 129),
        event(8, "Стадион".encode(), "Иван Петров".encode(), "", "大谷翔平".encode(), "", "game1.gam",
              (1999, 2, 28), (24, 59), (13, 77), 1998, "", reserved=b"\x01\x02\x03\x04\x05\x06\x07\x08"),
    ]
    data = bytes(8) + struct.pack("<i", len(events)) + b"".join(events)
    assert len(data) == 12 + 3 * 1024
    return data


if __name__ == "__main__":
    open("team-v2.tem", "wb").write(team_v2())
    open("team-v17.tem", "wb").write(team_v17())
    open("schedule-3.sch", "wb").write(schedule_3())
