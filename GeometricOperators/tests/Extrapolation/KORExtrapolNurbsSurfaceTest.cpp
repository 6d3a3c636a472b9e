#include "KORExtrapolNurbsSurface.h"

#include "KORKnotVector.h"
#include "KORMathGridOfPoints.h"
#include "KORMathVector2D.h"
#include "KORNurbsSurface.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace
{
struct ExtrapolSurfaceJet
{
  std::array<KORMathVector, 5> derivatives; // Su, Sv, Suu, Suv, Svv
  KORMathPoint point;
};

ExtrapolSurfaceJet ExtrapolSurfaceJetAt(const KORSurface* iSurface, const KORSurParam& iParam)
{
  ExtrapolSurfaceJet jet;
  iSurface->EvalPoint(iParam, jet.point);
  iSurface->EvalFirstDeriv(iParam, jet.derivatives[0], jet.derivatives[1]);
  iSurface->EvalSecondDeriv(iParam, jet.derivatives[2], jet.derivatives[3], jet.derivatives[4]);
  return jet;
}

KORMathPoint ExtrapolSurfacePointAt(const KORSurface* iSurface, double iU, double iV)
{
  KORMathPoint point;
  iSurface->EvalPoint(KORTestSurParamAt(iSurface, iU, iV), point);
  return point;
}

std::array<double, 4> ExtrapolMaxLimitsOf(const KORSurface* iSurface)
{
  KORSurLimits limits;
  iSurface->GetMaxLimits(limits);
  std::array<double, 4> box{};
  limits.GetExtremities(box[0], box[1], box[2], box[3]);
  return box;
}

// The parameter at a knot of one direction (1 u, 2 v), on the patch that ends there (iBefore) or the
// one that starts there, at the global value iOther in the other direction.
KORSurParam ExtrapolAtKnot(const KORSurface* iSurface, int iDirection, double iKnot, double iOther, bool iBefore)
{
  const KORKnotVector& vector = iDirection == 1 ? *iSurface->GetKnotVectorU() : *iSurface->GetKnotVectorV();
  const double* knots = nullptr;
  vector.GetKnots(knots);
  long rank = 0;
  while (std::fabs(knots[rank] - iKnot) > 1e-12)
    ++rank;
  const long arc = (iBefore ? rank : rank + 1) - vector.GetIndexOffset();
  const double local = iBefore ? knots[rank] - knots[rank - 1] : 0.0;
  const KORSurParam other = KORTestSurParamAt(iSurface, iDirection == 1 ? iKnot : iOther, iDirection == 1 ? iOther : iKnot);
  if (iDirection == 1)
    return KORSurParam(arc, local, other.GetPatchNumberV(), other.GetLocalParamV(), iSurface->GetParamReference());
  return KORSurParam(other.GetPatchNumberU(), other.GetLocalParamU(), arc, local, iSurface->GetParamReference());
}

// Value and derivatives to the second order agree from both sides of the iso-line at the knot.
void ExtrapolExpectC2AcrossKnot(const KORSurface* iSurface, int iDirection, double iKnot, double iOther)
{
  const ExtrapolSurfaceJet left = ExtrapolSurfaceJetAt(iSurface, ExtrapolAtKnot(iSurface, iDirection, iKnot, iOther, true));
  const ExtrapolSurfaceJet right = ExtrapolSurfaceJetAt(iSurface, ExtrapolAtKnot(iSurface, iDirection, iKnot, iOther, false));
  const std::string where = (iDirection == 1 ? "u = " : "v = ") + std::to_string(iKnot) + " at " + std::to_string(iOther);
  EXPECT_LE(left.point.DistanceTo(right.point), 1e-9) << where;
  for (size_t k = 0; k < 5; ++k)
    EXPECT_LE((left.derivatives[k] - right.derivatives[k]).Norm(), 1e-9 * std::max(1.0, left.derivatives[k].Norm()))
      << where << " derivative " << k;
}

// A bicubic graph over [0, 4] x [0, 3] with uneven knots (its U arcs numbered from 1 - iIndexOffsetU), or a
// rational biquadratic bump over [0, 2] x [0, 2].
KORNurbsSurface* ExtrapolMakeSurface(KORGeoFactory* iFactory, bool iRational, long iIndexOffsetU = 0)
{
  if (!iRational)
  {
    const double knotsU[] = {0.0, 1.0, 2.5, 4.0};
    const double knotsV[] = {0.0, 0.8, 3.0};
    const long multiplicitiesU[] = {4, 1, 1, 4};
    const long multiplicitiesV[] = {4, 1, 4};
    const KORKnotVector vectorU(3, 0, 4, knotsU, multiplicitiesU, iIndexOffsetU);
    const KORKnotVector vectorV(3, 0, 3, knotsV, multiplicitiesV);
    KORMathGridOfPoints grid(6, 5);
    for (long i = 0; i < 6; ++i)
      for (long j = 0; j < 5; ++j)
        grid.SetPoint(KORMathPoint(0.8 * i, 0.75 * j + 0.1 * i, std::sin(0.7 * i) * std::cos(0.5 * j)), i, j);
    return iFactory->CreateNurbsSurface(vectorU, vectorV, 0, grid, nullptr, KORParameterizationAsGiven);
  }
  const double knots[] = {0.0, 1.0, 2.0};
  const long multiplicities[] = {3, 2, 3};
  const KORKnotVector vector(2, 0, 3, knots, multiplicities);
  KORMathGridOfPoints grid(5, 5);
  std::vector<double> weights;
  for (long i = 0; i < 5; ++i)
    for (long j = 0; j < 5; ++j)
    {
      grid.SetPoint(KORMathPoint(0.5 * i, 0.5 * j, 0.3 * ((i % 2) + (j % 2)) + 0.1 * i * j), i, j);
      weights.push_back((i % 2 ? 0.8 : 1.0) * (j % 2 ? 0.7 : 1.0));
    }
  return iFactory->CreateNurbsSurface(vector, vector, 1, grid, weights.data(), KORParameterizationAsGiven);
}

// Global knot values of a direction within [iLow, iHigh].
std::vector<double> ExtrapolKnotsOf(const KORKnotVector& iVector)
{
  const double* knots = nullptr;
  iVector.GetKnots(knots);
  return std::vector<double>(knots, knots + iVector.GetNumberOfKnots());
}
} // namespace

