#include "KORSurVertexG2Modification.h"

#include "KORFrFOpeInputError.h"
#include "KORMathConstants.h"
#include "KORMathGridOfVectors.h"
#include "KORRaisedId.h"
#include "ControlNets/KORControlNetsTestSupport.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace
{
enum NetG2Border
{
  NetG2VStart,
  NetG2VEnd,
  NetG2UStart,
  NetG2UEnd
};

struct NetG2Net
{
  long degreeU, polesU, degreeV, polesV;
};

const NetG2Net kNetG2Nets[] = {{3, 8, 3, 7}, {4, 9, 2, 6}, {2, 6, 5, 9}};

bool NetG2IsVBorder(NetG2Border iBorder) { return iBorder == NetG2VStart || iBorder == NetG2VEnd; }

// A curved profile across the extrusion.
KORMathPoint NetG2Profile(long k, double iAlong)
{
  return KORMathPoint(iAlong, 1.1 * k + 0.15 * std::sin(2.0 * k), 0.7 * std::sin(0.9 * k) + 0.06 * k * k);
}

// A surface whose iso lines along the border are parallel straight lines: its normal is the same all along
// the border, and so is its normal curvature across.
KORNurbsSurface* NetG2Extruded(KORGeoFactory* iFactory, const NetG2Net& iNet, NetG2Border iBorder)
{
  const bool alongU = NetG2IsVBorder(iBorder);
  return KORNetSurface(iFactory, iNet.degreeU, iNet.polesU, iNet.degreeV, iNet.polesV, [&](long i, long j) {
    const KORMathPoint local = alongU ? NetG2Profile(j, 1.3 * i) : NetG2Profile(i, 1.2 * j);
    return KORNetPoint(local.GetX(), local.GetY(), local.GetZ());
  });
}

// A generic displacement of a third of a unit per control point.
KORMathVector NetG2Generic(long i, long j)
{
  return KORNetVector(0.3 * std::sin(1.1 * i + 0.7 * j), 0.3 * std::cos(0.8 * i - 1.3 * j), 0.3 * std::sin(0.5 * i * j + 0.2));
}

KORMathGridOfVectors NetG2Field(long iU, long iV)
{
  KORMathGridOfVectors field(iU, iV);
  for (long i = 0; i < iU; ++i)
    for (long j = 0; j < iV; ++j)
      field.SetVector(NetG2Generic(i + 1, j + 1), i, j);
  return field;
}

KORMathPoint NetG2Pole(const KORNurbsSurface& iSurface, long i, long j)
{
  KORMathPoint pole;
  iSurface.GetOneControlPoint(i, j, pole);
  return pole;
}

// The (u, v) of 41 points along a border, its ends included.
std::vector<std::array<double, 2>> NetG2BorderParams(const KORNurbsSurface& iSurface, NetG2Border iBorder)
{
  double u0 = 0., u1 = 0., v0 = 0., v1 = 0.;
  KORNetRange(*iSurface.GetKnotVectorU(), u0, u1);
  KORNetRange(*iSurface.GetKnotVectorV(), v0, v1);
  std::vector<std::array<double, 2>> params;
  for (int k = 0; k <= 40; ++k)
  {
    const double t = k / 40.0;
    switch (iBorder)
    {
    case NetG2VStart: params.push_back({u0 + t * (u1 - u0), v0}); break;
    case NetG2VEnd: params.push_back({u0 + t * (u1 - u0), v1}); break;
    case NetG2UStart: params.push_back({u0, v0 + t * (v1 - v0)}); break;
    case NetG2UEnd: params.push_back({u1, v0 + t * (v1 - v0)}); break;
    }
  }
  return params;
}

// The unit normal and the normal curvature across the border at a border point.
struct NetG2BorderState
{
  KORMathVector normal;
  double curvature;
};

std::vector<NetG2BorderState> NetG2States(const KORNurbsSurface& iSurface, NetG2Border iBorder)
{
  std::vector<NetG2BorderState> states;
  for (const auto& uv : NetG2BorderParams(iSurface, iBorder))
  {
    const KORNetJet jet = KORNetJetAt(iSurface, uv[0], uv[1]);
    KORMathVector n = jet.su ^ jet.sv;
    n = n / n.Norm();
    const KORMathVector& across = NetG2IsVBorder(iBorder) ? jet.sv : jet.su;
    const KORMathVector& second = NetG2IsVBorder(iBorder) ? jet.svv : jet.suu;
    states.push_back({n, (second * n) / across.SquareNorm()});
  }
  return states;
}

// The four codes in creation order (V-start, V-end, U-start, U-end) with iCode on iBorder.
std::array<long, 4> NetG2Codes(NetG2Border iBorder, long iCode, long iOthers)
{
  std::array<long, 4> codes = {iOthers, iOthers, iOthers, iOthers};
  codes[iBorder] = iCode;
  return codes;
}

KORSurVertexG2Modification* NetG2Create(KORGeoFactory* iFactory, KORNurbsSurface* iSurface,
                                        const std::array<long, 4>& iCodes, const KORMathGridOfVectors* iField,
                                        KORSkillValue iSkill = BASIC)
{
  return CreateSurVertexG2Modification(iFactory, iSurface, iCodes[0], iCodes[1], iCodes[2], iCodes[3], iField, iSkill);
}

// The second-row poles of a border, in a row of two indices from 1.
std::vector<std::array<long, 2>> NetG2SecondRow(NetG2Border iBorder, long iU, long iV)
{
  std::vector<std::array<long, 2>> row;
  const long n = NetG2IsVBorder(iBorder) ? iU : iV;
  for (long k = 1; k <= n; ++k)
    switch (iBorder)
    {
    case NetG2VStart: row.push_back({k, 2}); break;
    case NetG2VEnd: row.push_back({k, iV - 1}); break;
    case NetG2UStart: row.push_back({2, k}); break;
    case NetG2UEnd: row.push_back({iU - 1, k}); break;
    }
  return row;
}
} // namespace

