// The factory makes only what its stream reader reads back: a creation given a value that is not
// finite, a weight that is not positive or far from the others, or a value beyond the model where the
// reader bounds it, is refused with the reader's error for such a record, and the container keeps
// what it had.

#include "Support/KORCurveTestSupport.h"
#include "Support/KORTOVStreamImages.h"

#include "KORCrvParam.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORLine.h"
#include "KORMathAxis.h"
#include "KORMathGridOfPoints.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORMathPolynomX.h"
#include "KORMathSetOfPoints.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace
{
// Makes the supports it needs, then the object under test with iValue in one of its fields.
using FiniteMake = std::function<void(KORGeoFactory*, double iValue)>;

struct FiniteCase
{
  const char* name;
  FiniteMake make;
  // The value that makes a valid object.
  double valid;
  // Whether the value is a weight, which must also be positive and near the others (which are 1).
  bool weight;
  // Whether the value must lie within the model (KORTOVRecordValues::MaxMagnitude).
  bool withinModel = false;
};

// The objects of the container before the object under test, marked by the cases that make supports.
KORRootContainerTOV* FiniteRoot = nullptr;
long FiniteBefore = 0;
void FiniteMark() { FiniteBefore = FiniteRoot->GetImplicitContainer()->GetObjectsCount(); }

constexpr double FiniteNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double FiniteInf = std::numeric_limits<double>::infinity();

const KORMathAxis FiniteFrame(KORMathPoint(0.5, 0.25, 0), KORMathVector(1, 0, 0), KORMathVector(0, 1, 0),
                              KORMathVector(0, 0, 1));

KORPlane* FiniteSupport(KORGeoFactory* iFactory)
{
  return iFactory->CreatePlane(KORMathPlane(KORMathPoint(0, 0, 0), KORMathVector(1, 0, 0), KORMathVector(0, 1, 0)));
}

KORSurParam FiniteUV(KORSurface* iSurface, double iU, double iV)
{
  KORSurParam param;
  iSurface->CreateParam(iU, iV, param);
  return param;
}

// A quadratic B-spline of three poles, the middle pole's X and weight given.
void FiniteNurbsCurve(KORGeoFactory* iFactory, double iX, double iWeight)
{
  const KORKnotVector knots(2);
  KORMathSetOfPoints poles(3);
  poles.SetPoint(KORMathPoint(0, 0, 0), 0);
  poles.SetPoint(KORMathPoint(iX, 1, 0), 1);
  poles.SetPoint(KORMathPoint(2, 0, 0), 2);
  const double weights[3] = {1.0, iWeight, 1.0};
  iFactory->CreateNurbsCurve(knots, 1, poles, weights, KORParameterizationAsGiven);
}

void FiniteNurbsSurface(KORGeoFactory* iFactory, double iZ, double iWeight)
{
  const KORKnotVector knots(1);
  KORMathGridOfPoints poles(2, 2);
  poles.SetPoint(KORMathPoint(0, 0, 0), 0, 0);
  poles.SetPoint(KORMathPoint(0, 1, 0), 0, 1);
  poles.SetPoint(KORMathPoint(1, 0, 0), 1, 0);
  poles.SetPoint(KORMathPoint(1, 1, iZ), 1, 1);
  const double weights[4] = {1.0, 1.0, iWeight, 1.0};
  iFactory->CreateNurbsSurface(knots, knots, 1, poles, weights, KORParameterizationAsGiven);
}

// A 12 x 12 grid: a value at any pole is checked, the first and the last of the grid alike.
void FiniteLargeNurbsSurface(KORGeoFactory* iFactory, double iZ, long iPole)
{
  const KORKnotVector knots(1, 0, 11, 0.0, 1.0);
  KORMathGridOfPoints poles(12, 12);
  for (long i = 0; i < 12; ++i)
    for (long j = 0; j < 12; ++j)
    {
      const double z = i * 12 + j == iPole ? iZ : 0.0;
      poles.SetPoint(KORMathPoint(static_cast<double>(i), static_cast<double>(j), z), i, j);
    }
  iFactory->CreateNurbsSurface(knots, knots, 0, poles, nullptr, KORParameterizationAsGiven);
}

void FinitePNurbs(KORGeoFactory* iFactory, double iU, double iWeight)
{
  KORKnotVector knots(2);
  const double uv[6] = {0.0, 0.0, iU, 1.0, 2.0, 0.0};
  const double weights[3] = {1.0, iWeight, 1.0};
  KORPlane* support = FiniteSupport(iFactory);
  FiniteMark();
  iFactory->CreatePNurbs(knots, 1, uv, weights, support, KORParameterizationAsGiven);
}

// By family: points, curves, p-curves, laws, surfaces.
const FiniteCase FiniteCases[] = {
  {"Cartesian point", [](KORGeoFactory* f, double v) { f->CreateCartesianPoint(1.0, v, 2.0); }, 0.5, false},
  {"point on curve",
   [](KORGeoFactory* f, double v) {
     KORLine* line = f->CreateLine(KORMathPoint(0, 0, 0), KORMathPoint(1, 0, 0));
     KORCrvParam param;
     line->CreateParam(v, param);
     FiniteMark();
     f->CreatePointOnCurve(param, line);
   },
   0.5, false},

  {"line origin", [](KORGeoFactory* f, double v) { f->CreateLine(KORMathPoint(v, 0, 0), KORMathPoint(1, 1, 0)); },
   0.5, false},
  {"line direction",
   [](KORGeoFactory* f, double v) { f->CreateLine(KORMathPoint(0, 0, 0), KORMathDirection(1.0, v, 0.0)); }, 0.5,
   false},
  {"circle radius", [](KORGeoFactory* f, double v) { f->CreateCircle(v, KORMathPlane()); }, 0.5, false},
  {"circle end angle", [](KORGeoFactory* f, double v) { f->CreateCircle(1.0, KORMathPlane(), 0.0, v); }, 0.5, false},
  {"circle plane origin",
   [](KORGeoFactory* f, double v) {
     f->CreateCircle(1.0, KORMathPlane(KORMathPoint(0, 0, v), KORMathVector(1, 0, 0), KORMathVector(0, 1, 0)));
   },
   0.5, false},
  {"circle plane second direction",
   [](KORGeoFactory* f, double v) {
     f->CreateCircle(1.0, KORMathPlane(KORMathPoint(0, 0, 0), KORMathVector(1, 0, 0), KORMathVector(0, 1, v)));
   },
   0.5, false},
  {"ellipse minor axis", [](KORGeoFactory* f, double v) { f->CreateEllipse(2.0, v, KORMathPlane()); }, 0.5, false},
  {"helix pitch",
   [](KORGeoFactory* f, double v) {
     f->CreateHelix(KORMathLine(KORMathPoint(0, 0, 0), KORMathVector(0, 0, 1)), KORMathPoint(1, 0, 0), 0.0, 6.0, v,
                    1, 0.0);
   },
   0.5, false},
  {"NURBS curve pole", [](KORGeoFactory* f, double v) { FiniteNurbsCurve(f, v, 1.0); }, 0.5, false, true},
  {"NURBS curve weight", [](KORGeoFactory* f, double v) { FiniteNurbsCurve(f, 1.0, v); }, 0.5, true},

  {"p-line end",
   [](KORGeoFactory* f, double v) {
     KORPlane* support = FiniteSupport(f);
     FiniteMark();
     f->CreatePLine(FiniteUV(support, 0, 0), FiniteUV(support, v, 1), support);
   },
   0.5, false},
  {"p-circle radius",
   [](KORGeoFactory* f, double v) {
     KORPlane* support = FiniteSupport(f);
     FiniteMark();
     f->CreatePCircle(v, FiniteUV(support, 0, 0), 0.0, 3.0, support);
   },
   0.5, false},
  {"p-NURBS pole", [](KORGeoFactory* f, double v) { FinitePNurbs(f, v, 1.0); }, 0.5, false, true},
  {"p-NURBS weight", [](KORGeoFactory* f, double v) { FinitePNurbs(f, 1.0, v); }, 0.5, true},

  {"constant law value", [](KORGeoFactory* f, double v) { f->CreateConstantLaw(0.0, 1.0, v); }, 0.5, false},
  {"linear law end", [](KORGeoFactory* f, double v) { f->CreateLinearLaw(0.0, 1.0, v, 2.0); }, 0.5, false, true},
  {"composite law coefficient",
   [](KORGeoFactory* f, double v) {
     const double coefficients[2] = {1.0, v};
     const KORMathPolynomX piece(1, coefficients);
     const KORMathFunctionX* pieces[1] = {&piece};
     const double borders[2] = {0.0, 1.0};
     f->CreateCompositeLaw(1, borders, pieces);
   },
   0.5, false, true},
  {"p-curve equation coefficient",
   [](KORGeoFactory* f, double v) {
     const double uCoefficients[2] = {0.0, 1.0};
     const double vCoefficients[2] = {v, 1.0};
     const KORMathPolynomX u(1, uCoefficients);
     const KORMathPolynomX w(1, vCoefficients);
     KORPlane* support = FiniteSupport(f);
     FiniteMark();
     f->CreatePCurveEquation(&u, &w, 0.0, 1.0, -1.0, 2.0, support);
   },
   0.5, false, true},
  {"spline law value",
   [](KORGeoFactory* f, double v) {
     const double parameters[3] = {0.0, 1.0, 2.0};
     const double values[3] = {0.0, v, 0.0};
     f->CreateSplineLaw(3, parameters, values);
   },
   0.5, false, true},

  {"plane origin",
   [](KORGeoFactory* f, double v) {
     f->CreatePlane(KORMathPlane(KORMathPoint(0, v, 0), KORMathVector(1, 0, 0), KORMathVector(0, 1, 0)));
   },
   0.5, false},
  {"cylinder radius", [](KORGeoFactory* f, double v) { f->CreateCylinder(FiniteFrame, v, 0.0, 1.0, 0.0, 3.0); }, 0.5,
   false},
  {"sphere radius", [](KORGeoFactory* f, double v) { f->CreateSphere(FiniteFrame, v); }, 0.5, false},
  {"cone angle", [](KORGeoFactory* f, double v) { f->CreateCone(FiniteFrame, 1.0, v, 0.0, 3.0, 0.0, 1.0); }, 0.5,
   false},
  {"torus minor radius",
   [](KORGeoFactory* f, double v) { f->CreateTorus(FiniteFrame, 4.0, 0.0, 3.0, v, 0.0, 3.0); }, 0.5, false},
  {"NURBS surface pole", [](KORGeoFactory* f, double v) { FiniteNurbsSurface(f, v, 1.0); }, 0.5, false, true},
  {"NURBS surface weight", [](KORGeoFactory* f, double v) { FiniteNurbsSurface(f, 0.5, v); }, 0.5, true},
  {"NURBS surface pole 65 of 144", [](KORGeoFactory* f, double v) { FiniteLargeNurbsSurface(f, v, 64); }, 0.5, false,
   true},
  {"NURBS surface pole 144 of 144", [](KORGeoFactory* f, double v) { FiniteLargeNurbsSurface(f, v, 143); }, 0.5,
   false, true},
  {"offset distance",
   [](KORGeoFactory* f, double v) {
     KORPlane* reference = FiniteSupport(f);
     KORSurLimits limits;
     reference->GetLimits(limits);
     FiniteMark();
     f->CreateOffsetSurface(v, reference, limits);
   },
   0.5, false, true},
  {"revolution end angle",
   [](KORGeoFactory* f, double v) {
     KORCurve* profile = f->CreateLine(KORMathPoint(2, 0, 0), KORMathPoint(3, 0, 1));
     FiniteMark();
     f->CreateRevolutionSurface(profile, FiniteFrame, 0.0, v);
   },
   0.5, false},
};

class KORGeoFactoryFiniteValuesTest : public KORCurveTest
{
protected:
  struct Outcome
  {
    std::string key;
    long objects = 0;
  };
  Outcome Make(const FiniteMake& iMake, double iValue)
  {
    KORRootContainerTOV* root = NewRoot();
    FiniteRoot = root;
    FiniteBefore = 0;
    Outcome outcome;
    outcome.key = KORRaisedBy([&] { iMake(root->GetFactory(), iValue); }).key;
    outcome.objects = root->GetImplicitContainer()->GetObjectsCount();
    CloseRoot(root);
    return outcome;
  }
};
} // namespace

