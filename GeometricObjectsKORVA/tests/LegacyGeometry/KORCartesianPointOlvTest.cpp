#include "KORCartesianPoint.h"
#include "KORCartesianPointOlv.h"
#include "KORError.h"
#include "KORGeoFactory.h"
#include "KORImplementationKORVA.h"
#include "KORMathBox.h"
#include "KORMathPoint.h"
#include "KORMathTransformation.h"
#include "KOROlvCodes.h"
#include "KOROlvModelBuilder.h"
#include "KOROlvRoutines.h"
#include "KORPointOlv.h"
#include "KORVABinding.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The legacy point's KORCartesianPoint, released at the end of the scope.
struct ServedPoint
{
  explicit ServedPoint(int iElement)
    : point(static_cast<KORCartesianPoint*>(KORVABindInterface(iElement, "KORCartesianPoint", 1)))
  {
  }
  ~ServedPoint()
  {
    if (point)
      point->Release();
  }
  ServedPoint(const ServedPoint&) = delete;
  ServedPoint& operator=(const ServedPoint&) = delete;
  KORCartesianPoint* point;
};

// The code a call raised as the legacy geometry error (0: none).
template <class Call>
long long RaisedLegacyCode(Call&& iCall)
{
  try
  {
    iCall();
  }
  catch (const KORError& error)
  {
    EXPECT_EQ(error.GetId(), 13u);
    EXPECT_STREQ(error.GetMsgId(), "GeoObIntBadGeometry");
    return std::atoll(error.GetStringParameter(1));
  }
  return 0;
}
} // namespace

TEST(KORCartesianPointOlv, ServedInPlaceReadAndWrittenThroughTheElement)
{
  KOROlvModelBuilder builder;
  const int element = builder.Point({1, 2, 3});
  ServedPoint first(element), second(element);
  ASSERT_NE(first.point, nullptr);
  ASSERT_NE(second.point, nullptr);
  // Served on the element's own object, never a copy.
  EXPECT_EQ(first.point->GetImpl(0), static_cast<KORBaseUnknown*>(KOROlvModel::Instance().GetBoundObject(element)));
  EXPECT_STREQ(first.point->GetImpl(0)->IsA(), "KOR_1_1");
  EXPECT_EQ(first.point->GetPersistentTag(), static_cast<unsigned long>(element));
  first.point->SetX(5.0);
  double x = 0, y = 0, z = 0;
  second.point->GetCoord(x, y, z);
  EXPECT_EQ(x, 5.0);
  EXPECT_EQ(y, 2.0);
  EXPECT_EQ(z, 3.0);
  KORMathBox box;
  first.point->GetBoundingBox(box);
  EXPECT_EQ(box.GetLow().GetX(), 5.0);
  EXPECT_EQ(box.GetHigh().GetZ(), 3.0);
  // A change made in the model itself is seen at once.
  const double moved[3] = {-1.0, 0.5, 8.0};
  int work = 0, code = -1;
  moddes(element, 2, 3, moved, '1', work, code);
  EXPECT_EQ(first.point->GetMathPoint().GetZ(), 8.0);
  second.point->SetCoord(7, 8, 9);
  first.point->SetY(-4);
  first.point->SetZ(6);
  EXPECT_EQ(first.point->GetX(), 7.0);
  EXPECT_EQ(first.point->GetY(), -4.0);
  EXPECT_EQ(first.point->GetZ(), 6.0);

  // Type identifiers and the base's answers.
  for (unsigned int type : {1u, 0x4000002u, 0x4100003u})
    EXPECT_TRUE(first.point->IsATypeOf(type)) << std::hex << type;
  for (unsigned int type : {0u, 0x3000002u, 0x4300003u})
    EXPECT_FALSE(first.point->IsATypeOf(type)) << std::hex << type;
  int length = -1;
  EXPECT_EQ(first.point->PutAttribute(3, nullptr, 0, 0), 0);
  EXPECT_EQ(first.point->GetAttribute(3, length), nullptr);
  EXPECT_EQ(RaisedLegacyCode([&] { first.point->IsModifiable(); }), 4810);
  // Its container's factory, whose implementation is the container; without a container there is none.
  const int container = builder.Container("KORGEO3D");
  builder.Element(element).container = container;
  KORGeoFactory* factory = first.point->GetContainer();
  ASSERT_NE(factory, nullptr);
  EXPECT_EQ(GetKORVAJele(factory), container);
  builder.Element(element).container = 0;
  EXPECT_EQ(first.point->GetContainer(), nullptr);
}

TEST(KORCartesianPointOlv, TransformedInPlaceAndRefusedOnceErased)
{
  KOROlvModelBuilder builder;
  const int element = builder.Point({1, 2, 3});
  const int circle = builder.Conic(20, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 0, 1, 0, 0, 0, 0, 1);
  EXPECT_EQ(KORVABindInterface(circle, "KORCartesianPoint", 1), nullptr);
  ServedPoint served(element);
  ASSERT_NE(served.point, nullptr);
  const int before = KOROlvModel::Instance().GetElementCount(builder.Model());
  // A quarter turn about z, then a move by (10, 0, -1).
  const KORMathTransformation turn(0, 1, 0, -1, 0, 0, 0, 0, 1, 10, 0, -1);
  served.point->ApplyTransformation(turn);
  EXPECT_NEAR(served.point->GetX(), 8.0, 1e-15);
  EXPECT_NEAR(served.point->GetY(), 1.0, 1e-15);
  EXPECT_NEAR(served.point->GetZ(), 2.0, 1e-15);
  EXPECT_EQ(served.point->GetPersistentTag(), static_cast<unsigned long>(element));
  EXPECT_EQ(KOROlvModel::Instance().GetElementCount(builder.Model()), before) << "the transformation element stays";
  // A scaling is no rigid move: refused, the point unchanged.
  const KORMathTransformation scaling(2, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0);
  EXPECT_EQ(RaisedLegacyCode([&] { served.point->ApplyTransformation(scaling); }), KOROlvCode::BadShape);
  EXPECT_NEAR(served.point->GetX(), 8.0, 1e-15);
  EXPECT_EQ(KOROlvModel::Instance().GetElementCount(builder.Model()), before);

  int code = -1;
  gieras(builder.Model(), element, code);
  ASSERT_EQ(code, 0);
  EXPECT_EQ(RaisedLegacyCode([&] { served.point->GetX(); }), KOROlvCode::UnknownElement);
  EXPECT_EQ(RaisedLegacyCode([&] { served.point->SetX(1.0); }), KOROlvCode::UnknownElement);
  EXPECT_EQ(RaisedLegacyCode([] { RaiseGeometricObjectsError(4812); }), 4812);
}
