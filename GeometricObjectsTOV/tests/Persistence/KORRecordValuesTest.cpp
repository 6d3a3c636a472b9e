#include "Support/KORCurveTestSupport.h"
#include "Support/KORTOVStreamImages.h"

#include "KORError.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORLine.h"
#include "KORLinearTransfoSurface.h"
#include "KORMath3x3Matrix.h"
#include "KORMathAxis.h"
#include "KORMathAxis2D.h"
#include "KORMathGridOfPoints.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORMathPoint2D.h"
#include "KORMathPolynomX.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathTransformation.h"
#include "KORMathVector2D.h"
#include "KOROffsetSurface.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using RecordMake = std::function<void(KORGeoFactory*)>;

constexpr double RecordNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double RecordInf = std::numeric_limits<double>::infinity();
// Finite, but its square is not: a direction of this component normalises into a null vector.
constexpr double RecordHuge = 1e300;
// Non-zero, but its inverse is not finite.
constexpr double RecordTiny = 1e-320;
// Finite with a finite square, but far beyond any model: what evaluation multiplies by it overflows.
constexpr double RecordFar = 1e60;

const KORMathPoint RecordOrigin(0.125, 0.25, 0.375);
// The first direction's X (0.6) marks the directions in the records.
const KORMathAxis RecordFrame(RecordOrigin, KORMathVector(0.6, 0.8, 0.0), KORMathVector(-0.8, 0.6, 0.0),
                              KORMathVector(0.0, 0.0, 1.0));
// A frame whose first direction was normalised from components of 1e300: a null vector.
const KORMathAxis RecordFlat(RecordOrigin, KORMathVector(1e300, 0.0, 0.0), KORMathVector(0.0, 1.0, 0.0),
                             KORMathVector(0.0, 0.0, 1.0));
const KORMathPlane RecordPlane(RecordOrigin, KORMathVector(0.6, 0.8, 0.0), KORMathVector(0.0, 0.0, 1.0));

// A plane for p-curves to lie on.
KORPlane* RecordSupport(KORGeoFactory* iFactory)
{
  return iFactory->CreatePlane(KORMathPlane(KORMathPoint(0, 0, 0), KORMathVector(1, 0, 0), KORMathVector(0, 1, 0)));
}

// Two profiles 1.25 apart along z, sampled with their derivatives at three parameters: the rulings run
// over [0, 1.25], the last value of the record.
void RecordGenericRuled(KORGeoFactory* iFactory, double iGap)
{
  KORMathSetOfPointsND parameters(1);
  KORMathSetOfPointsND points(6);
  KORMathSetOfPointsND first(6);
  KORMathSetOfPointsND second(6);
  for (int i = 0; i < 3; ++i)
  {
    const double t = 0.5 * i;
    const double p[6] = {t, 0.0, 0.0, t, 0.0, iGap};
    const double d1[6] = {1.0, 0.0, 0.0, 1.0, 0.0, 0.0};
    const double d2[6] = {};
    parameters.AddPoint(&t);
    points.AddPoint(p);
    first.AddPoint(d1);
    second.AddPoint(d2);
  }
  iFactory->CreateGenericRuledSurface(&parameters, &points, &first, &second, 0, 3);
}

// One object of each kind whose record holds directions, lengths or divisors; the object tested is the
// last one made.
struct RecordSample
{
  const char* name;
  RecordMake make;
};

