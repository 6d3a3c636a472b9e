#include "Support/KORCurveTestSupport.h"

#include "KORCircle.h"
#include "KORCrvLimits.h"
#include "KOREllipse.h"
#include "KORGeoFactory.h"
#include "KORHelix.h"
#include "KORLine.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORTOVEntryPoints.h"
#include "KORTOVObject.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{
// Closes the container at the end of the scope.
struct ClosedAtEnd
{
  ~ClosedAtEnd() { KORCloseTOVContainer(factory); }
  KORGeoFactory* factory;
};

std::string Saved(const KORGeoFactory* iFactory)
{
  std::stringstream file;
  KORSaveTOVContainer(iFactory, file);
  return file.str();
}
} // namespace

// Lines, circles, ellipses and helices made in a container of the entry points come back from the
// stream the entry points write: same classes, limits and evaluations, and written again byte for byte.
TEST(KORContainerEntryPointsCurves, CurvesRoundTripThroughTheEntryPoints)
{
  const ClosedAtEnd saved{KORCreateTOVContainer(0.002)};
  ASSERT_NE(saved.factory, nullptr) << "the topology library is loaded by name";
  KORGeoFactory* factory = saved.factory;
  const KORMathPlane plane(KORMathPoint(1.0, 2.0, 3.0), KORMathVector(1.0, 2.0, 0.0), KORMathVector(0.0, 1.0, 1.0));
  const std::vector<KORCurve*> curves = {
    factory->CreateLine(KORMathPoint(0.5, 0.25, 0.125), KORMathPoint(3.0, -1.0, 2.0)),
    factory->CreateCircle(1.75, plane, 0.5, 2.5),
    factory->CreateEllipse(3.25, 1.5, plane, -0.5, 4.0),
    factory->CreateHelix(KORMathLine(KORMathPoint(1, 1, 0), KORMathVector(0, 1, 2)), KORMathPoint(4, 0, 0), 0.0, 9.0,
                         2.5, -1, 0.375)};

  const std::string bytes = Saved(factory);
  std::stringstream file(bytes);
  const ClosedAtEnd loaded{KORLoadTOVContainer(file)};
  ASSERT_NE(loaded.factory, nullptr);
  EXPECT_EQ(loaded.factory->GetResolution(KORResolutionC0), factory->GetResolution(KORResolutionC0));

  for (KORCurve* original : curves)
  {
    ASSERT_NE(original, nullptr);
    auto* read = dynamic_cast<KORCurve*>(loaded.factory->FindObjectFromTag(original->GetPersistentTag()));
    ASSERT_NE(read, nullptr) << original->IsA();
    EXPECT_STREQ(KORTOVObject::GetImpl(read)->IsA(), KORTOVObject::GetImpl(original)->IsA());
    EXPECT_TRUE(KORTOVObject::GetImpl(read)->IsPermanentFrozen()) << "what is read is frozen";
    KORCrvLimits limits;
    original->GetLimits(limits);
    KORCrvLimits readLimits;
    read->GetLimits(readLimits);
    EXPECT_EQ(readLimits.GetLowParam(), limits.GetLowParam());
    EXPECT_EQ(readLimits.GetHighParam(), limits.GetHighParam());
    for (double ratio : {0.0, 0.4, 1.0})
    {
      const double w = limits.GetLowParam() + ratio * (limits.GetHighParam() - limits.GetLowParam());
      const KORCurveSample expected = KOREvalAt(original, w);
      const KORCurveSample actual = KOREvalAt(read, w);
      KORExpectNearPoint(actual.point, expected.point, 1e-13);
      KORExpectNearVector(actual.d1, expected.d1, 1e-13);
      KORExpectNearVector(actual.d2, expected.d2, 1e-13);
    }
  }
  EXPECT_EQ(Saved(loaded.factory), bytes) << "the container read writes the same stream";
}
