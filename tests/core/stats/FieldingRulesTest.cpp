/*
 * Checks fielding credit from one at-bat per case. A lambda fills the out, play or error fielders,
 * the at-bat is added to a fresh TestGame, and each home record except the last, the totals, is
 * compared on nine counters with the case's expected map. Names missing from the map must show all
 * zeros, and every name in the map must have a record. Putouts, assists, errors and passed balls
 * in the totals must equal the sums over the map. A second test checks that a fielder's record
 * takes the position from his fielder entry.
 */
#include "StatsTestGames.h"

#include <functional>
#include <map>
#include <ostream>

namespace tallyvane::statstest {
namespace {

// The counter order must match fieldCountsOf and the brace lists in the cases: po, poa, pou, a, e,
// fe, te, b, pb.
struct FieldCounts
{
    int po = 0, poa = 0, pou = 0, a = 0, e = 0, fe = 0, te = 0, b = 0, pb = 0;
    bool operator==(const FieldCounts&) const = default;
};

std::ostream& operator<<(std::ostream& out, const FieldCounts& c)
{
    return out << "PO=" << c.po << " PO-A=" << c.poa << " PO-U=" << c.pou << " A=" << c.a << " E=" << c.e
               << " FE=" << c.fe << " TE=" << c.te << " B=" << c.b << " PB=" << c.pb;
}

// Fills FieldCounts by position, so this order must match its members.
FieldCounts fieldCountsOf(const BATTER_STATS& b)
{
    return {b.putouts,        b.putoutsAssisted, b.putoutsUnassisted, b.assists,    b.errors,
            b.fieldingErrors, b.throwingErrors,  b.bobbles,           b.passedBalls};
}

struct FieldingCase
{
    const char* name;
    std::function<void(AT_BAT&, const PLAYER& pitcher)> play;
    std::map<std::string, FieldCounts> expected; // fielders not listed have all zero
};

// Builds putout counts with an optional assist count; errors and passed balls stay 0. For example,
// po(1, 1, 0, 1) means one assisted putout plus one assist.
FieldCounts po(int po, int poa, int pou, int a = 0)
{
    return {po, poa, pou, a};
}

TEST(FieldingRules, OutPlayAndErrorFieldersAreCreditedByTheirPlace)
{
    using enum OutKind;
    const FieldingCase cases[] = {
        {"6-4-3 double play",
         [](AT_BAT& ab, const PLAYER& p) {
             // Two outs over three fielders: H6 is expected to get an assist, H4 an assist and an
             // assisted putout, and H3 an assisted putout.
             putOut(ab, DoublePlay, p, {fielder(6, "H6"), fielder(4, "H4"), fielder(3, "H3")});
         },
         {{"H3", po(1, 1, 0)}, {"H4", po(1, 1, 0, 1)}, {"H6", po(0, 0, 0, 1)}}},
        {"unassisted double play",
         [](AT_BAT& ab, const PLAYER& p) { putOut(ab, DoublePlay, p, {fielder(3, "H3")}); },
         {{"H3", po(2, 0, 2)}}},
        {"grounded into a 6-3 double play",
         [](AT_BAT& ab, const PLAYER& p) {
             // Two outs over two fielders: H6 is expected to get an unassisted putout plus the
             // assist on H3's putout.
             putOut(ab, GroundedIntoDP, p, {fielder(6, "H6"), fielder(3, "H3")});
         },
         {{"H3", po(1, 1, 0)}, {"H6", po(1, 0, 1, 1)}}},
        {"strikeout with the catcher listed",
         [](AT_BAT& ab, const PLAYER& p) { putOut(ab, StrikeOutSwinging, p, {fielder(2, "H2")}); },
         {{"H2", po(1, 1, 0)}}},
        {"thrown bat",
         [](AT_BAT& ab, const PLAYER& p) { putOut(ab, ThrownBat, p, {fielder(2, "H2")}); },
         {{"H2", po(1, 1, 0)}}},
        {"6-3 ground out",
         [](AT_BAT& ab, const PLAYER& p) {
             putOut(ab, GroundOut, p, {fielder(6, "H6"), fielder(3, "H3")});
         },
         {{"H3", po(1, 1, 0)}, {"H6", po(0, 0, 0, 1)}}},
        {"fly out",
         [](AT_BAT& ab, const PLAYER& p) { putOut(ab, FliedOut, p, {fielder(8, "H8")}); },
         {{"H8", po(1, 0, 1)}}},
        {"unassisted triple play",
         [](AT_BAT& ab, const PLAYER& p) { putOut(ab, TriplePlay, p, {fielder(4, "H4")}); },
         {{"H4", po(3, 0, 3)}}},
        {"4-3 triple play",
         [](AT_BAT& ab, const PLAYER& p) {
             // Three outs over two fielders: H4 is expected to get two unassisted putouts and the
             // assist on H3's putout.
             putOut(ab, TriplePlay, p, {fielder(4, "H4"), fielder(3, "H3")});
         },
         {{"H3", po(1, 1, 0)}, {"H4", po(2, 0, 2, 1)}}},
        {"5-4-3 triple play",
         [](AT_BAT& ab, const PLAYER& p) {
             // Three outs over three fielders: H5 gets an unassisted putout plus an assist, H4 an
             // assisted putout plus an assist, and H3 an assisted putout.
             putOut(ab, TriplePlay, p, {fielder(5, "H5"), fielder(4, "H4"), fielder(3, "H3")});
         },
         {{"H3", po(1, 1, 0)}, {"H4", po(1, 1, 0, 1)}, {"H5", po(1, 0, 1, 1)}}},
        {"6-5-4-3 triple play",
         [](AT_BAT& ab, const PLAYER& p) {
             // Four fielders for three outs: H6 gets only an assist, each later fielder an
             // assisted putout, and every fielder except the last also gets an assist.
             putOut(ab, TriplePlay, p, {fielder(6, "H6"), fielder(5, "H5"), fielder(4, "H4"), fielder(3, "H3")});
         },
         {{"H3", po(1, 1, 0)}, {"H4", po(1, 1, 0, 1)}, {"H5", po(1, 1, 0, 1)}, {"H6", po(0, 0, 0, 1)}}},
        {"fielders of an assist with error while he is safe",
         [](AT_BAT& ab, const PLAYER&) {
             // Out fielders set while the batter is safe earn assists only.
             onBase(ab, OnBaseKind::Single, 2);
             ab.outFielders[0] = fielder(6, "H6");
             ab.outFielders[1] = fielder(4, "H4");
             ab.outFielderCount = 2;
         },
         {{"H6", po(0, 0, 0, 1)}, {"H4", po(0, 0, 0, 1)}}},
        {"empty and blank names are not credited",
         [](AT_BAT& ab, const PLAYER& p) {
             // Neither " H6" nor the empty name may end up with any credit, and H3's putout is
             // still counted as assisted.
             putOut(ab, GroundOut, p, {fielder(6, " H6"), fielder(4, ""), fielder(3, "H3")});
         },
         {{"H3", po(1, 1, 0)}}},
        {"play fielders of an assist with error",
         [](AT_BAT& ab, const PLAYER&) {
             // On an assist with error, the play fielders earn assists only.
             onBase(ab, OnBaseKind::AssistWithError, 1);
             ab.playFielders[0] = fielder(6, "H6");
             ab.playFielders[1] = fielder(3, "H3");
             ab.playFielderCount = 2;
         },
         {{"H6", po(0, 0, 0, 1)}, {"H3", po(0, 0, 0, 1)}}},
        {"play fielders of another play, batter-runner out later",
         [](AT_BAT& ab, const PLAYER& p) {
             // The batter is put out after reaching base: the last play fielder, HP, is expected
             // to get an unassisted putout and H5 an assist.
             onBase(ab, OnBaseKind::SacrificeWithError, 1);
             putOut(ab, ForceOut, p);
             ab.playFielders[0] = fielder(5, "H5");
             ab.playFielders[1] = fielder(1, "HP");
             ab.playFielderCount = 2;
         },
         {{"H5", po(0, 0, 0, 1)}, {"HP", po(1, 0, 1)}}},
        {"play fielders while safe: the last gets nothing",
         [](AT_BAT& ab, const PLAYER&) {
             // The same play fielders with the batter safe: H5 keeps the assist and HP gets
             // nothing.
             onBase(ab, OnBaseKind::SacrificeWithError, 1);
             ab.playFielders[0] = fielder(5, "H5");
             ab.playFielders[1] = fielder(1, "HP");
             ab.playFielderCount = 2;
         },
         {{"H5", po(0, 0, 0, 1)}}},
        {"errors by kind, passed ball apart",
         [](AT_BAT& ab, const PLAYER&) {
             // Each error kind feeds its own counter besides e: fielding goes to fe, throwing to
             // te and bobble to b, while a passed ball counts only pb and not e.
             onBase(ab, OnBaseKind::ReachedOnError, 4);
             ab.errorFielders[0] = fielder(6, "H6");
             ab.errorKinds[0] = ErrorKind::Fielding;
             ab.errorFielders[1] = fielder(4, "H4");
             ab.errorKinds[1] = ErrorKind::Throwing;
             ab.errorFielders[2] = fielder(5, "H5");
             ab.errorKinds[2] = ErrorKind::Bobble;
             ab.errorFielders[3] = fielder(2, "H2");
             ab.errorKinds[3] = ErrorKind::PassedBall;
         },
         {{"H6", {0, 0, 0, 0, 1, 1, 0, 0, 0}},
          {"H4", {0, 0, 0, 0, 1, 0, 1, 0, 0}},
          {"H5", {0, 0, 0, 0, 1, 0, 0, 1, 0}},
          {"H2", {0, 0, 0, 0, 0, 0, 0, 0, 1}}}},
        {"an error of no kind is an error; a blank name none",
         [](AT_BAT& ab, const PLAYER&) {
             // errorKinds[0] is left unset, yet H6 still gets an error with no kind counter; the
             // single-space name gets no credit.
             onBase(ab, OnBaseKind::ReachedOnError, 2);
             ab.errorFielders[0] = fielder(6, "H6");
             ab.errorFielders[1] = fielder(4, " ");
             ab.errorKinds[1] = ErrorKind::Fielding;
         },
         {{"H6", {0, 0, 0, 0, 1, 0, 0, 0, 0}}}},
    };
    for (const FieldingCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame t;
        AT_BAT ab = atBat(t.visitors[0], t.hp(), {2, 5});
        c.play(ab, t.hp());
        t.add(0, true, ab);
        const Stat stat = statsOf(t.game, "Home");
        FieldCounts total;
        for (const BATTER_STATS& b : stat.batters) {
            // Stops before the last record, the totals, which are checked against sums below
            // instead.
            if (&b == &stat.batters.back())
                break;
            const auto it = c.expected.find(std::string(textOf(b.name)));
            // Names missing from the map are expected to show all zeros.
            const FieldCounts want = it == c.expected.end() ? FieldCounts{} : it->second;
            EXPECT_EQ(fieldCountsOf(b), want) << textOf(b.name);
        }
        for (const auto& [name, want] : c.expected) {
            EXPECT_NE(batterNamed(stat, name), nullptr) << name;
            // Only these four counters are summed for the totals check.
            total.po += want.po;
            total.a += want.a;
            total.e += want.e;
            total.pb += want.pb;
        }
        const BATTER_STATS& totals = stat.batters.back();
        EXPECT_EQ(cp(totals.putouts), total.po);
        EXPECT_EQ(cp(totals.assists), total.a);
        EXPECT_EQ(cp(totals.errors), total.e);
        EXPECT_EQ(cp(totals.passedBalls), total.pb);
    }
}

TEST(FieldingRules, FielderGetsARecordWithThePositionOfHisEntry)
{
    TestGame t;
    AT_BAT ab = atBat(t.visitors[0], t.hp(), {5});
    putOut(ab, OutKind::FliedOut, t.hp(), {fielder(9, "Sub")});
    t.add(0, true, ab);
    const Stat stat = statsOf(t.game, "Home");
    const BATTER_STATS sub = batterOf(stat, "Sub");
    // Sub's record is expected to list exactly one position, 9, taken from his fielder entry.
    EXPECT_EQ(sub.positionCount, 1);
    EXPECT_EQ(sub.positions[0], 9);
    EXPECT_EQ(sub.putouts, 1);
}

} // namespace
} // namespace tallyvane::statstest
