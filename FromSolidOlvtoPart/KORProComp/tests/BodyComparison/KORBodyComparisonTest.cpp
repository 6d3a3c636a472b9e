#include "KORBRepBody.h"
#include "KORBRepFactory.h"
#include "KORBRepMakers.h"
#include "KORI2DWFFactory.h"
#include "KORIComparable.h"
#include "KORIMfBRep.h"
#include "KORIMfRedge.h"
#include "KORIPrtFactory.h"
#include "KORISketch.h"
#include "KORISketchFactory.h"
#include "KORMathVector.h"
#include "KORMmPartContainer.h"
#include "KOROlvModelBuilder.h"
#include "KORProcCompInternalError.h"
#include "KORProcCompare.h"
#include "KORVABinding.h"
#include "TIE_KORIComparable.h"
#include "TIE_KORIMfBRep.h"
#include "TIE_KORIMfRedge.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

// Measures given as they are, for the comparison's own rules.
class KORBodyComparisonTestMeasures : public KORIComparable
{
  KORDeclareClass

public:
  struct Measures
  {
    double volume = -1, centre[3] = {0, 0, 0};
    int useCentre = 0;
    double surface = -1, length = -1;
    int noBody = 0;
  };
  explicit KORBodyComparisonTestMeasures(const Measures& iMeasures) : _measures(iMeasures) {}
  int GetBrepInfos(double& oVolume, double oCentre[3], int& oUseCentre, double& oSurface, double& oLength) override
  {
    oVolume = _measures.volume;
    for (int i = 0; i < 3; ++i)
      oCentre[i] = _measures.centre[i];
    oUseCentre = _measures.useCentre;
    oSurface = _measures.surface;
    oLength = _measures.length;
    return _measures.noBody;
  }

private:
  Measures _measures;
};
KORImplementClass(KORBodyComparisonTestMeasures, Implementation, KORIComparable, FromSolidOlvtoPartTests)

// An edge feature on a body of the B-rep.
class KORBodyComparisonTestEdges : public KORFeature
{
  KORDeclareClass

public:
  explicit KORBodyComparisonTestEdges(KORBaseUnknown* iBody) : KORFeature("Redge", "Redge.1"), _body(iBody) {}
  int GetBody(KORBaseUnknown*& oBody)
  {
    oBody = _body;
    return 0;
  }

private:
  KORBaseUnknown_var _body;
};
KORImplementClass(KORBodyComparisonTestEdges, Implementation, KORFeature, FromSolidOlvtoPartTests)
KORImplementTIE(KORIMfBRep, KORBodyComparisonTestEdges)
KORImplementTIE(KORIMfRedge, KORBodyComparisonTestEdges)

namespace
{
struct BodyComparisonFlags
{
  int result = -1, volume = -1, surface = -1, centre = -1, length = -1;
};

BodyComparisonFlags BodyCompare(KORIComparable* iNew, KORIComparable* iReference, double iRelative, double iCentre,
                                double iLength)
{
  KORProcCompare* comparison = new KORProcCompare("ProcCompare");
  const KORBaseUnknown_var held(static_cast<KORBaseUnknown*>(comparison));
  comparison->Release();
  BodyComparisonFlags flags;
  flags.result = comparison->CompareBody(iNew, iReference, iRelative, iCentre, iLength, flags.volume, flags.surface,
                                         flags.centre, flags.length);
  return flags;
}

KORIComparable_var BodyComparableOf(KORBaseUnknown* iObject)
{
  KORIComparable_var comparable(iObject);
  EXPECT_NE(nullptr, comparable.GetPointer());
  return comparable;
}
} // namespace

