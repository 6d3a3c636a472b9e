#include "KORSectionDeformation.h"

#include "KORFrFOpeInputError.h"
#include "KORGeometricObjectsInternalError.h"
#include "KORMathPlane.h"
#include "KORRaisedId.h"
#include "KORSectionTestChain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
using SectionPoles = std::vector<std::vector<KORMathPoint>>;

const KORSectionTestFrame SectionFrame;

// A cubic piece from iStart to iEnd bulging sideways by iBulge, with iCount poles.
std::vector<KORMathPoint> SectionCurvedPiece(const KORMathPoint& iStart, const KORMathPoint& iEnd, double iBulge,
                                             int iCount = 4)
{
  std::vector<KORMathPoint> poles;
  for (int j = 0; j < iCount; ++j)
  {
    const double t = static_cast<double>(j) / (iCount - 1);
    KORMathPoint pole = iStart + t * (iEnd - iStart);
    if (j > 0 && j < iCount - 1)
      pole += iBulge * std::sin(3.14159 * t) * SectionFrame.y + 0.3 * iBulge * t * SectionFrame.z;
    poles.push_back(pole);
  }
  return poles;
}

void SectionDeform(KORSectionTestChain& ioChain, unsigned char iClosed)
{
  KORSectionDeformation deformation(ioChain.PieceCount());
  deformation.SetClosure(iClosed);
  deformation.DeformSection(ioChain.Pieces(), ioChain.Records());
}

// Every junction inside the run of straight pieces lies on the segment between the run's end poles,
// at the share of the run's length that the pieces before it had.
void ExpectStraightened(const KORSectionTestChain& iBefore, const KORSectionTestChain& iAfter,
                        const std::vector<int>& iRun, double iRatio)
{
  const KORMathPoint start = iBefore.Pole(iRun.front(), 0);
  const KORMathPoint end = iBefore.Pole(iRun.back(), 1);
  double total = 0.;
  for (int piece : iRun)
    total += iBefore.Pole(piece, 0).DistanceTo(iBefore.Pole(piece, 1));
  double sofar = 0.;
  for (size_t i = 0; i + 1 < iRun.size(); ++i)
  {
    sofar += iBefore.Pole(iRun[i], 0).DistanceTo(iBefore.Pole(iRun[i], 1));
    const KORMathPoint old = iBefore.Pole(iRun[i], 1);
    const KORMathPoint expected = iRatio == 0. ? old : start + (sofar / total) * (end - start);
    EXPECT_LT(iAfter.Pole(iRun[i], 1).DistanceTo(expected), 1e-12) << "junction after piece " << iRun[i];
    EXPECT_LT(iAfter.Pole(iRun[i + 1], 0).DistanceTo(expected), 1e-12) << "junction after piece " << iRun[i];
  }
}

struct SectionFlatCase
{
  std::string name;
  std::vector<char> kinds; // 's' straight, 'c' curved
  unsigned char closed;
  std::vector<int> run;
  double ratio;
};

// Pieces along a zigzag through the frame, each straight or curved as the case says.
SectionPoles SectionZigzag(const std::vector<char>& iKinds, unsigned char iClosed)
{
  const int n = static_cast<int>(iKinds.size());
  std::vector<KORMathPoint> vertices;
  for (int i = 0; i <= n; ++i)
  {
    const double angle = 2. * 3.14159265358979 * i / n;
    vertices.push_back(iClosed ? SectionFrame(4. * std::cos(angle), 3. * std::sin(angle), 0.2 * std::sin(3 * angle))
                               : SectionFrame(1.1 * i + 0.2 * (i % 3), 0.7 * ((i * 7) % 5) - 1.0, 0.1 * (i % 2)));
  }
  if (iClosed)
    vertices.back() = vertices.front();
  SectionPoles pieces;
  for (int i = 0; i < n; ++i)
    pieces.push_back(iKinds[i] == 's' ? std::vector<KORMathPoint>{vertices[i], vertices[i + 1]}
                                      : SectionCurvedPiece(vertices[i], vertices[i + 1], 0.4, 4 + i % 3));
  return pieces;
}