// The first extension with lengths (0, 2): every side and corner extended by 2 beyond a quintic strip,
// the old domain unchanged, C2 across every junction iso-line, straight strips without curvature.
TEST(KORExtrapolNurbsSurfaceTest, FirstExtensionCoversAllSidesAndCornersWithC2Strips)
{
  for (bool rational : {false, true})
  {
    SCOPED_TRACE(rational ? "rational" : "polynomial");
    KOROperatorTestContainer container;
    KORNurbsSurface* surface = ExtrapolMakeSurface(container.Factory(), rational);
    const std::array<double, 4> box = ExtrapolMaxLimitsOf(surface);
    std::vector<KORMathPoint> before;
    for (int i = 0; i <= 8; ++i)
      for (int j = 0; j <= 8; ++j)
        before.push_back(ExtrapolSurfacePointAt(surface, box[0] + (box[2] - box[0]) * i / 8.0, box[1] + (box[3] - box[1]) * j / 8.0));
    const KORKnotVector oldU(*surface->GetKnotVectorU());
    const KORKnotVector oldV(*surface->GetKnotVectorV());

    KORExtrapolNurbsSurface* extension =
      CreateExtrapolation(container.Factory(), surface, KORMathVector2D(0.0, 2.0), KORTestSurParamAt(surface, box[0], box[1]));
    ASSERT_TRUE(extension->ExtendsBothDirections());
    EXPECT_EQ(extension->GetLengthU(), 2.0);
    EXPECT_EQ(extension->GetLengthV(), 2.0);
    Remove(extension);

    // Half the end arcs, then 2 more, on each side (low V, high U, high V, low U).
    const std::vector<double> ku = ExtrapolKnotsOf(oldU);
    const std::vector<double> kv = ExtrapolKnotsOf(oldV);
    const double d[4] = {(kv[1] - kv[0]) / 2, (ku.back() - ku[ku.size() - 2]) / 2, (kv.back() - kv[kv.size() - 2]) / 2,
                         (ku[1] - ku[0]) / 2};
    double quintic[4];
    double straight[4];
    surface->GetExtrapolationData(quintic, straight);
    for (int side = 0; side < 4; ++side)
    {
      EXPECT_NEAR(quintic[side], d[side], 1e-15);
      EXPECT_NEAR(straight[side], d[side] + 2.0, 1e-15);
    }
    const std::array<double, 4> extended = ExtrapolMaxLimitsOf(surface);
    EXPECT_NEAR(extended[0], box[0] - d[3] - 2.0, 1e-12);
    EXPECT_NEAR(extended[1], box[1] - d[0] - 2.0, 1e-12);
    EXPECT_NEAR(extended[2], box[2] + d[1] + 2.0, 1e-12);
    EXPECT_NEAR(extended[3], box[3] + d[2] + 2.0, 1e-12);

    // Degree 5, four arcs more, two of them before: the old arcs keep their numbers.
    const KORKnotVector& newU = *surface->GetKnotVectorU();
    const KORKnotVector& newV = *surface->GetKnotVectorV();
    EXPECT_EQ(newU.GetDegree(), 5);
    EXPECT_EQ(newV.GetDegree(), 5);
    EXPECT_EQ(newU.GetNumberOfArcs(), oldU.GetNumberOfArcs() + 4);
    EXPECT_EQ(newV.GetNumberOfArcs(), oldV.GetNumberOfArcs() + 4);
    EXPECT_EQ(newU.GetIndexOffset(), 2);
    EXPECT_EQ(newV.GetIndexOffset(), 2);

    size_t k = 0;
    for (int i = 0; i <= 8; ++i)
      for (int j = 0; j <= 8; ++j, ++k)
        EXPECT_LE(ExtrapolSurfacePointAt(surface, box[0] + (box[2] - box[0]) * i / 8.0, box[1] + (box[3] - box[1]) * j / 8.0)
                    .DistanceTo(before[k]),
                  1e-12);

    const double junctionsU[4] = {box[0] - d[3], box[0], box[2], box[2] + d[1]};
    const double junctionsV[4] = {box[1] - d[0], box[1], box[3], box[3] + d[2]};
    const double acrossU[5] = {extended[1] + 0.3, box[1] - d[0] + 0.01, box[1] + 0.4, box[3] + 0.2, extended[3] - 0.1};
    const double acrossV[5] = {extended[0] + 0.3, box[0] - d[3] + 0.01, box[0] + 0.4, box[2] + 0.2, extended[2] - 0.1};
    for (double junction : junctionsU)
      for (double v : acrossU)
        ExtrapolExpectC2AcrossKnot(surface, 1, junction, v);
    for (double junction : junctionsV)
      for (double u : acrossV)
        ExtrapolExpectC2AcrossKnot(surface, 2, junction, u);

    // The straight strips are ruled along their direction: no second derivative there, corners included.
    for (double v : acrossU)
    {
      KORMathVector duu;
      KORMathVector duv;
      KORMathVector dvv;
      surface->EvalSecondDeriv(KORTestSurParamAt(surface, extended[2] - 0.5, v), duu, duv, dvv);
      EXPECT_LE(duu.Norm(), 1e-9) << v;
      surface->EvalSecondDeriv(KORTestSurParamAt(surface, extended[0] + 0.5, v), duu, duv, dvv);
      EXPECT_LE(duu.Norm(), 1e-9) << v;
    }
  }
}

