#include "KORChildProcess.h"
#include "KORPointTestSupport.h"

#include "KORCartesianPoint.h"
#include "KORCartesianPointTOV.h"
#include "KORCloneManager.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathTransformation.h"
#include "Support/KORTOVStreamImages.h"
#include "KORTOVTypeCodes.h"
#include "KORTransfoManager.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{
class KORCartesianPointTOVTest : public KORPointTest
{
protected:
  KORCartesianPoint* NewPoint(double iX, double iY, double iZ)
  {
    return Factory()->CreateCartesianPoint(iX, iY, iZ);
  }
  static KORCartesianPointTOV* Impl(const KORBaseUnknown* iPoint) { return KORImplOf<KORCartesianPointTOV>(iPoint); }
  // Moves iPoint in place by iTransformation.
  static void Move(KORCartesianPoint* iPoint, const KORMathTransformation& iTransformation)
  {
    KORTransfoManager manager(iTransformation, nullptr, KORTransfoManager::KORTransfoReplaceAll);
    Impl(iPoint)->Move3D(manager);
  }
};

} // namespace

TEST_F(KORCartesianPointTOVTest, PointsAreMadeInTheContainerWithConsecutiveTagsAndTheirCoordinates)
{
  KORCartesianPoint* first = NewPoint(1.5, -2.0, 3.25);
  KORCartesianPoint* second = NewPoint(0.0, 0.0, 0.0);
  EXPECT_EQ(TagOf(second), TagOf(first) + 1);
  EXPECT_EQ(Impl(first)->GetType(), 10);
  EXPECT_EQ(first->IsATypeOf(0x04000002u), 1);
  EXPECT_EQ(first->IsATypeOf(0x04100003u), 1);
  EXPECT_EQ(first->IsATypeOf(KORMacroPointType), 0);
  EXPECT_TRUE(InRing(_working, Impl(first)));
  // The fixture's root creates explicitly.
  EXPECT_EQ(Impl(first)->IsExplicit(), 1);
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
  first->GetCoord(x, y, z);
  EXPECT_EQ(x, 1.5);
  EXPECT_EQ(y, -2.0);
  EXPECT_EQ(z, 3.25);
  KORMathBox box;
  first->GetBoundingBox(box);
  KORExpectSamePoint(box.GetLow(), KORMathPoint(1.5, -2.0, 3.25));
  KORExpectSamePoint(box.GetHigh(), KORMathPoint(1.5, -2.0, 3.25));
}

TEST_F(KORCartesianPointTOVTest, EverySetterButTheCreationSignalsTheChange)
{
  KORCartesianPoint* point = NewPoint(1.0, 2.0, 3.0);
  Watch(point);
  Impl(point)->Set(4.0, 5.0, 6.0, 0);
  EXPECT_EQ(Modifications(), 0);
  Impl(point)->Set(7.0, 8.0, 9.0, 1);
  point->SetCoord(1.0, 1.0, 1.0);
  point->SetX(-1.0);
  point->SetY(-2.0);
  point->SetZ(-3.0);
  EXPECT_EQ(Modifications(), 5);
  KORExpectSamePoint(PositionOf(point), KORMathPoint(-1.0, -2.0, -3.0));
}

TEST_F(KORCartesianPointTOVTest, AMoveChangesThePointOnlyBeyondTheNumericalEpsilon)
{
  KORCartesianPoint* point = NewPoint(1.0, 2.0, 3.0);
  Watch(point);
  Move(point, KORMathTransformation(KORMathVector(0.0, 0.5 * KOREpsilon, 0.0)));
  EXPECT_EQ(Modifications(), 0);
  EXPECT_EQ(point->GetY(), 2.0);

  Move(point, KORMathTransformation(KORMathO, 2.0));
  EXPECT_EQ(Modifications(), 1);
  KORExpectNearPoint(PositionOf(point), KORMathPoint(2.0, 4.0, 6.0), 1e-15);

  // Beyond the factory's box the move is refused and the point stays.
  const double far = 10.0 * _working->GetInfinite();
  const KORRaised outside = KORRaisedBy([&] { Move(point, KORMathTransformation(KORMathVector(far, 0.0, 0.0))); });
  EXPECT_EQ(outside.id, 0x2000du);
  EXPECT_EQ(outside.text, "Point");
  KORExpectNearPoint(PositionOf(point), KORMathPoint(2.0, 4.0, 6.0), 1e-15);
}