const RecordSample RecordSamples[] = {
  {"line", [](KORGeoFactory* f) { f->CreateLine(RecordOrigin, KORMathDirection(0.6, 0.8, 0.0)); }},
  {"circle", [](KORGeoFactory* f) { f->CreateCircle(1.75, RecordPlane, 0.5, 2.5); }},
  {"ellipse", [](KORGeoFactory* f) { f->CreateEllipse(3.25, 1.5, RecordPlane, -0.5, 4.0); }},
  {"helix",
   [](KORGeoFactory* f) {
     f->CreateHelix(KORMathLine(RecordOrigin, KORMathVector(0, 0, 1)), KORMathPoint(4, 0, 0), 0.0, 9.0, 2.5, -1, 0.375);
   }},
  {"NURBS curve",
   [](KORGeoFactory* f) {
     const KORKnotVector knots(2);
     KORMathSetOfPoints poles(3);
     poles.SetPoint(KORMathPoint(0.125, 0, 0), 0);
     poles.SetPoint(KORMathPoint(1, 1, 0), 1);
     poles.SetPoint(KORMathPoint(2, 0, 0.5), 2);
     f->CreateNurbsCurve(knots, 0, poles, nullptr, KORParameterizationAsGiven);
   }},
  // Knots 0, 1.5 and 3.25 (the last arc 1.75 long, where the limits end), a pole of weight 0.75.
  {"rational NURBS curve",
   [](KORGeoFactory* f) {
     const double knots[3] = {0.0, 1.5, 3.25};
     const long multiplicities[3] = {3, 1, 3};
     const KORKnotVector vector(2, 0, 3, knots, multiplicities);
     KORMathSetOfPoints poles(4);
     poles.SetPoint(KORMathPoint(0.125, 0, 0), 0);
     poles.SetPoint(KORMathPoint(1, 1, 0), 1);
     poles.SetPoint(KORMathPoint(2, 1, 0), 2);
     poles.SetPoint(KORMathPoint(3, 0, 0.5), 3);
     const double weights[4] = {1.0, 0.75, 1.25, 1.0};
     f->CreateNurbsCurve(vector, 1, poles, weights, KORParameterizationAsGiven);
   }},
  {"rational NURBS surface",
   [](KORGeoFactory* f) {
     const KORKnotVector knots(1);
     KORMathGridOfPoints poles(2, 2);
     poles.SetPoint(KORMathPoint(0.125, 0, 0), 0, 0);
     poles.SetPoint(KORMathPoint(0, 1, 0), 0, 1);
     poles.SetPoint(KORMathPoint(1, 0, 0), 1, 0);
     poles.SetPoint(KORMathPoint(1, 1, 0.5), 1, 1);
     const double weights[4] = {1.0, 1.0, 0.75, 1.0};
     f->CreateNurbsSurface(knots, knots, 1, poles, weights, KORParameterizationAsGiven);
   }},
  {"plane", [](KORGeoFactory* f) { f->CreatePlane(RecordPlane); }},
  {"cylinder", [](KORGeoFactory* f) { f->CreateCylinder(RecordFrame, 1.75, -1.0, 2.0, 0.0, 3.0); }},
  {"sphere", [](KORGeoFactory* f) { f->CreateSphere(RecordFrame, 2.5); }},
  {"cone", [](KORGeoFactory* f) { f->CreateCone(RecordFrame, 1.75, 0.5, 0.0, 3.0, 0.0, 2.0); }},
  {"torus", [](KORGeoFactory* f) { f->CreateTorus(RecordFrame, 4.0, 0.0, 3.0, 1.25, 0.0, 3.0); }},
  {"surface of revolution",
   [](KORGeoFactory* f) {
     KORCurve* profile = f->CreateLine(KORMathPoint(2, 0, 0), KORMathPoint(3, 0, 1));
     f->CreateRevolutionSurface(profile, RecordFrame, 0.0, 3.0);
   }},
  {"p-circle",
   [](KORGeoFactory* f) {
     KORPlane* support = f->CreatePlane(KORMathPlane(KORMathPoint(0, 0, 0), KORMathVector(1, 0, 0),
                                                     KORMathVector(0, 1, 0)));
     KORSurParam centre;
     support->CreateParam(0.5, 0.25, centre);
     f->CreatePCircle(1.75, centre, 0.0, 3.0, support);
   }},
  {"p-ellipse",
   [](KORGeoFactory* f) {
     KORPlane* support = RecordSupport(f);
     KORSurParam centre;
     support->CreateParam(0.5, 0.25, centre);
     f->CreatePEllipse(3.25, 1.5, 0.375, centre, 0.0, 3.0, support);
   }},
  {"p-hyperbola",
   [](KORGeoFactory* f) {
     const KORMathAxis2D axis(KORMathPoint2D(0.5, 0.25), KORMathVector2D(0.6, 0.8), KORMathVector2D(-0.8, 0.6));
     f->CreatePHyperbola(axis, 2.5, 1.25, -1.0, 1.0, RecordSupport(f));
   }},
  {"Cartesian point", [](KORGeoFactory* f) { f->CreateCartesianPoint(RecordOrigin); }},
  {"constant law", [](KORGeoFactory* f) { f->CreateConstantLaw(-1.0, 2.0, 4.5); }},
  {"spline law",
   [](KORGeoFactory* f) {
     const double t[3] = {0.0, 1.0, 3.5};
     const double y[3] = {0.25, 1.75, 0.5};
     f->CreateSplineLaw(3, t, y);
   }},
  // Pieces 0.5 + t and 1 + t - 0.375 t^2.
  {"composite law",
   [](KORGeoFactory* f) {
     const double rising[2] = {0.5, 1.0};
     const double bending[3] = {1.0, 1.0, -0.375};
     const KORMathPolynomX first(1, rising);
     const KORMathPolynomX second(2, bending);
     const KORMathFunctionX* pieces[2] = {&first, &second};
     const double borders[3] = {0.0, 1.0, 2.0};
     f->CreateCompositeLaw(2, borders, pieces);
   }},
  // Limits -1 to 2.25 of u = 0.5 + t, v = t + 0.375 t^2.
  {"p-curve equation",
   [](KORGeoFactory* f) {
     const double uCoefficients[2] = {0.5, 1.0};
     const double vCoefficients[3] = {0.0, 1.0, 0.375};
     const KORMathPolynomX u(1, uCoefficients);
     const KORMathPolynomX v(2, vCoefficients);
     f->CreatePCurveEquation(&u, &v, -1.0, 2.25, -3.0, 3.0, RecordSupport(f));
   }},
  {"offset surface", [](KORGeoFactory* f) { f->CreateOffsetSurface(0.375, f->CreatePlane(RecordPlane)); }},
  // A shear of 0.625 of x along y.
  {"linear transformation surface",
   [](KORGeoFactory* f) {
     KORMathTransformation shear(KORMath3x3Matrix(1.0, 0.625, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0), KORMathVector());
     f->CreateLinearTransfoSurface(shear, f->CreatePlane(RecordPlane));
   }},
  {"generic ruled surface", [](KORGeoFactory* f) { RecordGenericRuled(f, 1.25); }},
};

