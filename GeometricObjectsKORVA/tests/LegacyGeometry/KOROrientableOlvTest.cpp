#include "KORCartesianPoint.h"
#include "KORCircle.h"
#include "KORCloudOfPoints.h"
#include "KORLegacyCurveTestSupport.h"
#include "KOROlvModelBuilder.h"
#include "KOROrientable.h"
#include "KOROrientableOlv.h"
#include "KORPlane.h"

using namespace KORLegacyCurveTest;

namespace
{
// The orientable pair made as the legacy factory makes it, served as KOROrientable.
struct OrientableOn
{
  OrientableOn(KORGeometry* iSupport, long iOrientation)
  {
    auto* implementation = new KOROrientableOlv(iSupport, iOrientation);
    void* found = nullptr;
    EXPECT_EQ(implementation->QueryInterface(IID_KOROrientable, &found), S_OK);
    implementation->Release();
    it = static_cast<KOROrientable*>(found);
  }
  ~OrientableOn()
  {
    if (it)
      it->Release();
  }
  OrientableOn(const OrientableOn&) = delete;
  OrientableOn& operator=(const OrientableOn&) = delete;
  KOROrientable* it = nullptr;
};
} // namespace

// A point, a curve and a surface carry an orientation from -1 to 1; another one is refused with 4501,
// a support that is none of the three (or none at all) with 4812; a later SetOrientation is stored as
// given.
TEST(KOROrientableOlv, SupportsAndOrientationsChecked)
{
  Xyz d1, d2;
  TiltedFrame(d1, d2);
  KOROlvModelBuilder builder;
  Served<KORCartesianPoint> point(builder.Point({4, -2, 9}), "KORCartesianPoint");
  Served<KORCircle> circle(builder.Conic(20, {3, 1, -5}, d1, d2, 0.0, 2.0, 0.0, 0.0, 0.0, 0.0, 3.0), "KORCircle");
  Served<KORPlane> plane(builder.Plane({1, 2, 3}, d1, d2), "KORPlane");
  Served<KORCloudOfPoints> cloud(builder.Add(11, 1, {1, 0, 1, 2, 3}), "KORCloudOfPoints");
  ASSERT_TRUE(point.it && circle.it && plane.it && cloud.it);
  for (KORGeometry* support : {static_cast<KORGeometry*>(point.it), static_cast<KORGeometry*>(circle.it),
                               static_cast<KORGeometry*>(plane.it)})
  {
    for (const long orientation : {-1L, 0L, 1L})
    {
      OrientableOn made(support, orientation);
      ASSERT_NE(made.it, nullptr);
      EXPECT_EQ(made.it->GetSupport(), support);
      EXPECT_EQ(made.it->GetOrientation(), orientation);
    }
    for (const long orientation : {2L, -2L, 1000000L})
      EXPECT_EQ(LegacyCodeOf([&] { delete new KOROrientableOlv(support, orientation); }), 4501) << orientation;
  }
  EXPECT_EQ(LegacyCodeOf([&] { delete new KOROrientableOlv(cloud.it, 1); }), 4812);
  EXPECT_EQ(LegacyCodeOf([&] { delete new KOROrientableOlv(nullptr, 1); }), 4812);
  OrientableOn made(point.it, 1);
  made.it->SetOrientation(5);
  EXPECT_EQ(made.it->GetOrientation(), 5);
}