std::vector<char> SectionKinds(const std::string& iText) { return std::vector<char>(iText.begin(), iText.end()); }

std::vector<SectionFlatCase> SectionFlatCases()
{
  std::string long45(15, 'c');
  long45 += std::string(13, 's');
  long45 += std::string(17, 'c');
  std::vector<int> run45;
  for (int k = 15; k < 28; ++k)
    run45.push_back(k);
  return {
    {"three straight pieces", SectionKinds("sss"), 0, {0, 1, 2}, 1.},
    {"three straight pieces at ratio 0", SectionKinds("sss"), 0, {0, 1, 2}, 0.},
    {"two straight pieces", SectionKinds("ss"), 0, {0, 1}, 1.},
    {"the last two of a longer open section", SectionKinds("cscss"), 0, {3, 4}, 1.},
    {"across the closing break", SectionKinds("sscc" "ss"), 1, {4, 5, 0, 1}, 1.},
    {"45 pieces with a run of 12 breaks", SectionKinds(long45), 0, run45, 1.},
  };
}
} // namespace

TEST(KORSectionDeformation, RunsOfStraightPiecesBecomeOneLineSpacedByTheirLengths)
{
  for (const SectionFlatCase& flat : SectionFlatCases())
  {
    SCOPED_TRACE(flat.name);
    const SectionPoles poles = SectionZigzag(flat.kinds, flat.closed);
    const KORSectionTestChain before(poles);
    KORSectionTestChain after(poles);
    after.SetRatios(flat.ratio);
    SectionDeform(after, flat.closed);
    ExpectStraightened(before, after, flat.run, flat.ratio);
  }
}

namespace
{
struct SectionBreakCase
{
  int before;
  int after;
};

// Two pieces meeting at a corner, out of any plane.
SectionPoles SectionCorner(const SectionBreakCase& iCase)
{
  const KORMathPoint junction = SectionFrame(0., 0., 0.);
  std::vector<KORMathPoint> first = iCase.before == 2
                                      ? std::vector<KORMathPoint>{SectionFrame(-3., -1., 0.4), junction}
                                      : SectionCurvedPiece(SectionFrame(-3., -1., 0.4), junction, 0.8, iCase.before);
  std::vector<KORMathPoint> second = iCase.after == 2
                                       ? std::vector<KORMathPoint>{junction, SectionFrame(2.5, -1.5, -0.3)}
                                       : SectionCurvedPiece(junction, SectionFrame(2.5, -1.5, -0.3), -0.6, iCase.after);
  return {first, second};
}
} // namespace

// The junction's distance to the line of its two tangent poles shrinks by the ratio; the poles next
// to them follow at half and a quarter of the move.
TEST(KORSectionDeformation, TangencyAtABreakIsEnforcedInProportionToItsRatio)
{
  const SectionBreakCase cases[] = {{4, 4}, {5, 7}, {7, 5}, {3, 6}};
  for (const SectionBreakCase& pair : cases)
    for (double ratio : {0., 0.25, 0.5, 1.})
    {
      SCOPED_TRACE(testing::Message() << pair.before << "/" << pair.after << " poles, ratio " << ratio);
      const KORSectionTestChain before(SectionCorner(pair));
      KORSectionTestChain after(SectionCorner(pair));
      after.SetRatios(ratio);
      SectionDeform(after, 0);
      const int a = pair.before;
      const KORMathPoint junction = before.Pole(0, a - 1);
      const double was = KORSectionTestDistanceToLine(junction, before.Pole(0, a - 2), before.Pole(1, 1));
      const double is = KORSectionTestDistanceToLine(junction, after.Pole(0, a - 2), after.Pole(1, 1));
      ASSERT_GT(was, 0.1);
      EXPECT_NEAR(is, (1. - ratio) * was, 1e-12);
      const KORMathVector delta = after.Pole(0, a - 2) - before.Pole(0, a - 2);
      EXPECT_LT((after.Pole(1, 1) - before.Pole(1, 1) - delta).Norm(), 1e-14);
      const double shares[3] = {1., 0.5, 0.25};
      for (int step = 1; step < 3; ++step)
      {
        const double inBefore = a > 2 + 2 * step ? shares[step] : 0.;
        const double inAfter = pair.after > 2 + 2 * step ? shares[step] : 0.;
        if (a - 2 - step > 0)
        {
          EXPECT_LT((after.Pole(0, a - 2 - step) - before.Pole(0, a - 2 - step) - inBefore * delta).Norm(), 1e-14);
        }
        if (1 + step < pair.after - 1)
        {
          EXPECT_LT((after.Pole(1, 1 + step) - before.Pole(1, 1 + step) - inAfter * delta).Norm(), 1e-14);
        }
      }
      EXPECT_EQ(after.Pole(0, a - 1), junction);
      if (ratio == 1.)
      {
        const KORMathVector in = junction - after.Pole(0, a - 2);
        const KORMathVector out = after.Pole(1, 1) - junction;
        EXPECT_LT((in ^ out).Norm() / (in.Norm() * out.Norm()), 1e-13);
        EXPECT_GT(in * out, 0.);
      }
    }
}

