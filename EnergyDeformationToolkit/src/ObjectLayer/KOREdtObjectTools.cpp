#include "KOREdtObjectTools.h"

#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORMathVector2D.h"
#include "KORSurParam.h"

void KOREdtStoreTarget(std::unique_ptr<double[]>& ioTarget, const KORMathPoint* iPoint)
{
  const double xyz[3] = {iPoint ? iPoint->GetX() : 0.0, iPoint ? iPoint->GetY() : 0.0, iPoint ? iPoint->GetZ() : 0.0};
  KOREdtStoreTarget(ioTarget, iPoint ? xyz : nullptr, 3);
}

void KOREdtStoreTarget(std::unique_ptr<double[]>& ioTarget, const KORMathVector* iVector, double iDivisor)
{
  const double xyz[3] = {iVector ? iVector->GetX() : 0.0, iVector ? iVector->GetY() : 0.0,
                         iVector ? iVector->GetZ() : 0.0};
  KOREdtStoreTarget(ioTarget, iVector ? xyz : nullptr, 3, iDivisor);
}

void KOREdtStoreTarget(std::unique_ptr<double[]>& ioTarget, const KORSurParam* iParam)
{
  const double uv[2] = {iParam ? iParam->GetParamU() : 0.0, iParam ? iParam->GetParamV() : 0.0};
  KOREdtStoreTarget(ioTarget, iParam ? uv : nullptr, 2);
}

void KOREdtStoreTarget(std::unique_ptr<double[]>& ioTarget, const KORMathVector2D* iVector, double iDivisor)
{
  const double uv[2] = {iVector ? iVector->GetX() : 0.0, iVector ? iVector->GetY() : 0.0};
  KOREdtStoreTarget(ioTarget, iVector ? uv : nullptr, 2, iDivisor);
}