// A legacy box placed by a similitude (tilted, off the origin, scaled) against the pad a conversion
// makes of it: the pad of its base rectangle by its height.
TEST(BodyComparison, LegacyBoxAgainstItsPadDiffersOnlyWhenThePadIsLonger)
{
  KOROlvModelBuilder builder;
  const double a = 4., b = 2.5, c = 3., scale = 1.5;
  const KOROlvModelBuilder::Xyz centre{1., -2., 0.5};
  const auto positioning = KOROlvModelBuilder::Similitude({1., -2., 0.5}, 0.7, scale, {10., 20., -5.});
  const int box = builder.Box(centre, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {a, b, c});
  builder.Position(box, positioning);
  const int solid = builder.Solid({box}, {});
  const auto place = [&](const KORMathVector& iV) {
    return KORMathVector(positioning[0] * iV.GetX() + positioning[3] * iV.GetY() + positioning[6] * iV.GetZ(),
                         positioning[1] * iV.GetX() + positioning[4] * iV.GetY() + positioning[7] * iV.GetZ(),
                         positioning[2] * iV.GetX() + positioning[5] * iV.GetY() + positioning[8] * iV.GetZ());
  };
  const KORMathVector placedCentre =
    place(KORMathVector(centre[0], centre[1], centre[2])) + KORMathVector(positioning[9], positioning[10], positioning[11]);
  KORMathVector d1 = place(KORMathVector(1, 0, 0)), d2 = place(KORMathVector(0, 1, 0)), d3 = place(KORMathVector(0, 0, 1));
  d1.Normalize(), d2.Normalize(), d3.Normalize();

  KORBaseUnknown* bound = KORVABindInterface(solid, KORIComparable::ClassId(), 1);
  ASSERT_NE(nullptr, bound);
  KORIComparable_var legacy(bound);
  bound->Release();
  double volume = 0, measuredCentre[3], surface = 0, length = 0;
  int useCentre = 0;
  ASSERT_EQ(0, legacy->GetBrepInfos(volume, measuredCentre, useCentre, surface, length));
  const double s3 = scale * scale * scale;
  EXPECT_NEAR(s3 * a * b * c, volume, 1e-9 * volume);
  EXPECT_NEAR(scale * scale * 2 * (a * b + b * c + c * a), surface, 1e-9 * surface);
  EXPECT_NEAR(0, (KORMathVector(measuredCentre[0], measuredCentre[1], measuredCentre[2]) - placedCentre).Norm(), 1e-9);
  EXPECT_EQ(1, useCentre);
  EXPECT_EQ(-1, length);

  for (const double stretch : {1., 1.01})
  {
    KORMmPartContainer* part = new KORMmPartContainer;
    {
      const KORMathVector base = placedCentre - 0.5 * scale * c * d3;
      const double origin[3] = {base.GetX(), base.GetY(), base.GetZ()};
      const double first[3] = {d1.GetX(), d1.GetY(), d1.GetZ()};
      const double second[3] = {d2.GetX(), d2.GetY(), d2.GetZ()};
      KORISketchFactory_var sketches(static_cast<KORBaseUnknown*>(part));
      KORISpecObject* sketch = sketches->CreateSketch(origin, first, second);
      ASSERT_NE(nullptr, sketch);
      KORISketch_var(static_cast<KORBaseUnknown*>(sketch))->OpenEdition();
      KORI2DWFFactory_var wires(static_cast<KORBaseUnknown*>(sketch));
      const double u = 0.5 * scale * a, v = 0.5 * scale * b;
      for (const std::array<double, 4>& line : {std::array<double, 4>{-u, -v, u, -v}, {u, -v, u, v}, {u, v, -u, v},
                                                {-u, v, -u, -v}})
        wires->CreateLine(line[0], line[1], line[2], line[3])->Release();
      KORISpecObject* pad =
        KORIPrtFactory_var(static_cast<KORBaseUnknown*>(part))->CreatePad(sketch, stretch * scale * c, 0, nullptr);
      ASSERT_NE(nullptr, pad);
      const KORIComparable_var converted = BodyComparableOf(pad);
      const BodyComparisonFlags flags = BodyCompare(converted, legacy, 0.005, 1e-6, 0.005);
      EXPECT_EQ(0, flags.result);
      EXPECT_EQ(stretch > 1 ? 1 : 0, flags.volume);
      // The area grows by 2 (a + b) of the height's 1 %, of 2 (ab + bc + ca).
      const double areaChange = (a + b) * 0.01 * c / (a * b + b * c + c * a);
      EXPECT_EQ(stretch > 1 && areaChange > 0.005 ? 1 : 0, flags.surface);
      EXPECT_EQ(stretch > 1 ? 1 : 0, flags.centre);
      EXPECT_EQ(0, flags.length);
      pad->Release();
      sketch->Release();
    }
    part->Release();
  }
}