// A surface extended once: a parameter on one border lengthens that straight strip only; a low side
// moves its own direction's index offset, so parameters given by patch keep their place.
TEST(KORExtrapolNurbsSurfaceTest, LaterExtensionsLengthenOnlyTheStripsAtTheParameter)
{
  struct Case
  {
    const char* name;
    int corner; // 0 high U, 1 low U, 2 low U and low V
    double lengthU;
    double lengthV;
    int mask;
    long moreArcsU;
    long moreArcsV;
    long offsetU;
    long offsetV;
  };
  const Case cases[] = {
    {"high U", 0, 1.5, 0.0, KORExtrapolNurbsSurface::HighU, 1, 0, 2, 2},
    {"low U", 1, 1.5, 0.0, KORExtrapolNurbsSurface::LowU, 1, 0, 3, 2},
    {"low-low corner", 2, 1.0, 1.0, KORExtrapolNurbsSurface::LowU | KORExtrapolNurbsSurface::LowV, 1, 1, 3, 3},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KOROperatorTestContainer container;
    KORNurbsSurface* surface = ExtrapolMakeSurface(container.Factory(), false);
    const std::array<double, 4> box = ExtrapolMaxLimitsOf(surface);
    Remove(CreateExtrapolation(container.Factory(), surface, KORMathVector2D(2.0, 2.0), KORTestSurParamAt(surface, box[0], box[1])));
    const std::array<double, 4> first = ExtrapolMaxLimitsOf(surface);
    const long arcsU = surface->GetKnotVectorU()->GetNumberOfArcs();
    const long arcsV = surface->GetKnotVectorV()->GetNumberOfArcs();
    std::vector<KORSurParam> byPatch;
    std::vector<KORMathPoint> before;
    for (int i = 0; i <= 6; ++i)
      for (int j = 0; j <= 6; ++j)
      {
        byPatch.push_back(KORTestSurParamAt(surface, first[0] + (first[2] - first[0]) * i / 6.0, first[1] + (first[3] - first[1]) * j / 6.0));
        KORMathPoint point;
        surface->EvalPoint(byPatch.back(), point);
        before.push_back(point);
      }

    const double u = c.corner == 0 ? first[2] : first[0];
    const double v = c.corner == 2 ? first[1] : 0.5 * (first[1] + first[3]);
    KORExtrapolNurbsSurface* extension =
      CreateExtrapolation(container.Factory(), surface, KORMathVector2D(c.lengthU, c.lengthV), KORTestSurParamAt(surface, u, v));
    EXPECT_FALSE(extension->ExtendsBothDirections());
    EXPECT_EQ(extension->GetSidesToLengthen(), c.mask);
    Remove(extension);

    const std::array<double, 4> second = ExtrapolMaxLimitsOf(surface);
    EXPECT_NEAR(second[0], first[0] - (c.mask & KORExtrapolNurbsSurface::LowU ? c.lengthU : 0.0), 1e-12);
    EXPECT_NEAR(second[1], first[1] - (c.mask & KORExtrapolNurbsSurface::LowV ? c.lengthV : 0.0), 1e-12);
    EXPECT_NEAR(second[2], first[2] + (c.mask & KORExtrapolNurbsSurface::HighU ? c.lengthU : 0.0), 1e-12);
    EXPECT_NEAR(second[3], first[3], 1e-12);
    EXPECT_EQ(surface->GetKnotVectorU()->GetNumberOfArcs(), arcsU + c.moreArcsU);
    EXPECT_EQ(surface->GetKnotVectorV()->GetNumberOfArcs(), arcsV + c.moreArcsV);
    EXPECT_EQ(surface->GetKnotVectorU()->GetIndexOffset(), c.offsetU);
    EXPECT_EQ(surface->GetKnotVectorV()->GetIndexOffset(), c.offsetV);
    for (size_t k = 0; k < byPatch.size(); ++k)
    {
      KORMathPoint point;
      surface->EvalPoint(byPatch[k], point);
      EXPECT_LE(point.DistanceTo(before[k]), 1e-12) << k;
    }
    const double junctionU = c.corner == 0 ? first[2] : first[0];
    for (double across : {second[1] + 0.2, 0.5 * (first[1] + first[3]), second[3] - 0.2})
      ExtrapolExpectC2AcrossKnot(surface, 1, junctionU, across);
    if (c.mask & KORExtrapolNurbsSurface::LowV)
      for (double across : {second[0] + 0.2, 0.5 * (first[0] + first[2])})
        ExtrapolExpectC2AcrossKnot(surface, 2, first[1], across);
  }
}

