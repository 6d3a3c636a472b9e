#include "ShuttleModel/KORSiFiShuttleFixture.h"

#include "KORIProduct.h"
#include "KORSiLaList_SiList.h"
#include "KORSiMuServices.h"

KORMathTransformation KORSiFiShuttleFixture::Absolute(KORBaseUnknown* iObject)
{
  KORIMovable_var movable(iObject);
  return KORSiMuGetAbsolutePosition(movable, 0);
}

KORMathTransformation KORSiFiShuttleFixture::Drawn(KORBaseUnknown* iProduct)
{
  double coefficients[12];
  KORMathTransformation matrix;
  if (KORIProduct_var(iProduct)->GetRepresentationMatrix(coefficients))
    matrix.SetCoef(coefficients);
  return matrix;
}

KORISiList* KORSiFiShuttleFixture::KORSiLaList_SiListCreate()
{
  return KORSiLaList_SiList::CreateList(_document, KORUnicodeString("Products"), 1);
}

void KORSiFiExpectNear(const KORMathTransformation& iExpected, const KORMathTransformation& iActual, double iTolerance)
{
  double expected[12];
  double actual[12];
  iExpected.GetCoef(expected);
  iActual.GetCoef(actual);
  for (int i = 0; i < 12; ++i)
    EXPECT_NEAR(expected[i], actual[i], iTolerance) << "coefficient " << i;
}
