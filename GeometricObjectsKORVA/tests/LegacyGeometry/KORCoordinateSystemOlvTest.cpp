#include "KORCoordinateSystemOlv.h"
#include "KORImplementationKORVA.h"
#include "KORLegacyCurveTestSupport.h"
#include "KORMathAxis.h"
#include "KORMathPlane.h"
#include "KOROlvCodes.h"
#include "KOROlvModelBuilder.h"
#include "KORPlane.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace KORLegacyCurveTest;

namespace
{
// The extension made on an axis-system element, released at the end of the scope.
struct AxisSystemOn
{
  explicit AxisSystemOn(int iElement)
    : it(new KORCoordinateSystemOlv(KOROlvModel::Instance().GetBoundObject(iElement)))
  {
  }
  ~AxisSystemOn() { it->Release(); }
  AxisSystemOn(const AxisSystemOn&) = delete;
  AxisSystemOn& operator=(const AxisSystemOn&) = delete;
  KORCoordinateSystemOlv* it;
};

// A tilted frame off the origin, its directions stored at lengths 2, 3 and 0.5.
struct TiltedAxisSystem
{
  TiltedAxisSystem()
  {
    TiltedFrame(x, y);
    const KORMathVector z0 = Vec(x) ^ Vec(y);
    z = {z0.GetX(), z0.GetY(), z0.GetZ()};
  }
  std::vector<double> Matrix() const
  {
    return {2 * x[0], 2 * x[1], 2 * x[2], 3 * y[0], 3 * y[1], 3 * y[2],
            0.5 * z[0], 0.5 * z[1], 0.5 * z[2], origin[0], origin[1], origin[2]};
  }
  Xyz x, y, z;
  Xyz origin{12.0, -7.0, 30.0};
};

void ExpectAxisPlane(const KORPlane* iPlane, const KORMathPoint& iOrigin, const Xyz& iFirst, const Xyz& iSecond,
                 const Xyz& iNormal)
{
  const KORMathPlane plane = iPlane->GetAxis();
  EXPECT_LT(Distance(plane.GetOrigin(), iOrigin), 1e-12);
  EXPECT_LT(Distance(KORMathVector(plane.GetFirstDirection()), Vec(iFirst)), 1e-14);
  EXPECT_LT(Distance(KORMathVector(plane.GetSecondDirection()), Vec(iSecond)), 1e-14);
  EXPECT_LT(Distance(KORMathVector(plane.GetNormal()), Vec(iNormal)), 1e-14);
}
} // namespace