// With codes 0 and -1 no border treatment runs: exactly the poles off the G0 rows move, each by its field
// vector, and a second Run moves them again.
TEST(KORSurVertexG2Modification, CodesZeroAndFreeMoveByTheField)
{
  KORFrFTestContainer container;
  const std::array<long, 4> table[] = {{0, 0, 0, 0}, {-1, -1, -1, -1}, {-1, 0, 0, -1}, {0, -1, -1, 0}};
  for (const auto& codes : table)
  {
    SCOPED_TRACE(testing::Message() << codes[0] << " " << codes[1] << " " << codes[2] << " " << codes[3]);
    KORNurbsSurface* surface = KORNetSurface(container.Factory(), 3, 7, 3, 8, KORNetWavyPole, true);
    const std::vector<double> weights = KORNetWeights(*surface);
    const KORMathGridOfVectors field = NetG2Field(7, 8);
    const std::vector<KORMathPoint> before = KORNetPoles(*surface);
    KORSurVertexG2Modification* modification = NetG2Create(container.Factory(), surface, codes, &field);
    for (int run = 1; run <= 2; ++run)
    {
      const std::vector<KORMathPoint> after = KORNetPoles(*surface);
      for (long i = 1; i <= 7; ++i)
        for (long j = 1; j <= 8; ++j)
        {
          // A G0 border holds its row, a free one lets it move.
          const bool held = (j == 1 && codes[0] == 0) || (j == 8 && codes[1] == 0) || (i == 1 && codes[2] == 0) ||
                            (i == 7 && codes[3] == 0);
          const KORMathVector expected = held ? KORMathVector(0., 0., 0.) : run * NetG2Generic(i, j);
          const size_t k = static_cast<size_t>((i - 1) * 8 + (j - 1));
          EXPECT_LT(((after[k] - before[k]) - expected).Norm(), 1e-12) << i << " " << j << " run " << run;
        }
      modification->Run();
    }
    EXPECT_EQ(KORNetWeights(*surface), weights);
    Remove(modification);
    EXPECT_EQ(modification, nullptr);
  }
}

