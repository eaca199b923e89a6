#!/usr/bin/env python3
"""Writes the team-file fixtures byte by byte from the published layouts, independently of the C++ writer."""
import struct


def text(s, width, tail=b""):
    raw = s.encode("latin-1") + b"\0" + tail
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


if __name__ == "__main__":
    open("team-v2.tem", "wb").write(team_v2())
    open("team-v17.tem", "wb").write(team_v17())