const RecordMake& RecordMakerOf(const char* iName)
{
  for (const RecordSample& sample : RecordSamples)
  {
    if (std::string(sample.name) == iName)
      return sample.make;
  }
  throw std::invalid_argument(iName);
}

// The key of the error a reading raised; empty when it read.
std::string RecordReadKey(KORRootContainerTOV* iRoot, const KORTOVBytes& iBytes)
{
  KORTOVStream stream(iBytes.data(), static_cast<unsigned long>(iBytes.size()), 0);
  try
  {
    iRoot->ReadFile(stream, nullptr);
  }
  catch (const KORError& error)
  {
    return error.GetMsgId()[0] ? error.GetMsgId() : "unkeyed";
  }
  return std::string();
}

void RecordPutDouble(KORTOVBytes& ioBytes, std::size_t iAt, double iValue) { std::memcpy(&ioBytes[iAt], &iValue, 8); }

class KORRecordValuesTest : public KORCurveTest
{
protected:
  // The bytes of a root holding what iMake makes, and where the data of its last record begin and end.
  struct Written
  {
    KORTOVBytes bytes;
    std::size_t begin = 0;
    std::size_t end = 0;
  };
  Written Write(const RecordMake& iMake)
  {
    KORRootContainerTOV* root = NewRoot();
    iMake(root->GetFactory());
    Written written;
    written.bytes = KORTOVWriteRoot(root);
    CloseRoot(root);
    const KORTOVStreamLayout layout(written.bytes);
    const unsigned long header = layout.records.back();
    written.begin = header + 21;
    written.end = written.begin + KORTOVReadU32(written.bytes, header + 12);
    return written;
  }