TEST_F(KORCartesianPointTOVTest, ConfusionToleranceGrowsWithTheDistanceFromTheOrigin)
{
  struct Case
  {
    KORMathPoint p;
    KORMathPoint q;
    unsigned char confused;
  };
  const Case cases[] = {
    {KORMathPoint(1, 0, 0), KORMathPoint(1 + 0.5 * KOREpsg, 0, 0), 1},
    {KORMathPoint(1, 0, 0), KORMathPoint(1 + 2.0 * KOREpsg, 0, 0), 0},
    // 1e-8 apart: not near the origin, yet at a million units away (tolerance about 1.4e-7).
    {KORMathPoint(0, 0, 0), KORMathPoint(1e-8, 0, 0), 0},
    {KORMathPoint(1e6, 0, 0), KORMathPoint(1e6 + 1e-8, 0, 0), 1},
  };
  KORTransfoManager identity(KORMathTransformation(), Factory(), KORTransfoManager::KORTransfoShareInvariant);
  for (const Case& c : cases)
  {
    KORCartesianPoint* p = NewPoint(c.p.GetX(), c.p.GetY(), c.p.GetZ());
    KORCartesianPoint* q = NewPoint(c.q.GetX(), c.q.GetY(), c.q.GetZ());
    EXPECT_EQ(Impl(p)->IsDeepConfused(identity, q), c.confused) << c.q.GetX();
  }
  // The manager's transformation applies to this point only.
  KORTransfoManager shift(KORMathTransformation(KORMathVector(1, 0, 0)), Factory(),
                          KORTransfoManager::KORTransfoShareInvariant);
  EXPECT_EQ(Impl(NewPoint(0, 0, 0))->IsDeepConfused(shift, NewPoint(1, 0, 0)), 1);
  // Other geometry is never confused with a point.
  EXPECT_EQ(Impl(NewPoint(0, 0, 0))->IsDeepConfused(identity, Segment(KORMathO, KORMathPoint(1, 0, 0))), 0);
}

TEST_F(KORCartesianPointTOVTest, ACloneGoesToTheTargetFactoryWithTheCoordinates)
{
  KORCartesianPoint* point = NewPoint(1.0, -2.0, 0.5);
  KORRootContainerTOV* other = NewRoot();
  {
    KORCloneManager manager(other->GetFactory(), KORCloneManager::KORCloneDuplicateAll);
    manager.Add(point, nullptr);
    manager.Run();
    auto* copy = dynamic_cast<KORCartesianPoint*>(manager.ReadImage(point));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, point);
    EXPECT_EQ(KORTOVObject::GetImpl(copy)->GetContainerImpl(), other->GetImplicitContainer());
    KORExpectSamePoint(PositionOf(copy), KORMathPoint(1.0, -2.0, 0.5));
  }
  CloseRoot(other);
}

TEST_F(KORCartesianPointTOVTest, TheRecordHoldsNoLinkAndTheThreeCoordinates)
{
  KORCartesianPoint* point = NewPoint(1.5, -2.0, 1e300);
  const KORTOVBytes bytes = KORTOVWriteRoot(_root);
  const Record record = RecordOf(bytes, TagOf(point));
  ASSERT_EQ(record.length, 28u);
  EXPECT_EQ(ValueAt<uint32_t>(bytes, record.start), 0u);
  EXPECT_EQ(ValueAt<double>(bytes, record.start + 4), 1.5);
  EXPECT_EQ(ValueAt<double>(bytes, record.start + 12), -2.0);
  EXPECT_EQ(ValueAt<double>(bytes, record.start + 20), 1e300);

  unsigned int error = 1;
  KORRootContainerTOV* copy = ReadBack(bytes, error);
  ASSERT_EQ(error, 0u);
  auto* read = Found<KORCartesianPoint>(copy, point);
  ASSERT_NE(read, nullptr);
  KORExpectSamePoint(PositionOf(read), PositionOf(point));
  EXPECT_EQ(DumpOf(read), DumpOf(point));
}

TEST_F(KORCartesianPointTOVTest, TheDumpNamesTheKindAndWritesThePoint)
{
  EXPECT_EQ(DumpOf(NewPoint(1.5, -2.0, 3.0)),
            "  Dump Cartesian Point values :\n  _____________________________\n(1.5, -2, 3)\n");
}

TEST_F(KORCartesianPointTOVTest, DeprecatedFormsWarnOncePerProcess)
{
  KOR_TEST_IN_CHILD_PROCESS();
  KORCartesianPoint* first = NewPoint(1.0, 2.0, 3.0);
  KORCartesianPoint* second = NewPoint(4.0, 5.0, 6.0);
  KORTOVCapturedOutput captured;
  EXPECT_EQ(first->GetMathPoint().GetZ(), 3.0);
  EXPECT_EQ(second->GetMathPoint().GetZ(), 6.0);
  const KORMathBox box = Impl(second)->GetBoundingBox();
  EXPECT_TRUE(box.IsContaining(KORMathPoint(4.0, 5.0, 6.0)));
  Impl(first)->GetBoundingBox();
  EXPECT_EQ(captured.Out(),
            " \033[31mWarning.  ne plus utiliser KORMathPoint KORCartesianPointTOV::GetMathPoint (). Remplacer par "
            "void KORCartesianPointTOV::GetMathPoint (). Merci.  \033[0m\n"
            " \033[31mWarning. Ne plus utiliser KORMathBox KORCartesianPointTOV::GetBoundingBox(...). Remplacer par "
            "void KORCartesianPointTOV::GetBoundingBox(...).  \033[0m\n");
}