// A rational surface of degrees (3, 2) on uneven knots, one knot double: its first extension, at the
// centre of each of the 25 pieces, matches the construction that raised and joined the pieces one by
// one before reducing the junctions. Any change in the order of the steps that is not exact shows here.
TEST(KORExtrapolNurbsSurfaceTest, FirstExtensionOfARationalUnevenSurfaceKeepsItsRecordedPoints)
{
  KOROperatorTestContainer container;
  const double knotsU[] = {0.0, 0.6, 1.7, 2.0, 3.5};
  const long multiplicitiesU[] = {4, 1, 2, 1, 4};
  const double knotsV[] = {0.0, 1.2, 1.5, 3.0};
  const long multiplicitiesV[] = {3, 1, 1, 3};
  const KORKnotVector vectorU(3, 0, 5, knotsU, multiplicitiesU);
  const KORKnotVector vectorV(2, 0, 4, knotsV, multiplicitiesV);
  const long countU = vectorU.GetNumberOfControlPoints();
  const long countV = vectorV.GetNumberOfControlPoints();
  KORMathGridOfPoints grid(countU, countV);
  std::vector<double> weights;
  for (long i = 0; i < countU; ++i)
    for (long j = 0; j < countV; ++j)
    {
      grid.SetPoint(KORMathPoint(0.5 * i + 0.05 * j * j, 0.7 * j - 0.04 * i, std::sin(0.9 * i) * std::cos(0.6 * j)), i, j);
      weights.push_back(1.0 + 0.3 * std::sin(1.3 * i + 0.7 * j));
    }
  KORNurbsSurface* surface =
    container.Factory()->CreateNurbsSurface(vectorU, vectorV, 1, grid, weights.data(), KORParameterizationAsGiven);
  Remove(CreateExtrapolation(container.Factory(), surface, KORMathVector2D(1.5, -0.7), KORTestSurParamAt(surface, 3.5, 1.0)));

  double quintic[4];
  double straight[4];
  surface->GetExtrapolationData(quintic, straight);
  // Low straight, low quintic, inside, high quintic, high straight (sides low V, high U, high V, low U).
  const double us[5] = {-quintic[3] - (straight[3] - quintic[3]) / 2, -quintic[3] / 2, 1.3, 3.5 + quintic[1] / 2,
                        3.5 + quintic[1] + (straight[1] - quintic[1]) / 2};
  const double vs[5] = {-quintic[0] - (straight[0] - quintic[0]) / 2, -quintic[0] / 2, 1.35, 3.0 + quintic[2] / 2,
                        3.0 + quintic[2] + (straight[2] - quintic[2]) / 2};
  const double expected[25][3] = {
    {-5.6619667459390177, -0.11667245236139065, -13.025883105719133},
    {-5.7670447397145939, 0.28713846461943093, -10.290652045623631},
    {-2.2263830897867698, 2.4671892702177889, -1.5329215466102064},
    {1.0276143490608742, 8.3642162648053695, 2.8117316791890947},
    {3.2000970510238242, 11.024189055868977, 4.7048970764538858},
    {-0.88291352816765856, -2.3809467530715565, -1.6755409527502871},
    {-0.78417610040392249, -0.47655063160936972, -1.3204056636662795},
    {-0.13631926655422461, 1.4698083128259201, -0.20542659669236138},
    {0.85302815402782128, 3.4173532326380953, 0.38588925733269869},
    {1.482961924205773, 4.206532375036363, 0.64720318449480674},
    {1.4882066450860716, -1.5657967930122396, 0.72811150531523161},
    {1.4117056172314084, -0.43410967337099582, 0.48288410126409564},
    {1.7231828867001417, 1.2780921888829322, 0.1096519846076881},
    {2.5338113699231002, 3.0256703770693978, -0.28576904863307478},
    {3.4218314613423373, 4.4285388726399999, -0.52317872596981063},
    {5.8636880163929685, -1.3815478528915657, 1.2445207736307082},
    {3.9775005914901009, -0.5197877771721835, 0.93858744456040211},
    {3.886532998133033, 0.9050370473018573, 0.4588732937746095},
    {5.1342019925007927, 3.0145806761842873, -0.45831198274035123},
    {7.592805685782829, 4.9809963578387269, -0.76565017077628328},
    {8.2772351185903617, -0.048387105123641798, 5.3250184282673123},
    {3.976165497233171, -0.18181768984261112, 3.9897422781949294},
    {0.64414446361204891, -0.85616825496148319, 1.9622515564012895},
    {8.8726264887045367, 4.7327984417386313, -1.7980634529463793},
    {15.435882211685428, 9.1160590240427872, -2.9938559946401102}
  };
  for (int a = 0; a < 5; ++a)
    for (int b = 0; b < 5; ++b)
    {
      const double* x = expected[a * 5 + b];
      EXPECT_LE(ExtrapolSurfacePointAt(surface, us[a], vs[b]).DistanceTo(KORMathPoint(x[0], x[1], x[2])), 1e-12)
        << a << " " << b;
    }
}