// Beside a straight piece only the curved piece bends, onto the straight piece's line.
TEST(KORSectionDeformation, ACurvedPieceBesideAStraightOneBendsOntoItsLine)
{
  for (const SectionBreakCase& pair : {SectionBreakCase{2, 5}, SectionBreakCase{6, 2}})
    for (double ratio : {0.25, 1.})
    {
      SCOPED_TRACE(testing::Message() << pair.before << "/" << pair.after << " poles, ratio " << ratio);
      const KORSectionTestChain before(SectionCorner(pair));
      KORSectionTestChain after(SectionCorner(pair));
      after.SetRatios(ratio);
      SectionDeform(after, 0);
      const bool straightFirst = pair.before == 2;
      const int fixedPiece = straightFirst ? 0 : 1;
      const KORMathPoint lineA = before.Pole(fixedPiece, 0);
      const KORMathPoint lineB = before.Pole(fixedPiece, 1);
      const KORMathPoint movedBefore = straightFirst ? before.Pole(1, 1) : before.Pole(0, pair.before - 2);
      const KORMathPoint moved = straightFirst ? after.Pole(1, 1) : after.Pole(0, pair.before - 2);
      EXPECT_NEAR(KORSectionTestDistanceToLine(moved, lineA, lineB),
                  (1. - ratio) * KORSectionTestDistanceToLine(movedBefore, lineA, lineB), 1e-12);
      for (int j = 0; j < 2; ++j)
        EXPECT_EQ(after.Pole(fixedPiece, j), before.Pole(fixedPiece, j));
    }
}

namespace
{
void ExpectTangentAt(const KORSectionTestChain& iChain, int iPiece, int iNext)
{
  const int last = iChain.PoleCount(iPiece) - 1;
  const KORMathPoint junction = iChain.Pole(iPiece, last);
  EXPECT_LT(junction.DistanceTo(iChain.Pole(iNext, 0)), 1e-14);
  const KORMathVector in = junction - iChain.Pole(iPiece, last - 1);
  const KORMathVector out = iChain.Pole(iNext, 1) - junction;
  EXPECT_LT((in ^ out).Norm() / (in.Norm() * out.Norm()), 1e-12) << "between pieces " << iPiece << " and " << iNext;
  EXPECT_GT(in * out, 0.);
}
} // namespace