  // Where the double iMarker stands in the data of the record written.
  static std::vector<std::size_t> MarkerOffsets(const Written& iWritten, double iMarker)
  {
    std::vector<std::size_t> found;
    for (std::size_t at = iWritten.begin; at + 8 <= iWritten.end; ++at)
    {
      double value = 0.0;
      std::memcpy(&value, &iWritten.bytes[at], 8);
      if (value == iMarker)
        found.push_back(at);
    }
    return found;
  }

  // Reads bytes into a new root: the error key ("" when read). A refused reading leaves the root empty
  // and ready to read the valid bytes; an accepted one writes what reads back the same.
  std::string ReadChecked(const KORTOVBytes& iBytes, const KORTOVBytes& iValid, const std::string& iCase)
  {
    KORRootContainerTOV* root = NewRoot();
    const std::string key = RecordReadKey(root, iBytes);
    if (key.empty())
    {
      const KORTOVBytes written = KORTOVWriteRoot(root);
      KORRootContainerTOV* again = NewRoot();
      EXPECT_EQ(RecordReadKey(again, written), "") << iCase << ": what was read does not read back";
      EXPECT_TRUE(KORTOVWriteRoot(again) == written) << iCase << ": written again, the bytes differ";
      CloseRoot(again);
    }
    else
    {
      EXPECT_EQ(root->GetImplicitContainer()->GetFirstInternal(), nullptr) << iCase;
      EXPECT_EQ(RecordReadKey(root, iValid), "") << iCase;
    }
    CloseRoot(root);
    return key;
  }
};
} // namespace

TEST_F(KORRecordValuesTest, RecordsWithValuesTheObjectCannotUseAreRefused)
{
  struct Case
  {
    const char* sample;
    double marker;
    std::vector<double> values;
  };
  const Case cases[] = {
    {"line", 0.6, {RecordNaN, RecordInf, -RecordInf, RecordHuge}},
    {"line", 0.125, {RecordNaN, -RecordInf}},
    {"circle", 1.75, {RecordNaN, RecordInf, RecordHuge, RecordTiny}},
    {"circle", 0.6, {RecordNaN, -RecordHuge}},
    {"ellipse", 3.25, {RecordNaN, RecordInf, RecordHuge}},
    {"ellipse", 0.6, {RecordHuge}},
    {"helix", 2.5, {RecordNaN, RecordInf}},
    {"NURBS curve", 0.125, {RecordNaN, RecordInf}},
    {"plane", 0.6, {RecordNaN, RecordInf, RecordHuge}},
    {"cylinder", 1.75, {RecordNaN, RecordInf, RecordHuge}},
    {"cylinder", 0.6, {RecordHuge}},
    {"cylinder", -1.0, {RecordNaN, RecordInf}},
    {"sphere", 2.5, {RecordNaN, RecordInf, RecordHuge, RecordTiny}},
    {"sphere", 1.5, {RecordNaN, RecordHuge}},
    {"cone", 0.6, {RecordNaN, RecordHuge}},
    {"cone", 1.75, {RecordNaN, RecordInf}},
    {"torus", 0.6, {RecordNaN, RecordInf, RecordHuge}},
    {"torus", 1.25, {RecordNaN, RecordHuge}},
    {"surface of revolution", 0.6, {RecordNaN, RecordHuge, -RecordHuge}},
    {"p-circle", 1.75, {RecordNaN, RecordInf, RecordHuge}},
    {"p-ellipse", 3.25, {RecordNaN, RecordInf, RecordHuge}},
    {"p-ellipse", 1.5, {RecordNaN, RecordTiny}},
    {"p-hyperbola", 2.5, {RecordNaN, RecordInf, RecordHuge, RecordTiny}},
    {"p-hyperbola", 1.25, {RecordNaN, RecordHuge, RecordTiny}},
    {"Cartesian point", 0.125, {RecordNaN, RecordInf, -RecordInf}},
    {"constant law", 4.5, {RecordNaN, RecordInf, -RecordInf}},
  };
  for (const Case& c : cases)
  {
    const Written written = Write(RecordMakerOf(c.sample));
    const std::vector<std::size_t> found = MarkerOffsets(written, c.marker);
    ASSERT_FALSE(found.empty()) << c.sample << " holds no " << c.marker;
    for (double bad : c.values)
    {
      KORTOVBytes bytes = written.bytes;
      RecordPutDouble(bytes, found.front(), bad);
      std::ostringstream name;
      name << c.sample << ": " << c.marker << " := " << bad;
      EXPECT_EQ(ReadChecked(bytes, written.bytes, name.str()), "GeoObIntInvalidParameterValue") << name.str();
    }
  }
}