// The model size caps the extension: a surface as large as the model is left as it is.
TEST(KORExtrapolNurbsSurfaceTest, ModelSizeCapsTheExtension)
{
  KOROperatorTestContainer container;
  KORNurbsSurface* surface = ExtrapolMakeSurface(container.Factory(), false);
  const long arcs = surface->GetKnotVectorU()->GetNumberOfArcs();
  container.Factory()->SetModelSize(4.0);
  KORExtrapolNurbsSurface* extension =
    CreateExtrapolation(container.Factory(), surface, KORMathVector2D(1.0, 1.0), KORTestSurParamAt(surface, 0.0, 0.0));
  EXPECT_FALSE(extension->ExtendsBothDirections());
  EXPECT_EQ(surface->GetKnotVectorU()->GetNumberOfArcs(), arcs);
  Remove(extension);

  // Room for less than asked: a twentieth of it.
  container.Factory()->SetModelSize(24.0);
  extension = CreateExtrapolation(container.Factory(), surface, KORMathVector2D(3.0, 0.0), KORTestSurParamAt(surface, 0.0, 0.0));
  EXPECT_DOUBLE_EQ(extension->GetLengthU(), 1.0);
  EXPECT_EQ(surface->GetKnotVectorU()->GetNumberOfArcs(), arcs + 4);
  Remove(extension);
}

