#include "Support/KORCurveTestSupport.h"
#include "Support/KORTOVTestGeometry.h"

#include "KORError.h"
#include "KORMathPlane.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace
{
class KORGeometryTOVCheckTest : public KORCurveTest
{
};
} // namespace

// A length that is not a number is no length: refused like one beyond the infinite box, so that no
// curve is built on it.
TEST_F(KORGeometryTOVCheckTest, ALengthThatIsNotANumberIsRefused)
{
  auto* geometry = new KORTOVTestGeometry("G");
  KORTOVAddToContainer(_working, geometry);
  const double maximum = geometry->GetInfinite() * 3.464101615138;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (double length : {nan, -nan, std::numeric_limits<double>::infinity()})
  {
    std::unique_ptr<KORError> refused(geometry->CheckCurveLength(length, 0));
    ASSERT_NE(refused, nullptr) << length;
    EXPECT_EQ(refused->GetId(), 0x20007u) << length;
    EXPECT_STREQ(refused->GetStringParameter(1), "Curve length");
    EXPECT_EQ(refused->GetRealParameter(1), maximum);
  }

  const long before = ObjectCount();
  const KORMathPlane plane(KORMathPoint(0, 0, 0), KORMathVector(1, 0, 0), KORMathVector(0, 1, 0));
  // The factory refuses it first, as the record reader would.
  EXPECT_EQ(KORRaisedBy([&] { Factory()->CreateCircle(nan, plane, 0.0, 1.0); }).key, "GeoObIntInvalidParameterValue");
  EXPECT_EQ(ObjectCount(), before) << "the refused circle leaves nothing behind";
}