// On a surface whose normal is constant along a border, a G1 or G2 border keeps its normals whatever the
// codes of the other borders, while its second row moves.
TEST(KORSurVertexG2Modification, G1AndG2BordersKeepTheirNormals)
{
  KORFrFTestContainer container;
  for (const NetG2Net& net : kNetG2Nets)
    for (const NetG2Border border : {NetG2VStart, NetG2VEnd, NetG2UStart, NetG2UEnd})
      for (const long code : {1L, 2L})
        for (const long others : {-1L, 0L, 1L, 2L})
        {
          SCOPED_TRACE(testing::Message() << "net " << net.polesU << "x" << net.polesV << " border " << border
                                          << " code " << code << " others " << others);
          KORNurbsSurface* surface = NetG2Extruded(container.Factory(), net, border);
          const std::vector<NetG2BorderState> before = NetG2States(*surface, border);
          const std::vector<KORMathPoint> poles = KORNetPoles(*surface);
          const KORMathGridOfVectors field = NetG2Field(net.polesU, net.polesV);
          KORSurVertexG2Modification* modification =
              NetG2Create(container.Factory(), surface, NetG2Codes(border, code, others), &field);
          const std::vector<NetG2BorderState> after = NetG2States(*surface, border);
          for (size_t k = 0; k < before.size(); ++k)
            EXPECT_LT(KORSmoothAngle(before[k].normal, after[k].normal), 1e-12) << k;
          double secondRowMove = 0.0;
          for (const auto& index : NetG2SecondRow(border, net.polesU, net.polesV))
            secondRowMove = std::max(secondRowMove,
                                     NetG2Pole(*surface, index[0], index[1])
                                         .DistanceTo(poles[static_cast<size_t>((index[0] - 1) * net.polesV + index[1] - 1)]));
          // Along the border the positions between the rows the other borders keep are treated.
          const long along = NetG2IsVBorder(border) ? net.polesU : net.polesV;
          if (along - 2 * std::max(others, -1L) - 2 > 0)
          {
            EXPECT_GT(secondRowMove, 1e-2);
          }
          Remove(modification);
        }
}

// A G2 border whose second row is stretched the same all along keeps the normal curvature across it as
// well, on each of the four borders.
TEST(KORSurVertexG2Modification, G2BorderKeepsTheNormalCurvatureAcross)
{
  KORFrFTestContainer container;
  for (const NetG2Net& net : kNetG2Nets)
    for (const NetG2Border border : {NetG2VStart, NetG2VEnd, NetG2UStart, NetG2UEnd})
      for (const double stretch : {-0.3, 0.45})
      {
        SCOPED_TRACE(testing::Message() << "net " << net.polesU << "x" << net.polesV << " border " << border
                                        << " stretch " << stretch);
        KORNurbsSurface* surface = NetG2Extruded(container.Factory(), net, border);
        const std::vector<NetG2BorderState> before = NetG2States(*surface, border);
        KORMathGridOfVectors field = NetG2Field(net.polesU, net.polesV);
        // Along the second row: the same share of the cross vector T = P2 - P1 everywhere, plus a part
        // across T.
        const std::vector<std::array<long, 2>> row = NetG2SecondRow(border, net.polesU, net.polesV);
        for (const auto& index : row)
        {
          const long i = index[0], j = index[1];
          const long i1 = border == NetG2UStart ? 1 : border == NetG2UEnd ? net.polesU : i;
          const long j1 = border == NetG2VStart ? 1 : border == NetG2VEnd ? net.polesV : j;
          const KORMathVector t = NetG2Pole(*surface, i, j) - NetG2Pole(*surface, i1, j1);
          const KORMathVector g = NetG2Generic(i, j);
          field.SetVector(stretch * t + (g - ((g * t) / t.SquareNorm()) * t), i - 1, j - 1);
        }
        KORSurVertexG2Modification* modification =
            NetG2Create(container.Factory(), surface, NetG2Codes(border, 2, -1), &field);
        const std::vector<NetG2BorderState> after = NetG2States(*surface, border);
        for (size_t k = 0; k < before.size(); ++k)
        {
          EXPECT_LT(KORSmoothAngle(before[k].normal, after[k].normal), 1e-12) << k;
          EXPECT_NEAR(after[k].curvature, before[k].curvature, 1e-9 * std::fabs(before[k].curvature)) << k;
        }
        Remove(modification);
      }
}