TEST(BodyComparison, OnlyGivenReferenceMeasuresAreComparedWithinTheirTolerance)
{
  using Measures = KORBodyComparisonTestMeasures::Measures;
  struct Case
  {
    const char* name;
    Measures reference, converted;
    BodyComparisonFlags expected;
  };
  const Measures volume10{10, {0, 0, 0}, 1, -1, -1, 0};
  const Case cases[] = {
    {"volume within", volume10, {10.05, {0, 0, 0}, 0, 5, 5, 0}, {0, 0, 0, 0, 0}},
    {"volume beyond", volume10, {10.2, {0, 0, 0}, 0, 5, 5, 0}, {0, 1, 0, 0, 0}},
    {"centre at the tolerance", volume10, {10, {0, 0, 1}, 0, -1, -1, 0}, {0, 0, 0, 0, 0}},
    {"centre beyond", volume10, {10, {0, 0, 1.0001}, 0, -1, -1, 0}, {0, 0, 0, 1, 0}},
    {"no centre of reference", {-1, {0, 0, 0}, 0, 8, 2, 0}, {-1, {50, 0, 0}, 1, 8, 2, 0}, {0, 0, 0, 0, 0}},
    {"surface and length", {-1, {0, 0, 0}, 0, 8, 2, 0}, {-1, {0, 0, 0}, 0, 8.1, 2.03, 0}, {0, 0, 1, 0, 1}},
    {"no reference body", {100, {0, 0, 0}, 1, 1, 1, 1}, {1, {9, 9, 9}, 1, 9, 9, 0}, {0, 0, 0, 0, 0}},
    {"no new body", volume10, {20, {0, 0, 0}, 0, -1, -1, 1}, {1, 0, 0, 0, 0}},
  };
  for (const Case& c : cases)
  {
    auto* reference = new KORBodyComparisonTestMeasures(c.reference);
    auto* converted = new KORBodyComparisonTestMeasures(c.converted);
    const BodyComparisonFlags flags = BodyCompare(converted, reference, 0.01, 1., 0.01);
    EXPECT_EQ(c.expected.result, flags.result) << c.name;
    EXPECT_EQ(c.expected.volume, flags.volume) << c.name;
    EXPECT_EQ(c.expected.surface, flags.surface) << c.name;
    EXPECT_EQ(c.expected.centre, flags.centre) << c.name;
    EXPECT_EQ(c.expected.length, flags.length) << c.name;
    EXPECT_THROW(BodyCompare(converted, nullptr, 0.01, 1., 0.01), KORProcCompInternalError);
    EXPECT_THROW(BodyCompare(nullptr, reference, 0.01, 1., 0.01), KORProcCompInternalError);
    reference->Release();
    converted->Release();
  }
}

// Edges measure their lengths and the mean of their ends; a feature without edges has its centre at the
// origin; a shape feature that outputs no body has none to give.
TEST(BodyComparison, EdgeFeaturesMeasureTheirEdgesAndShapesWithoutBodyGiveNone)
{
  KORBRepFactory factory;
  const KORMathPoint origin(3, -1, 7);
  const double dx = 2, dy = 5, dz = 1.5;
  struct Case
  {
    KORBaseUnknown* body;
    double length;
    KORMathPoint centre;
  };
  const Case cases[] = {
    {KORBRepMakers::MakeBox(factory, origin, dx, dy, dz), 4 * (dx + dy + dz), origin + KORMathVector(dx / 2, dy / 2, dz / 2)},
    {KORBRepMakers::MakeVertex(factory, origin), 0, KORMathPoint(0, 0, 0)},
  };
  for (const Case& c : cases)
  {
    auto* feature = new KORBodyComparisonTestEdges(c.body);
    c.body->Release();
    const KORIComparable_var comparable = BodyComparableOf(feature);
    double volume = 0, centre[3], surface = 0, length = 0;
    int useCentre = 1;
    ASSERT_EQ(0, comparable->GetBrepInfos(volume, centre, useCentre, surface, length));
    EXPECT_NEAR(c.length, length, 1e-12);
    EXPECT_NEAR(0, (KORMathPoint(centre[0], centre[1], centre[2]) - c.centre).Norm(), 1e-12);
    EXPECT_EQ(-1, volume);
    EXPECT_EQ(-1, surface);
    EXPECT_EQ(0, useCentre);
    feature->Release();
  }

  KORMmPartContainer* part = new KORMmPartContainer;
  const double plane[3][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  KORISpecObject* sketch = KORISketchFactory_var(static_cast<KORBaseUnknown*>(part))->CreateSketch(plane[0], plane[1], plane[2]);
  KORISpecObject* shaft = KORIPrtFactory_var(static_cast<KORBaseUnknown*>(part))->CreateShaft(sketch);
  ASSERT_NE(nullptr, shaft);
  double volume = 0, centre[3], surface = 0, length = 0;
  int useCentre = 0;
  EXPECT_EQ(1, BodyComparableOf(shaft)->GetBrepInfos(volume, centre, useCentre, surface, length));
  EXPECT_EQ(-1, volume);
  shaft->Release();
  sketch->Release();
  part->Release();
}
