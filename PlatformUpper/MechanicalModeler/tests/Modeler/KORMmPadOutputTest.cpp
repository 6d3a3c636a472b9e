#include "KORI2DWFFactory.h"
#include "KORIPrism.h"
#include "KORIPrtFactory.h"
#include "KORISketch.h"
#include "KORISketchFactory.h"
#include "KORIShapeInOutAccess.h"
#include "KORMassProperties3D.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORMmPartContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace
{
// A sketch plane tilted off every world axis, far from the origin.
const double KORPadOrigin[3] = {12.5, -7, 30};
const double KORPadFirst[3] = {1. / 3, 2. / 3, 2. / 3};
const double KORPadSecond[3] = {2. / 3, 1. / 3, -2. / 3};
const KORMathVector KORPadNormal(-2. / 3, 2. / 3, -1. / 3);

KORMathPoint KORPadAt(double iU, double iV)
{
  return KORMathPoint(KORPadOrigin[0], KORPadOrigin[1], KORPadOrigin[2]) +
         iU * KORMathVector(KORPadFirst[0], KORPadFirst[1], KORPadFirst[2]) +
         iV * KORMathVector(KORPadSecond[0], KORPadSecond[1], KORPadSecond[2]);
}

struct KORPadPart
{
  KORMmPartContainer* container = new KORMmPartContainer;
  KORIPrtFactory_var shapes{static_cast<KORBaseUnknown*>(container)};
  KORISpecObject_var sketch;
  KORI2DWFFactory_var wires;

  KORPadPart()
  {
    KORISketchFactory_var sketches(static_cast<KORBaseUnknown*>(container));
    KORISpecObject* made = sketches->CreateSketch(KORPadOrigin, KORPadFirst, KORPadSecond);
    sketch = made;
    made->Release();
    wires = sketch;
    KORISketch_var(sketch)->OpenEdition();
  }
  ~KORPadPart()
  {
    wires = nullptr;
    sketch = nullptr;
    shapes = nullptr;
    container->Release();
  }
  void Line(double iU0, double iV0, double iU1, double iV1) { wires->CreateLine(iU0, iV0, iU1, iV1)->Release(); }
  // The rectangle of sides iA, iB centred on (iU, iV), turned by iAngle in the sketch: corners 0, 1, 3, 2
  // joined by lines 0-1, 1-3, 3-2, 2-0.
  void Rectangle(double iU, double iV, double iA, double iB, double iAngle)
  {
    const double c = std::cos(iAngle), s = std::sin(iAngle);
    double corners[4][2];
    for (int i = 0; i < 4; ++i)
    {
      const double a = (i & 1 ? 0.5 : -0.5) * iA, b = (i & 2 ? 0.5 : -0.5) * iB;
      corners[i][0] = iU + a * c - b * s;
      corners[i][1] = iV + a * s + b * c;
    }
    const int joins[4][2] = {{0, 1}, {1, 3}, {3, 2}, {2, 0}};
    for (const auto& join : joins)
      Line(corners[join[0]][0], corners[join[0]][1], corners[join[1]][0], corners[join[1]][1]);
  }
  KORISpecObject_var Held(KORISpecObject* iMade)
  {
    KORISpecObject_var held(iMade);
    if (iMade)
      iMade->Release();
    return held;
  }
};

// The body a feature outputs (null when none).
KORBaseUnknown* KORPadBody(const KORISpecObject_var& iFeature)
{
  KORIShapeInOutAccess_var access(iFeature);
  if (!access.GetPointer())
  {
    ADD_FAILURE() << "no shape output";
    return nullptr;
  }
  KORBaseUnknown* body = nullptr;
  EXPECT_EQ(0, access->GetOutputBody(body));
  return body;
}

void KORPadExpectSolid(KORBaseUnknown* iBody, double iVolume, double iArea, const KORMathPoint& iCentre)
{
  ASSERT_NE(nullptr, iBody);
  std::unique_ptr<KORMassProperties3D> mass(KORDynCreateMassProperties3D(iBody));
  const double tolerance = 1e-9 * iVolume;
  EXPECT_NEAR(iVolume, mass->GetVolume(), tolerance);
  EXPECT_NEAR(iArea, mass->GetWetArea(), 1e-9 * iArea);
  KORMathPoint centre;
  mass->GetCenterOfGravity(centre);
  EXPECT_NEAR(0, (centre - iCentre).Norm(), 1e-9);
}
} // namespace

// Lengths on either side of the sketch, the direction along or against the normal, not of unit length.
TEST(KORMmPadOutputTest, RectanglePadOutputsItsPlacedBox)
{
  struct Case
  {
    double first, second, along, angle;
  };
  const Case cases[] = {{3, 0, 1, 0.4}, {3, 1.25, -2.5, 0.4}, {0.5, 2, 0.1, -1.1}, {-1, 4, 1, 2.0}};
  const double a = 4, b = 2.5, u = 1.5, v = -2;
  for (const Case& test : cases)
  {
    KORPadPart part;
    part.Rectangle(u, v, a, b, test.angle);
    const double direction[3] = {test.along * KORPadNormal.GetX(), test.along * KORPadNormal.GetY(),
                                 test.along * KORPadNormal.GetZ()};
    KORISpecObject_var pad = part.Held(part.shapes->CreatePad(part.sketch, test.first, test.second, direction));
    const double height = test.first + test.second;
    const KORMathVector unit = (test.along > 0 ? 1. : -1.) * KORPadNormal;
    SCOPED_TRACE(test.angle);
    KORPadExpectSolid(KORPadBody(pad), a * b * height, 2 * (a * b + (a + b) * height),
                      KORPadAt(u, v) + (0.5 * (test.first - test.second)) * unit);
  }
}