// Values that are finite but make the object's evaluation non-finite somewhere in its limits: a weight
// that is not positive or far from the others, knots that do not increase, an end far outside its arc,
// a value beyond the model, a scale next to 0, an arc on a null radius, rulings of no length. A value
// of a function record that is not finite is refused too.
TEST_F(KORRecordValuesTest, RecordsThatEvaluateToValuesNotFiniteAreRefused)
{
  struct Case
  {
    const char* sample;
    const char* field;
    double marker;
    double bad;
    // The marker's last place in the record rather than its first.
    bool last = false;
    // A damaged function record raises the corrupted-container error, which has no key.
    const char* key = "GeoObIntInvalidParameterValue";
  };
  const Case cases[] = {
    {"rational NURBS curve", "weight", 0.75, 0.0},
    {"rational NURBS curve", "weight", 0.75, -0.75},
    {"rational NURBS curve", "inner knot", 1.5, 3.5},
    {"rational NURBS curve", "last knot", 3.25, 1.5},
    {"rational NURBS curve", "end of the limits", 1.75, 1e300},
    {"rational NURBS curve", "end of the limits", 1.75, -2.0},
    {"rational NURBS surface", "weight", 0.75, 0.0},
    {"rational NURBS surface", "weight", 0.75, -1.0},
    {"NURBS curve", "last knot", 1.0, 0.0},
    {"rational NURBS curve", "weight", 0.75, 1e9},
    {"rational NURBS surface", "weight", 0.75, 1e-9},
    {"NURBS curve", "pole", 0.125, RecordFar},
    {"rational NURBS curve", "last knot", 3.25, RecordFar},
    {"spline law", "value", 1.75, -RecordFar},
    {"spline law", "last parameter", 3.5, RecordFar},
    {"composite law", "coefficient", -0.375, RecordInf, false, "unkeyed"},
    {"p-curve equation", "coefficient", 0.375, RecordFar, false, "unkeyed"},
    {"p-curve equation", "end of the limits", 2.25, RecordFar},
    {"offset surface", "offset", 0.375, RecordFar},
    {"linear transformation surface", "coefficient", 0.625, RecordFar},
    {"p-hyperbola", "axis", 2.5, 1e-60},
    {"torus", "v scale", 1.25, 1e-60, true},
    {"cylinder", "radius", 1.75, 0.0},
    {"generic ruled surface", "end of the rulings", 1.25, 0.0, true},
  };
  for (const Case& c : cases)
  {
    const Written written = Write(RecordMakerOf(c.sample));
    const std::vector<std::size_t> found = MarkerOffsets(written, c.marker);
    ASSERT_FALSE(found.empty()) << c.sample << " holds no " << c.marker;
    KORTOVBytes bytes = written.bytes;
    RecordPutDouble(bytes, c.last ? found.back() : found.front(), c.bad);
    const std::string name = std::string(c.sample) + ", " + c.field + " := " + std::to_string(c.bad);
    EXPECT_EQ(ReadChecked(bytes, written.bytes, name), c.key) << name;
  }
}

