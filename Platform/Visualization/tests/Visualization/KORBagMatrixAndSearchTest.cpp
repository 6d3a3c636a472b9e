#include "KOR3DBagRep.h"
#include "KOR4x4Matrix.h"
#include "KORISearchObject.h"
#include "KORMathLine.h"
#include "KORMathPoint.h"
#include "KORMathTransformation.h"
#include "KORMathVector.h"
#include "KORPathElement.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
KOR4x4Matrix MatrixOf(const KORMathTransformation& iT)
{
  double coef[12];
  iT.GetCoef(coef);
  return KOR4x4Matrix::FromCoefficients(coef);
}
} // namespace

// The matrix keeps the coefficients in the placement layout, and composes as the transformations do.
TEST(KOR4x4Matrix, HoldsTheCoefficientsAndComposesAsTransformations)
{
  const KORMathTransformation rotation(0.7, KORMathLine(KORMathPoint(1., 2., 3.), KORMathVector(1., 1., 2.)));
  const KORMathTransformation move(KORMathVector(-4., 5., 0.5));
  const KOR4x4Matrix m = MatrixOf(rotation);
  double coef[12];
  rotation.GetCoef(coef);
  EXPECT_FLOAT_EQ(m[12], static_cast<float>(coef[9]));
  EXPECT_FLOAT_EQ(m[1], static_cast<float>(coef[1]));
  EXPECT_EQ(m[3], 0.f);
  EXPECT_EQ(m[15], 1.f);
  // The transformation rebuilt from the placement is the one given, to single precision.
  double back[12];
  KORMathTransformation(m.GetPlacement()).GetCoef(back);
  for (int i = 0; i < 12; ++i)
    EXPECT_NEAR(back[i], coef[i], 1e-5 * (1 + std::fabs(coef[i])));
  const KOR4x4Matrix product = MatrixOf(move) * m;
  const KOR4x4Matrix expected = MatrixOf(move * rotation);
  for (int i = 0; i < 16; ++i)
    EXPECT_NEAR(product[i], expected[i], 1e-5);
  EXPECT_TRUE((KOR4x4Matrix() * m) == m);
}

TEST(KOR3DBagRep, StartsAtTheIdentityAndCountsMatrixChanges)
{
  KOR3DBagRep bag;
  EXPECT_TRUE(bag.GetMatrix().IsIdentity());
  EXPECT_EQ(bag.GetMatrixChangeCount(), 0);
  const KOR4x4Matrix placed = MatrixOf(KORMathTransformation(KORMathVector(1., 2., 3.)));
  bag.SetMatrix(placed);
  EXPECT_TRUE(bag.GetMatrix() == placed);
  EXPECT_EQ(bag.GetMatrixChangeCount(), 1);
}

// A path answers the first object from the top serving the interface; none gives null.
TEST(KORISearchObject, APathFindsTheFirstObjectServingTheInterface)
{
  auto* outer = new KORPathElement();
  auto* plain = new KORBaseUnknown();
  auto* first = new KORPathElement();
  auto* second = new KORPathElement();
  outer->AddChildElement(plain);
  outer->AddChildElement(first);
  outer->AddChildElement(second);
  KORISearchObject_var search(static_cast<KORBaseUnknown*>(outer));
  ASSERT_TRUE(search);
  KORBaseUnknown* found = search->SearchObject(IID_KORISearchObject);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->GetImpl(), first);
  found->Release();
  KORISearchObject_var empty(static_cast<KORBaseUnknown*>(first));
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->SearchObject(IID_KORISearchObject), nullptr);
  search = nullptr;
  empty = nullptr;
  outer->Release();
  plain->Release();
  first->Release();
  second->Release();
}