// A surface extended before in U only: the first extension builds both directions, U with the strips it
// recorded; a low-V lengthening after it keeps every point of the domain it had.
TEST(KORExtrapolNurbsSurfaceTest, DirectionExtendedBeforeKeepsItsStripsAndLaterLengtheningKeepsTheDomain)
{
  KOROperatorTestContainer container;
  KORNurbsSurface* surface = ExtrapolMakeSurface(container.Factory(), false, 2);
  double quintic[4] = {0.0, 0.3, 0.0, 0.4}; // low V, high U, high V, low U
  double straight[4] = {0.0, 1.3, 0.0, 1.9};
  surface->SetExtrapolationData(quintic, straight, 1, 0);
  const std::array<double, 4> box = ExtrapolMaxLimitsOf(surface);
  const auto gridOn = [&](const std::array<double, 4>& iBox, int iCount) {
    std::vector<KORSurParam> params;
    for (int i = 0; i <= iCount; ++i)
      for (int j = 0; j <= iCount; ++j)
        params.push_back(KORTestSurParamAt(surface, iBox[0] + (iBox[2] - iBox[0]) * i / iCount,
                                           iBox[1] + (iBox[3] - iBox[1]) * j / iCount));
    return params;
  };
  const auto pointsAt = [&](const std::vector<KORSurParam>& iParams) {
    std::vector<KORMathPoint> points(iParams.size());
    for (size_t k = 0; k < iParams.size(); ++k)
      surface->EvalPoint(iParams[k], points[k]);
    return points;
  };
  std::vector<KORMathPoint> before = pointsAt(gridOn(box, 8));

  KORExtrapolNurbsSurface* extension =
    CreateExtrapolation(container.Factory(), surface, KORMathVector2D(0.0, 2.0), KORTestSurParamAt(surface, box[0], box[1]));
  ASSERT_TRUE(extension->ExtendsBothDirections());
  Remove(extension);
  // U: the recorded quintic lengths and straight ends; V: half its end arcs (0.8 and 2.2), then 2.
  const std::array<double, 4> extended = ExtrapolMaxLimitsOf(surface);
  EXPECT_NEAR(extended[0], box[0] - 1.9, 1e-12);
  EXPECT_NEAR(extended[1], box[1] - 0.4 - 2.0, 1e-12);
  EXPECT_NEAR(extended[2], box[2] + 1.3, 1e-12);
  EXPECT_NEAR(extended[3], box[3] + 1.1 + 2.0, 1e-12);
  EXPECT_EQ(surface->GetKnotVectorU()->GetIndexOffset(), 4);
  EXPECT_EQ(surface->GetKnotVectorV()->GetIndexOffset(), 2);
  std::vector<KORMathPoint> after = pointsAt(gridOn(box, 8));
  for (size_t k = 0; k < before.size(); ++k)
    EXPECT_LE(after[k].DistanceTo(before[k]), 1e-12) << k;
  for (double junction : {box[0] - 0.4, box[0], box[2], box[2] + 0.3})
    for (double v : {extended[1] + 0.3, box[1] + 0.4, extended[3] - 0.1})
      ExtrapolExpectC2AcrossKnot(surface, 1, junction, v);
  for (double junction : {box[1] - 0.4, box[1], box[3], box[3] + 1.1})
    for (double u : {extended[0] + 0.3, box[0] + 0.4, extended[2] - 0.1})
      ExtrapolExpectC2AcrossKnot(surface, 2, junction, u);

  // Parameters given by patch must keep their place when the low V side moves the V arc numbers.
  const std::vector<KORSurParam> byPatch = gridOn(extended, 6);
  before = pointsAt(byPatch);
  extension = CreateExtrapolation(container.Factory(), surface, KORMathVector2D(0.0, 1.5),
                                  KORTestSurParamAt(surface, 0.5 * (extended[0] + extended[2]), extended[1]));
  EXPECT_EQ(extension->GetSidesToLengthen(), KORExtrapolNurbsSurface::LowV);
  Remove(extension);
  const std::array<double, 4> second = ExtrapolMaxLimitsOf(surface);
  EXPECT_NEAR(second[0], extended[0], 1e-12);
  EXPECT_NEAR(second[1], extended[1] - 1.5, 1e-12);
  EXPECT_NEAR(second[2], extended[2], 1e-12);
  EXPECT_NEAR(second[3], extended[3], 1e-12);
  EXPECT_EQ(surface->GetKnotVectorU()->GetIndexOffset(), 4);
  EXPECT_EQ(surface->GetKnotVectorV()->GetIndexOffset(), 3);
  after = pointsAt(byPatch);
  for (size_t k = 0; k < before.size(); ++k)
    EXPECT_LE(after[k].DistanceTo(before[k]), 1e-12) << k;
  for (double u : {second[0] + 0.2, 0.5 * (box[0] + box[2]), second[2] - 0.2})
    ExtrapolExpectC2AcrossKnot(surface, 2, extended[1], u);
}
