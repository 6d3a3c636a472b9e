#include "KORChildProcess.h"
#include "KORGeoFactory.h"
#include "KORMathBox.h"
#include "KORMathTransformation.h"
#include "Support/KORTOVTestGeometry.h"
#include "Support/KORTOVTestObjects.h"
#include "KORTOVTypeCodes.h"
#include "KORUserGeometry.h"
#include "KORUserGeometryTOV.h"

#include <gtest/gtest.h>

namespace
{
class KORUserGeometryTOVTest : public KORTOVFactoryFixture
{
protected:
  KORTOVTestGeometry* NewLine()
  {
    auto* line = new KORTOVTestGeometry;
    line->SetBox(KORMathBox(0.0, 0.0, 0.0, 1.0, 2.0, 3.0));
    KORTOVAddToContainer(_working, line);
    return line;
  }
};
} // namespace

TEST_F(KORUserGeometryTOVTest, TransformationsAndBoxesGoToTheWrappedGeometry)
{
  KORTOVTestGeometry* line = NewLine();
  KORUserGeometry* user = _root->GetFactory()->CreateUserGeometry(line->Interface());
  KORTOVObject* impl = KORTOVObject::GetImpl(user);
  EXPECT_EQ(user->GetGeometry(), line->Interface());
  EXPECT_EQ(impl->GetType(), 600);
  EXPECT_EQ(user->IsATypeOf(0x07000002u), 1);
  EXPECT_EQ(user->IsATypeOf(0x00000001u), 1);
  EXPECT_EQ(user->IsATypeOf(KORCurveType), 0);
  EXPECT_EQ(line->GetUseCount(), 0u) << "the wrapped geometry is not used";

  KORMathBox box;
  user->GetBoundingBox(box);
  EXPECT_EQ(box.GetHigh().GetY(), 2.0);

  KORTOVNotificationSink sink;
  _root->AddCallback(&sink, KORTOVNotificationSink::Method());
  user->ApplyTransformation(KORMathTransformation(KORMathVector(10.0, 0.0, 0.0)));
  line->GetBoundingBox(box);
  EXPECT_EQ(box.GetLow().GetX(), 10.0);
  EXPECT_EQ(box.GetHigh().GetX(), 11.0);
  user->GetBoundingBox(box);
  EXPECT_EQ(box.GetHigh().GetX(), 11.0);
  // The explicit user geometry is modified; the implicit line tells no one.
  EXPECT_EQ(sink._objects, (std::vector<KORBaseUnknown*>{user}));
  EXPECT_EQ(sink._kinds, (std::vector<int>{KORTOVObject::KORTOVModified}));
  _root->RemoveCallback(&sink, KORTOVNotificationSink::Method());
}

TEST_F(KORUserGeometryTOVTest, WithoutGeometryTheBoxIsEmptyAndTheOldFormWarnsOnce)
{
  KOR_TEST_IN_CHILD_PROCESS();
  KORUserGeometry* user = _root->GetFactory()->CreateUserGeometry(NewLine()->Interface());
  KORTOVNotificationSink sink;
  _root->AddCallback(&sink, KORTOVNotificationSink::Method());
  user->SetGeometry(nullptr);
  EXPECT_EQ(sink._kinds, (std::vector<int>{KORTOVObject::KORTOVModified}));
  _root->RemoveCallback(&sink, KORTOVNotificationSink::Method());
  EXPECT_EQ(user->GetGeometry(), nullptr);
  KORMathBox box(0.0, 0.0, 0.0, 1.0, 1.0, 1.0);
  user->GetBoundingBox(box);
  EXPECT_TRUE(box.IsEmpty());

  std::string first;
  std::string second;
  {
    KORTOVCapturedOutput output;
    EXPECT_TRUE(user->GetBoundingBox().IsEmpty());
    first = output.Out();
  }
  {
    KORTOVCapturedOutput output;
    user->GetBoundingBox();
    second = output.Out();
  }
  EXPECT_EQ(first, " \033[31mWarning. Ne plus utiliser KORMathBox KORUserGeometryTOV::GetBoundingBox(...). Remplacer "
                   "par void KORUserGeometryTOV::GetBoundingBox(...).  \033[0m\n");
  EXPECT_EQ(second, "");
}

TEST_F(KORUserGeometryTOVTest, ARemovedWrappedGeometryCountsAsNone)
{
  KORTOVTestGeometry* line = NewLine();
  KORUserGeometry* user = _root->GetFactory()->CreateUserGeometry(line->Interface());
  _root->GetFactory()->Remove(line->Interface(), KORITOVContainer::KORRemoveObjectOnly);
  EXPECT_EQ(_working->GetObjectsCount(), 1);
  EXPECT_EQ(user->GetGeometry(), nullptr);
  KORMathBox box;
  user->GetBoundingBox(box);
  EXPECT_TRUE(box.IsEmpty());
  user->ApplyTransformation(KORMathTransformation(KORMathVector(1.0, 0.0, 0.0)));
}