// In a plane, a quadratic between two corrected breaks takes its middle pole at the crossing of the
// two tangents asked for, so that both its ends become tangent.
TEST(KORSectionDeformation, AQuadraticBetweenTwoBreaksIsTangentAtBothEnds)
{
  const SectionPoles open = {
    {SectionFrame(-4., 0.), SectionFrame(-3., 1.5), SectionFrame(-1.5, 1.), SectionFrame(0., 0.)},
    {SectionFrame(0., 0.), SectionFrame(1., -1.2), SectionFrame(2.5, 0.)},
    {SectionFrame(2.5, 0.), SectionFrame(3.5, 1.6), SectionFrame(5., 1.), SectionFrame(6., -0.5), SectionFrame(7., 0.)},
  };
  KORSectionTestChain chain(open);
  chain.SetRatios(1.);
  SectionDeform(chain, 0);
  ExpectTangentAt(chain, 0, 1);
  ExpectTangentAt(chain, 1, 2);

  // A closed section of quadratics only: every middle pole waits for both its breaks.
  const KORMathPoint corners[3] = {SectionFrame(0., 0.), SectionFrame(4., 0.5), SectionFrame(1.5, 3.)};
  const KORMathPoint middles[3] = {SectionFrame(2., -0.8), SectionFrame(3.4, 2.), SectionFrame(0.2, 1.6)};
  SectionPoles closed;
  for (int k = 0; k < 3; ++k)
    closed.push_back({corners[k], middles[k], corners[(k + 1) % 3]});
  KORSectionTestChain loop(closed);
  loop.SetRatios(1.);
  SectionDeform(loop, 1);
  for (int k = 0; k < 3; ++k)
    ExpectTangentAt(loop, k, (k + 1) % 3);
}

// A quadratic whose middle pole sits on its start has a tangent of no length there; its middle pole
// must stay a point.
TEST(KORSectionDeformation, AQuadraticWithACollapsedTangentStaysFinite)
{
  const SectionPoles poles = {
    {SectionFrame(-3., 0.), SectionFrame(-2., 1.), SectionFrame(-1., 1.), SectionFrame(0., 0.)},
    {SectionFrame(0., 0.), SectionFrame(0., 0.), SectionFrame(2., 0.)},
    {SectionFrame(2., 0.), SectionFrame(3., 1.), SectionFrame(4., 1.), SectionFrame(5., 0.)},
  };
  KORSectionTestChain chain(poles);
  chain.Record(1)._g1Ratio = 0.;
  chain.Record(2)._g1Ratio = 1.;
  SectionDeform(chain, 0);
  const KORMathPoint middle = chain.Pole(1, 1);
  EXPECT_TRUE(std::isfinite(middle.GetX()) && std::isfinite(middle.GetY()) && std::isfinite(middle.GetZ()));
  // Its start tangent has no line: the pole goes halfway to the foot of the start on its end tangent.
  EXPECT_LT(middle.DistanceTo(SectionFrame(0.1, -0.3)), 1e-12);
}

namespace
{
// A section of three pieces (4, 5 and 4 poles) whose vertices carry planes through them.
SectionPoles SectionConstrainedPoles()
{
  return {SectionCurvedPiece(SectionFrame(0., 0., 0.), SectionFrame(3., 1., 0.5), 0.9),
          SectionCurvedPiece(SectionFrame(3., 1., 0.5), SectionFrame(6., -1., 0.), 0.7, 5),
          SectionCurvedPiece(SectionFrame(6., -1., 0.), SectionFrame(9., 0., 1.), 1.1)};
}

KORMathPlane SectionPlaneThrough(const KORMathPoint& iPoint, double iTilt)
{
  const KORMathVector normal = SectionFrame.x + iTilt * SectionFrame.y + 0.4 * SectionFrame.z;
  return KORMathPlane(iPoint, normal);
}
} // namespace

TEST(KORSectionDeformation, TangentPolesEndInTheExternalPlanes)
{
  for (double ratio : {0., 1.})
  {
    SCOPED_TRACE(testing::Message() << "ratio " << ratio);
    const KORSectionTestChain before(SectionConstrainedPoles());
    KORSectionTestChain chain(SectionConstrainedPoles());
    chain.SetRatios(ratio);
    const int lasts[4] = {-1, 3, 4, 3};
    KORMathPlane planes[4];
    for (int i = 0; i < 4; ++i)
    {
      const KORMathPoint vertex = i == 0 ? before.Pole(0, 0) : before.Pole(i - 1, lasts[i]);
      planes[i] = SectionPlaneThrough(vertex, 0.3 * i - 0.5);
      chain.Record(i)._isConstrained = 1;
      chain.Record(i)._hasExternalConstraint = i != 2 ? 1 : 0;
      chain.Record(i)._plane = &planes[i];
    }
    SectionDeform(chain, 0);
    EXPECT_LT(std::fabs(planes[0].Distance(chain.Pole(0, 1))), 1e-12);
    EXPECT_LT(std::fabs(planes[1].Distance(chain.Pole(0, 2))), 1e-12);
    EXPECT_LT(std::fabs(planes[1].Distance(chain.Pole(1, 1))), 1e-12);
    EXPECT_LT(std::fabs(planes[3].Distance(chain.Pole(2, 2))), 1e-12);
    // Record 2 lacks its external flag: its tangent poles only bend for tangency.
    EXPECT_GT(std::fabs(planes[2].Distance(chain.Pole(1, 3))), 1e-3);
    if (ratio == 1.)
      ExpectTangentAt(chain, 0, 1);
  }
}