// A direction too short for the rows its border codes keep has them lowered: the border rows of that
// direction hold, the other direction is treated, nothing turns NaN. When both directions are too short
// nothing moves.
TEST(KORSurVertexG2Modification, ShortDirectionsLowerTheirCodes)
{
  KORFrFTestContainer container;
  for (const long polesU : {2L, 3L, 4L, 5L})
  {
    SCOPED_TRACE(testing::Message() << "poles in U " << polesU);
    const NetG2Net net = {polesU == 2 ? 1 : 2, polesU, 3, 8};
    KORNurbsSurface* surface = NetG2Extruded(container.Factory(), net, NetG2VStart);
    const std::vector<NetG2BorderState> before = NetG2States(*surface, NetG2VStart);
    const std::vector<NetG2BorderState> beforeEnd = NetG2States(*surface, NetG2VEnd);
    const std::vector<KORMathPoint> poles = KORNetPoles(*surface);
    const KORMathGridOfVectors field = NetG2Field(polesU, 8);
    KORSurVertexG2Modification* modification = NetG2Create(container.Factory(), surface, {1, 2, 2, 2}, &field);
    const std::vector<KORMathPoint> after = KORNetPoles(*surface);
    for (long j = 1; j <= 8; ++j)
    {
      EXPECT_EQ(after[static_cast<size_t>(j - 1)], poles[static_cast<size_t>(j - 1)]) << j;
      EXPECT_EQ(after[static_cast<size_t>((polesU - 1) * 8 + j - 1)], poles[static_cast<size_t>((polesU - 1) * 8 + j - 1)]);
    }
    for (const KORMathPoint& p : after)
      EXPECT_TRUE(std::isfinite(p.GetX()) && std::isfinite(p.GetY()) && std::isfinite(p.GetZ()));
    const std::vector<NetG2BorderState> afterStart = NetG2States(*surface, NetG2VStart);
    const std::vector<NetG2BorderState> afterEnd = NetG2States(*surface, NetG2VEnd);
    for (size_t k = 0; k < before.size(); ++k)
    {
      EXPECT_LT(KORSmoothAngle(before[k].normal, afterStart[k].normal), 1e-12) << k;
      EXPECT_LT(KORSmoothAngle(beforeEnd[k].normal, afterEnd[k].normal), 1e-12) << k;
    }
    // Two control points in U are both border rows.
    if (polesU > 2)
    {
      EXPECT_GT(KORNetLargestMove(poles, after), 1e-2);
    }
    Remove(modification);
  }
  KORNurbsSurface* small = KORNetSurface(container.Factory(), 2, 3, 2, 3, KORNetWavyPole);
  const std::vector<KORMathPoint> poles = KORNetPoles(*small);
  const KORMathGridOfVectors field = NetG2Field(3, 3);
  KORSurVertexG2Modification* modification = NetG2Create(container.Factory(), small, {2, 2, 2, 2}, &field);
  EXPECT_EQ(KORNetLargestMove(poles, KORNetPoles(*small)), 0.0);
  Remove(modification);
}