// Lines drawn in any order and sense still close the rectangle.
TEST(KORMmPadOutputTest, RectangleOfShuffledLinesOutputsItsBox)
{
  KORPadPart part;
  part.Line(2, 0, 2, 3);
  part.Line(2, 0, 0, 0);
  part.Line(0, 3, 0, 0);
  part.Line(0, 3, 2, 3);
  KORISpecObject_var pad = part.Held(part.shapes->CreatePad(part.sketch, 1.5, 0, nullptr));
  KORPadExpectSolid(KORPadBody(pad), 9, 2 * (6 + 5 * 1.5), KORPadAt(1, 1.5) + 0.75 * KORPadNormal);
}

TEST(KORMmPadOutputTest, CirclePadOutputsItsPlacedCylinder)
{
  KORPadPart part;
  const double r = 1.75, first = 5, second = 0.5;
  part.wires->CreateCircle(-2, 3, r)->Release();
  KORISpecObject_var pad = part.Held(part.shapes->CreatePad(part.sketch, first, second, nullptr));
  const double h = first + second, pi = std::numbers::pi;
  KORPadExpectSolid(KORPadBody(pad), pi * r * r * h, 2 * pi * r * (r + h),
                    KORPadAt(-2, 3) + (0.5 * (first - second)) * KORPadNormal);
}

// Other shape features, and pads whose profile or direction gives no box or cylinder, output no body;
// a pad changed after it output one outputs none either, never the former body.
TEST(KORMmPadOutputTest, OtherShapesOutputNoBody)
{
  KORPadPart part;
  part.Rectangle(0, 0, 2, 1, 0.3);
  KORISpecObject_var pad = part.Held(part.shapes->CreatePad(part.sketch, 2, 0, nullptr));
  KORISpecObject_var pocket = part.Held(part.shapes->CreatePocket(part.sketch, 2, 0, nullptr));
  KORISpecObject_var shaft = part.Held(part.shapes->CreateShaft(part.sketch));
  KORISpecObject_var onSketch = part.Held(part.shapes->CreatePadOnSketch(part.sketch));
  KORISpecObject_var flat = part.Held(part.shapes->CreatePad(part.sketch, 1, -1, nullptr));
  EXPECT_NE(nullptr, KORPadBody(pad));
  EXPECT_EQ(nullptr, KORPadBody(pocket));
  EXPECT_EQ(nullptr, KORPadBody(shaft));
  EXPECT_EQ(nullptr, KORPadBody(onSketch));
  EXPECT_EQ(nullptr, KORPadBody(flat));

  // An oblique direction, then a limit that is no length.
  KORIPrism_var prism(pad);
  const double oblique[3] = {KORPadNormal.GetX() + 0.3, KORPadNormal.GetY(), KORPadNormal.GetZ()};
  ASSERT_EQ(1, prism->SetDirection(oblique));
  EXPECT_EQ(nullptr, KORPadBody(pad));
  const double normal[3] = {KORPadNormal.GetX(), KORPadNormal.GetY(), KORPadNormal.GetZ()};
  ASSERT_EQ(1, prism->SetDirection(normal));
  EXPECT_NE(nullptr, KORPadBody(pad));
  ASSERT_EQ(1, prism->SetEndLimitType(1));
  EXPECT_EQ(nullptr, KORPadBody(pad));
  ASSERT_EQ(1, prism->SetEndLimitType(0));

  // A fifth element in the sketch.
  part.wires->CreateCircle(5, 5, 1)->Release();
  EXPECT_EQ(nullptr, KORPadBody(pad));
}

// Profiles that are no rectangle: an open chain, a parallelogram, two circles.
TEST(KORMmPadOutputTest, PadsOfOtherProfilesOutputNoBody)
{
  const std::vector<std::vector<double>> profiles[] = {
    {{0, 0, 2, 0}, {2, 0, 2, 1}, {2, 1, 0, 1}, {0, 1, 0, 0.1}},
    {{0, 0, 2, 0}, {2, 0, 2.5, 1}, {2.5, 1, 0.5, 1}, {0.5, 1, 0, 0}},
    {{0, 0, 1}, {3, 0, 1}},
  };
  for (const auto& profile : profiles)
  {
    KORPadPart part;
    for (const auto& element : profile)
    {
      if (element.size() == 3)
        part.wires->CreateCircle(element[0], element[1], element[2])->Release();
      else
        part.Line(element[0], element[1], element[2], element[3]);
    }
    KORISpecObject_var pad = part.Held(part.shapes->CreatePad(part.sketch, 2, 0, nullptr));
    EXPECT_EQ(nullptr, KORPadBody(pad));
  }
}