TEST(KORSectionDeformation, PiecesWithoutRoomForATangentKeepTheirPoles)
{
  SectionPoles poles = SectionConstrainedPoles();
  poles[0] = SectionCurvedPiece(SectionFrame(0., 0., 0.), SectionFrame(3., 1., 0.5), 0.9, 3);
  const KORSectionTestChain before(poles);
  KORSectionTestChain chain(poles);
  const KORMathPlane plane = SectionPlaneThrough(before.Pole(0, 2), 0.7);
  for (int i : {0, 1})
  {
    chain.Record(i)._isConstrained = 1;
    chain.Record(i)._hasExternalConstraint = 1;
    chain.Record(i)._plane = const_cast<KORMathPlane*>(&plane);
  }
  SectionDeform(chain, 0);
  EXPECT_EQ(chain.AllPoles(), before.AllPoles());
}

TEST(KORSectionDeformation, BadSectionsRaiseBeforeAnyPoleMoves)
{
  KORSectionTestChain first(SectionConstrainedPoles());
  first.SetRatios(1.);
  KORSectionDeformation deformation(3);
  deformation.DeformSection(first.Pieces(), first.Records());

  SectionPoles other = SectionConstrainedPoles();
  other[1].pop_back();
  other[1].back() = other[2].front();
  KORSectionTestChain fewer(other);
  fewer.SetRatios(1.);
  const std::vector<KORMathPoint> kept = fewer.AllPoles();
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { deformation.DeformSection(fewer.Pieces(), fewer.Records()); }),
            0x20008u);
  EXPECT_EQ(fewer.AllPoles(), kept);

  // Output pieces of other pole counts than the input.
  KORSectionTestChain in(SectionConstrainedPoles());
  in.SetRatios(1.);
  const std::vector<KORMathPoint> inPoles = in.AllPoles();
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(
              [&] { deformation.DeformSection(in.Pieces(), fewer.Pieces(), in.Records()); }),
            0x20008u);
  EXPECT_EQ(fewer.AllPoles(), kept);

  KORFrFNurbsMultiForm* holes[3] = {in.Pieces()[0], nullptr, in.Pieces()[2]};
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { deformation.DeformSection(holes, in.Records()); }), 0x20003u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { deformation.DeformSection(in.Pieces(), nullptr); }), 0x20003u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { deformation.DeformSection(nullptr, in.Records()); }), 0x20003u);

  in.Pieces()[1]->SetOneControlPoint(2, 1, KORMathPoint(std::nan(""), 0., 0.));
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { deformation.DeformSection(in.Pieces(), in.Records()); }),
            0x20008u);
  EXPECT_EQ(in.Pole(0, 2), inPoles[2]);

  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([] { KORSectionDeformation none(0); }), 0x20008u);
}