// A null surface, a code outside -1..2, a field not of nU x nV entries or holding a NaN raise before
// anything moves; without a field Run changes nothing.
TEST(KORSurVertexG2Modification, RefusesBadInput)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsSurface* surface = KORNetSurface(factory, 3, 6, 3, 7, KORNetWavyPole);
  const std::vector<KORMathPoint> before = KORNetPoles(*surface);
  const KORMathGridOfVectors field = NetG2Field(6, 7), transposed = NetG2Field(7, 6), small = NetG2Field(5, 7);
  KORMathGridOfVectors poisoned = NetG2Field(6, 7);
  poisoned.SetVector(KORMathVector(std::numeric_limits<double>::quiet_NaN(), 0., 0.), 3, 3);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { NetG2Create(factory, nullptr, {1, 1, 1, 1}, &field); }), 0x20003u);
  for (const auto& codes : {std::array<long, 4>{3, 0, 0, 0}, {0, -2, 0, 0}, {0, 0, 7, 0}, {0, 0, 0, -9}})
    EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { NetG2Create(factory, surface, codes, &field); }), 0x20008u);
  for (const KORMathGridOfVectors* bad : {&transposed, &small, static_cast<const KORMathGridOfVectors*>(&poisoned)})
    EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { NetG2Create(factory, surface, {1, 1, 1, 1}, bad); }), 0x20008u);
  KORSurVertexG2Modification* modification = NetG2Create(factory, surface, {2, 1, 0, -1}, nullptr);
  modification->Run();
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { modification->SetMovingField(&small); }), 0x20008u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { modification->SetMovingField(&poisoned); }), 0x20008u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { modification->SetContinuityOnBorder(0, 0, 3, 0); }), 0x20008u);
  modification->Run();
  EXPECT_EQ(KORNetLargestMove(before, KORNetPoles(*surface)), 0.0);
  modification->SetMovingField(&field);
  modification->Run();
  EXPECT_GT(KORNetLargestMove(before, KORNetPoles(*surface)), 1e-2);
  Remove(modification);
}

// A border collapsed to a point (a pole of the surface) has normals only as limits: every code still gives
// finite poles, and the collapsed row stays where it is.
TEST(KORSurVertexG2Modification, CollapsedBorderStaysFinite)
{
  KORFrFTestContainer container;
  for (const long code : {0L, 1L, 2L})
  {
    SCOPED_TRACE(testing::Message() << "code " << code);
    KORNurbsSurface* surface = KORNetSurface(container.Factory(), 3, 7, 3, 6, [](long i, long j) {
      const double r = 0.9 * (j - 1), a = 0.8 * i;
      return KORNetPoint(r * std::cos(a), r * std::sin(a), 0.3 * j * j);
    });
    const std::vector<KORMathPoint> before = KORNetPoles(*surface);
    const KORMathGridOfVectors field = NetG2Field(7, 6);
    KORSurVertexG2Modification* modification = NetG2Create(container.Factory(), surface, {code, code, code, code}, &field);
    const std::vector<KORMathPoint> after = KORNetPoles(*surface);
    for (long i = 0; i < 7; ++i)
      EXPECT_EQ(after[static_cast<size_t>(i * 6)], before[static_cast<size_t>(i * 6)]) << i;
    for (const KORMathPoint& p : after)
      EXPECT_TRUE(std::isfinite(p.GetX()) && std::isfinite(p.GetY()) && std::isfinite(p.GetZ()));
    EXPECT_GT(KORNetLargestMove(before, after), 1e-2);
    Remove(modification);
  }
}

// Modified in place, the surface keeps its tag and is saved and loaded with its new poles.
TEST(KORSurVertexG2Modification, ModifiedSurfaceSurvivesSaveAndLoad)
{
  KORFrFTestContainer container;
  KORNurbsSurface* surface = KORNetSurface(container.Factory(), 3, 7, 3, 6, KORNetWavyPole, true);
  const unsigned long tag = surface->GetPersistentTag();
  const std::vector<KORMathPoint> before = KORNetPoles(*surface);
  const KORMathGridOfVectors field = NetG2Field(7, 6);
  KORSurVertexG2Modification* modification = NetG2Create(container.Factory(), surface, {2, 1, 1, 2}, &field);
  Remove(modification);
  KORNetCheckChangedInPlace(container.Factory(), surface, tag, before);
}
