#include "KOR3DBoundingSphere.h"
#include "KORBRepBody.h"
#include "KORBRepMakers.h"
#include "KORExtI3DGeoVisuSurface.h"
#include "KORMathBox.h"
#include "KORTrace.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace
{
// The framework's trace switched on for one test, and back off.
struct BodyBoundsTraceOn
{
  BodyBoundsTraceOn() { KORExtIGeoVisu::Trace().SetActive(1); }
  ~BodyBoundsTraceOn() { KORExtIGeoVisu::Trace().SetActive(0); }
};
} // namespace

// A body with an infinite cell is bounded by an infinite sphere, whatever its box, and the trace names
// its tag and the box's radius; a finite body keeps the sphere of its box and traces nothing.
TEST(KORExtIGeoVisuBodyBoundsTest, ABodyWithAnInfiniteCellHasAnInfiniteSphere)
{
  KORBRepFactory factory;
  KORExtensionAdapter* probe = KORExtI3DGeoVisuSurface::CreateOn(nullptr);
  const auto* member = static_cast<const KORExtIGeoVisu*>(probe);
  KORBRepBody* plane = KORBRepMakers::MakePlane(factory, KORMathPoint(1., 1., 1.), KORMathVector(1., 0., 0.),
                                                KORMathVector(0., 1., 0.));
  KORBRepBody* box = KORBRepMakers::MakeBox(factory, KORMathPoint(1., 2., 3.), 2., 3., 6.);
  const struct
  {
    KORBRepBody* body;
    bool infinite;
  } cases[] = {{plane, true}, {box, false}};
  for (const auto& test : cases)
  {
    SCOPED_TRACE(test.infinite ? "plane" : "box");
    KORMathBox bounds;
    test.body->GetBoundingBox(bounds);
    const float radius = static_cast<float>(0.5 * (bounds.GetHigh() - bounds.GetLow()).Norm());
    KOR3DBoundingSphere sphere;
    float sag = 0.f;
    std::string traced;
    {
      const BodyBoundsTraceOn trace;
      testing::internal::CaptureStdout();
      member->ComputeBoundingAndSag(test.body, sphere, &sag, nullptr);
      traced = testing::internal::GetCapturedStdout();
    }
    EXPECT_EQ(sphere.IsInfinite(), test.infinite);
    EXPECT_FLOAT_EQ(sphere.GetRadius(), radius);
    EXPECT_FLOAT_EQ(sag, float(0.2 * radius * 0.01));
    char line[128] = "";
    if (test.infinite)
      std::snprintf(line, sizeof line, "geometry %d is infinite with radius %.3f\n",
                    static_cast<int>(test.body->GetPersistentTag()), double(radius));
    EXPECT_EQ(traced, line);
  }
  // With the trace off the sphere is still infinite, and nothing is printed.
  KOR3DBoundingSphere sphere;
  testing::internal::CaptureStdout();
  member->ComputeBoundingAndSag(plane, sphere, nullptr, nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_TRUE(sphere.IsInfinite());
  box->Release();
  plane->Release();
  probe->Release();
}