// Links that close a cycle, which evaluation would follow without end, are refused: an offset surface
// representing or offsetting itself, or a surface made from it.
TEST_F(KORRecordValuesTest, RecordsLinkedInACycleAreRefused)
{
  KORRootContainerTOV* root = NewRoot();
  KORGeoFactory* factory = root->GetFactory();
  KOROffsetSurface* offset = factory->CreateOffsetSurface(0.375, factory->CreatePlane(RecordPlane));
  KORMathTransformation shear(KORMath3x3Matrix(1.0, 0.625, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0), KORMathVector());
  KORLinearTransfoSurface* image = factory->CreateLinearTransfoSurface(shear, offset);
  const uint32_t offsetTag = static_cast<uint32_t>(offset->GetPersistentTag());
  const uint32_t imageTag = static_cast<uint32_t>(image->GetPersistentTag());
  const KORTOVBytes bytes = KORTOVWriteRoot(root);
  CloseRoot(root);
  unsigned long offsetData = 0;
  for (unsigned long record : KORTOVStreamLayout(bytes).records)
    if (KORTOVReadU32(bytes, record) == offsetTag)
      offsetData = record + 21;
  ASSERT_NE(offsetData, 0u);
  // The record's links follow their count: the represented surface, then the reference.
  for (unsigned long link : {4ul, 8ul})
    for (uint32_t target : {offsetTag, imageTag})
    {
      KORTOVBytes patched = bytes;
      KORTOVPatchU32(patched, offsetData + link, target);
      const std::string name = "link at " + std::to_string(link) + " := " + std::to_string(target);
      EXPECT_EQ(ReadChecked(patched, bytes, name), "GeoObIntInvalidParameterValue") << name;
    }
}

// Whatever a reader accepts of a damaged record, it writes again as a record it reads back.
TEST_F(KORRecordValuesTest, WhatAReaderAcceptsReadsBackAfterWriting)
{
  for (const RecordSample& sample : RecordSamples)
  {
    const Written written = Write(sample.make);
    for (std::size_t at = written.begin; at + 8 <= written.end; ++at)
    {
      for (double bad : {RecordNaN, RecordHuge, RecordTiny})
      {
        KORTOVBytes bytes = written.bytes;
        RecordPutDouble(bytes, at, bad);
        std::ostringstream name;
        name << sample.name << ": " << bad << " at " << at - written.begin;
        ReadChecked(bytes, written.bytes, name.str());
      }
    }
  }
}