TEST_F(KORGeoFactoryFiniteValuesTest, ValuesTheReaderRefusesAreRefusedAndNothingIsLeft)
{
  for (const FiniteCase& c : FiniteCases)
  {
    const Outcome made = Make(c.make, c.valid);
    ASSERT_EQ(made.key, "") << c.name;
    std::vector<double> bad = {FiniteNaN, FiniteInf, -FiniteInf};
    if (c.weight)
      bad.insert(bad.end(), {0.0, -1.0, 1e-9});
    if (c.withinModel)
      bad.insert(bad.end(), {1e60, -1e60});
    for (double value : bad)
    {
      const Outcome refused = Make(c.make, value);
      EXPECT_EQ(refused.key, "GeoObIntInvalidParameterValue") << c.name << " := " << value;
      // Only the supports made before the refused object remain.
      EXPECT_EQ(refused.objects, FiniteBefore) << c.name << " := " << value;
    }
  }
}

// A finite value that the reader accepts keeps the creation's own behaviour: a radius 0, collinear
// points of a plane, a p-line of length 0 are made as before and read back.
TEST_F(KORGeoFactoryFiniteValuesTest, FiniteDegenerateValuesKeepTheirBehaviour)
{
  const std::function<void(KORGeoFactory*)> makes[] = {
    [](KORGeoFactory* f) { f->CreateCylinder(FiniteFrame, 0.0, 0.0, 1.0, 0.0, 3.0); },
    [](KORGeoFactory* f) { f->CreatePlane(KORMathPoint(0, 0, 0), KORMathPoint(1, 0, 0), KORMathPoint(2, 0, 0)); },
    [](KORGeoFactory* f) {
      KORPlane* support = FiniteSupport(f);
      f->CreatePLine(FiniteUV(support, 0.5, 0.5), FiniteUV(support, 0.5, 0.5), support);
    },
  };
  for (std::size_t i = 0; i < std::size(makes); ++i)
  {
    KORRootContainerTOV* before = NewRoot();
    const KORRaised raised = KORRaisedBy([&] { makes[i](before->GetFactory()); });
    EXPECT_NE(raised.key, "GeoObIntInvalidParameterValue") << "creation " << i;
    if (!raised.id)
    {
      const KORTOVBytes bytes = KORTOVWriteRoot(before);
      KORRootContainerTOV* read = NewRoot();
      KORTOVStream stream(bytes.data(), static_cast<unsigned long>(bytes.size()), 0);
      EXPECT_EQ(KORRaisedBy([&] { read->ReadFile(stream, nullptr); }).id, 0u) << "creation " << i;
      CloseRoot(read);
    }
    CloseRoot(before);
  }
}