// A run holding a straight piece of no length has no single straight line to offer: the deformation
// refuses it and leaves the section as it was.
TEST(KORSectionDeformation, AFlatZoneWithACollapsedPieceIsRefused)
{
  const SectionPoles poles = {{SectionFrame(0., 0.), SectionFrame(2., 1.)},
                              {SectionFrame(2., 1.), SectionFrame(2., 1.)},
                              {SectionFrame(2., 1.), SectionFrame(4., -0.5)}};
  KORSectionTestChain chain(poles);
  chain.SetRatios(1.);
  const std::vector<KORMathPoint> kept = chain.AllPoles();
  KORSectionDeformation deformation(3);
  std::string parameter;
  try
  {
    deformation.DeformSection(chain.Pieces(), chain.Records());
  }
  catch (const KORGeometricObjectsInternalError& error)
  {
    EXPECT_EQ(error.GetId(), 0x20002u);
    parameter = error.GetNLSDiagnostic();
  }
  EXPECT_NE(parameter.find("KORFrFSweepCrvCrvMk2"), std::string::npos) << parameter;
  EXPECT_EQ(chain.AllPoles(), kept);
}

// The tangency share of a break is taken within [0, 1]: beyond 1 the tangent poles would bend past
// tangency, below 0 (or not a number) the break stays as it is.
TEST(KORSectionDeformation, RatiosOutsideZeroToOneAreTakenAtTheirBounds)
{
  const SectionBreakCase pair{5, 4};
  const double ratios[] = {1.4, -0.5, std::nan("")};
  for (double ratio : ratios)
  {
    SCOPED_TRACE(testing::Message() << "ratio " << ratio);
    const KORSectionTestChain before(SectionCorner(pair));
    KORSectionTestChain after(SectionCorner(pair));
    after.SetRatios(ratio);
    SectionDeform(after, 0);
    const KORMathPoint junction = before.Pole(0, 4);
    if (ratio > 1.)
      EXPECT_LT(KORSectionTestDistanceToLine(junction, after.Pole(0, 3), after.Pole(1, 1)), 1e-12);
    else
      EXPECT_EQ(after.AllPoles(), before.AllPoles());
  }
  // Straight pieces too: a share past 1 would throw the junction beyond the line.
  const SectionPoles straight = {{SectionFrame(0., 0.), SectionFrame(2., 1.)}, {SectionFrame(2., 1.), SectionFrame(5., -1.)}};
  const KORSectionTestChain before(straight);
  KORSectionTestChain after(straight);
  after.SetRatios(1.5);
  SectionDeform(after, 0);
  ExpectStraightened(before, after, {0, 1}, 1.);
}

// Small and odd closed sections: every junction keeps its two copies together and every pole stays
// a point, whatever the pole counts.
TEST(KORSectionDeformation, SmallClosedSectionsStayWhole)
{
  const std::vector<std::vector<int>> layouts = {{3}, {4}, {7}, {2, 2}, {2, 3}, {3, 3}, {2, 2, 2}, {2, 5, 2}};
  for (const std::vector<int>& layout : layouts)
  {
    SCOPED_TRACE(testing::Message() << layout.size() << " pieces, first of " << layout.front() << " poles");
    const int n = static_cast<int>(layout.size());
    SectionPoles poles;
    for (int k = 0; k < n; ++k)
    {
      const double a = 2. * 3.14159265358979 * k / n, b = 2. * 3.14159265358979 * (k + 1) / n;
      const KORMathPoint start = SectionFrame(2. * std::cos(a), 1.5 * std::sin(a), 0.1 * k);
      const KORMathPoint end = k + 1 == n ? SectionFrame(2., 0., 0.) : SectionFrame(2. * std::cos(b), 1.5 * std::sin(b), 0.1 * (k + 1));
      poles.push_back(layout[k] == 2 ? std::vector<KORMathPoint>{start, end} : SectionCurvedPiece(start, end, 0.7, layout[k]));
    }
    KORSectionTestChain chain(poles);
    chain.SetRatios(1.);
    SectionDeform(chain, 1);
    for (const KORMathPoint& pole : chain.AllPoles())
      EXPECT_TRUE(std::isfinite(pole.GetX()) && std::isfinite(pole.GetY()) && std::isfinite(pole.GetZ()));
    for (int k = 0; k < n; ++k)
      EXPECT_LT(chain.Pole(k, chain.PoleCount(k) - 1).DistanceTo(chain.Pole((k + 1) % n, 0)), 1e-12) << "junction " << k;
  }
}