// Whatever the factory makes and saves, however extreme its data, reads back.
TEST_F(KORRecordValuesTest, WhatTheFactoryMakesReadsBack)
{
  const RecordMake makes[] = {
    [](KORGeoFactory* f) { f->CreateCircle(RecordHuge, RecordPlane); },
    [](KORGeoFactory* f) { f->CreateCircle(1e-300, RecordPlane); },
    [](KORGeoFactory* f) { f->CreateLine(RecordOrigin, KORMathDirection(RecordHuge, 1.0, 0.0)); },
    [](KORGeoFactory* f) { f->CreateLine(KORMathPoint(RecordHuge, 0, 0), KORMathDirection(1.0, 1.0, 0.0)); },
    [](KORGeoFactory* f) { f->CreateSphere(RecordFrame, RecordHuge); },
    [](KORGeoFactory* f) { f->CreateSphere(RecordFrame, 1e-300); },
    [](KORGeoFactory* f) { f->CreateTorus(RecordFrame, RecordHuge, 0.0, 3.0, 1.0, 0.0, 3.0); },
    [](KORGeoFactory* f) {
      f->CreateTorus(KORMathAxis(RecordOrigin, KORMathVector(RecordHuge, 0, 0), KORMathVector(0, RecordHuge, 0),
                                 KORMathVector(0, 0, RecordHuge)),
                     4.0, 0.0, 3.0, 1.0, 0.0, 3.0);
    },
    [](KORGeoFactory* f) { f->CreateCylinder(RecordFrame, 1e200, -1.0, 2.0, 0.0, 3.0); },
    [](KORGeoFactory* f) {
      f->CreatePlane(KORMathPlane(RecordOrigin, KORMathVector(RecordHuge, 0, 0), KORMathVector(0, 1, 0)));
    },
    [](KORGeoFactory* f) { f->CreateCartesianPoint(RecordHuge, RecordHuge, RecordHuge); },
    [](KORGeoFactory* f) { f->CreateCartesianPoint(1e200, 0.0, 0.0); },
    [](KORGeoFactory* f) { f->CreateSphere(RecordFlat, 2.5); },
    [](KORGeoFactory* f) { f->CreateCylinder(RecordFlat, 1.75, -1.0, 2.0, 0.0, 3.0); },
    [](KORGeoFactory* f) { f->CreateCone(RecordFlat, 1.75, 0.5, 0.0, 3.0, 0.0, 2.0); },
    [](KORGeoFactory* f) { f->CreateTorus(RecordFlat, 4.0, 0.0, 3.0, 1.25, 0.0, 3.0); },
    [](KORGeoFactory* f) {
      f->CreateRevolutionSurface(f->CreateLine(RecordOrigin, KORMathPoint(3, 0, 1)), RecordFlat, 0.0, 3.0);
    },
    [](KORGeoFactory* f) {
      unsigned char reversed = 0;
      f->CreateTabulatedCylinder(f->CreateLine(RecordOrigin, KORMathPoint(3, 0, 1)),
                                 KORMathDirection(RecordHuge, RecordHuge, 0), 0.0, 1.0, reversed);
    },
    [](KORGeoFactory* f) {
      KORPlane* support = RecordSupport(f);
      KORSurParam centre;
      support->CreateParam(0.5, 0.25, centre);
      f->CreatePEllipse(RecordHuge, 1.5, 0.375, centre, 0.0, 3.0, support);
    },
    [](KORGeoFactory* f) {
      KORPlane* support = RecordSupport(f);
      KORSurParam centre;
      support->CreateParam(0.5, 0.25, centre);
      f->CreatePCircle(RecordHuge, centre, 0.0, 3.0, support);
    },
    [](KORGeoFactory* f) {
      const KORMathAxis2D axis(KORMathPoint2D(0.5, 0.25), KORMathVector2D(0.6, 0.8), KORMathVector2D(-0.8, 0.6));
      f->CreatePHyperbola(axis, RecordHuge, RecordHuge, -1.0, 1.0, RecordSupport(f));
    },
    [](KORGeoFactory* f) {
      const KORMathAxis2D axis(KORMathPoint2D(0.5, 0.25), KORMathVector2D(0.6, 0.8), KORMathVector2D(-0.8, 0.6));
      f->CreatePParabola(axis, RecordHuge, -1.0, 1.0, RecordSupport(f));
    },
    [](KORGeoFactory* f) { f->CreateConstantLaw(0.0, 1.0, RecordHuge); },
    [](KORGeoFactory* f) { f->CreateLinearLaw(0.0, -1e308, 1e-300, 1e308); },
    // Profiles that coincide: rulings of no length.
    [](KORGeoFactory* f) { RecordGenericRuled(f, 0.0); },
    [](KORGeoFactory* f) {
      KORMathTransformation stretch(KORMath3x3Matrix(RecordFar, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0),
                                    KORMathVector());
      f->CreateLinearTransfoSurface(stretch, f->CreatePlane(RecordPlane));
    },
    [](KORGeoFactory* f) {
      KORPlane* plane = f->CreatePlane(RecordPlane);
      KORSurLimits far;
      far.SetExtremities(-RecordFar, 0.0, 1.0, 1.0, plane->GetParamReference());
      plane->SetLimits(far);
      KORMathTransformation identity;
      f->CreateLinearTransfoSurface(identity, plane);
    },
  };
  for (std::size_t i = 0; i < std::size(makes); ++i)
  {
    KORRootContainerTOV* root = NewRoot();
    bool made = true;
    try
    {
      makes[i](root->GetFactory());
    }
    catch (const KORError&)
    {
      made = false;
    }
    if (made)
    {
      const KORTOVBytes bytes = KORTOVWriteRoot(root);
      EXPECT_EQ(ReadChecked(bytes, bytes, "creation " + std::to_string(i)), "") << "creation " << i;
    }
    CloseRoot(root);
  }
}