// The three planes through the origin normal to Z, X and Y, and the math axis, read from a tilted frame
// whose directions are not unit.
TEST(KORCoordinateSystemOlv, PlanesAndAxisOfATiltedFrame)
{
  KOROlvModelBuilder builder;
  const TiltedAxisSystem frame;
  AxisSystemOn system(builder.Add(8, 1, frame.Matrix()));
  std::vector<int> planes;
  for (int i = 0; i < 3; ++i)
    planes.push_back(builder.Plane({1, 2, 3}, {1, 0, 0}, {0, 1, 0}));
  Served<KORPlane> xy(planes[0], "KORPlane"), yz(planes[1], "KORPlane"), zx(planes[2], "KORPlane");
  ASSERT_TRUE(xy.it && yz.it && zx.it);
  KORPlane* a = xy.it;
  KORPlane* b = yz.it;
  KORPlane* c = zx.it;
  EXPECT_EQ(system.it->GetPlanes(a, b, c), 0);
  EXPECT_EQ(a, xy.it);
  const KORMathPoint origin = Pt(frame.origin);
  ExpectAxisPlane(xy.it, origin, frame.x, frame.y, frame.z);
  ExpectAxisPlane(yz.it, origin, frame.y, frame.z, frame.x);
  ExpectAxisPlane(zx.it, origin, frame.z, frame.x, frame.y);

  KORMathAxis axis;
  EXPECT_EQ(system.it->GetMathAxis(axis), 0);
  EXPECT_LT(Distance(axis.GetOrigin(), origin), 1e-15);
  EXPECT_LT(Distance(KORMathVector(axis.GetFirstDirection()), Vec(frame.x)), 1e-15);
  EXPECT_LT(Distance(KORMathVector(axis.GetSecondDirection()), Vec(frame.y)), 1e-15);
  EXPECT_LT(Distance(KORMathVector(axis.GetThirdDirection()), Vec(frame.z)), 1e-15);
  for (const Xyz& p : {Xyz{1.5, -2.0, 0.25}, Xyz{-3.0, 0.5, 4.0}})
  {
    const KORMathPoint truth = origin + p[0] * Vec(frame.x) + p[1] * Vec(frame.y) + p[2] * Vec(frame.z);
    EXPECT_LT(Distance(axis.EvalPoint(p[0], p[1], p[2]), truth), 1e-12);
  }

  // A null plane is skipped; the element forms give nothing and leave their arguments.
  KORPlane* none = nullptr;
  EXPECT_EQ(system.it->GetPlanes(none, b, none), 0);
  EXPECT_EQ(none, nullptr);
  KORPoint* point = reinterpret_cast<KORPoint*>(&axis);
  KORLine* lines[3] = {nullptr, nullptr, reinterpret_cast<KORLine*>(&axis)};
  EXPECT_EQ(system.it->GetOriginPoint(point), 0);
  EXPECT_EQ(system.it->GetAxes(lines[0], lines[1], lines[2]), 0);
  EXPECT_EQ(point, reinterpret_cast<KORPoint*>(&axis));
  EXPECT_EQ(lines[2], reinterpret_cast<KORLine*>(&axis));
}

// A matrix that is no frame, NaN or a short block is refused by the model, an element that holds no
// axis matrix as a block that cannot be located; nothing changes.
TEST(KORCoordinateSystemOlv, RefusedMatrices)
{
  KOROlvModelBuilder builder;
  const TiltedAxisSystem frame;
  std::vector<double> parallel = frame.Matrix();
  for (int k = 0; k < 3; ++k)
    parallel[3 + k] = -4.0 * parallel[k];
  std::vector<double> flat = frame.Matrix();
  std::fill(flat.begin() + 6, flat.begin() + 9, 0.0);
  std::vector<double> nan = frame.Matrix();
  nan[10] = std::nan("");
  std::vector<double> shortBlock = frame.Matrix();
  shortBlock.resize(11);
  const struct
  {
    int element;
    int code;
  } cases[] = {{builder.Add(8, 1, parallel), KOROlvCode::BadShape},
               {builder.Add(8, 1, flat), KOROlvCode::BadShape},
               {builder.Add(8, 1, nan), KOROlvCode::NotFinite},
               {builder.Add(8, 1, shortBlock), KOROlvCode::BadBlock},
               {builder.Point({1, 2, 3}), 27}};
  const int planeElement = builder.Plane({1, 2, 3}, {1, 0, 0}, {0, 1, 0});
  Served<KORPlane> plane(planeElement, "KORPlane");
  ASSERT_NE(plane.it, nullptr);
  const std::vector<double> before = builder.Element(planeElement).blocks.at(2);
  for (const auto& item : cases)
  {
    AxisSystemOn system(item.element);
    KORPlane* a = plane.it;
    KORPlane* b = plane.it;
    KORPlane* c = plane.it;
    EXPECT_EQ(LegacyCodeOf([&] { system.it->GetPlanes(a, b, c); }), item.code) << item.element;
    KORMathAxis axis;
    EXPECT_EQ(LegacyCodeOf([&] { system.it->GetMathAxis(axis); }), item.code) << item.element;
    EXPECT_EQ(builder.Element(planeElement).blocks.at(2), before) << item.element;
  }
}
