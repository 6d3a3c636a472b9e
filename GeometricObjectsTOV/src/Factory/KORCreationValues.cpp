#include "Factory/KORCreationValues.h"

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORKnotVector.h"
#include "KORMathAxis.h"
#include "KORMathAxis2D.h"
#include "KORMathDirection.h"
#include "KORMathGridOfPoints.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathVector.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTOVRecordValues.h"

#include <cmath>

void KORCreationValues::RequireFinite(double iValue) { KORTOVRecordValues::Require(std::isfinite(iValue)); }

void KORCreationValues::RequireFinite(const KORMathPoint& iPoint)
{
  KORTOVRecordValues::RequireFinite({iPoint.GetX(), iPoint.GetY(), iPoint.GetZ()});
}

void KORCreationValues::RequireFinite(const KORMathVector& iVector)
{
  KORTOVRecordValues::RequireFinite({iVector.GetX(), iVector.GetY(), iVector.GetZ()});
}

void KORCreationValues::RequireFinite(const KORMathDirection& iDirection)
{
  RequireFinite(static_cast<const KORMathVector&>(iDirection));
}

void KORCreationValues::RequireFinite(const KORMathPlane& iPlane)
{
  Require(iPlane.GetOrigin(), iPlane.GetFirstDirection(), iPlane.GetSecondDirection());
}

void KORCreationValues::RequireFinite(const KORMathAxis& iAxis)
{
  Require(iAxis.GetOrigin(), iAxis.GetFirstDirection(), iAxis.GetSecondDirection(), iAxis.GetThirdDirection());
}

void KORCreationValues::RequireFinite(const KORMathAxis2D& iAxis)
{
  KORTOVRecordValues::RequireFinite({iAxis.GetOrigin().GetX(), iAxis.GetOrigin().GetY(),
                                     iAxis.GetFirstDirection().GetX(), iAxis.GetFirstDirection().GetY(),
                                     iAxis.GetSecondDirection().GetX(), iAxis.GetSecondDirection().GetY()});
}

void KORCreationValues::RequireFinite(const KORMathLine& iLine)
{
  Require(iLine.GetOrigin(), iLine.GetDirection(), iLine.GetScale());
}

void KORCreationValues::RequireFinite(const KORCrvParam& iParam) { RequireFinite(iParam.GetLocalParam()); }

void KORCreationValues::RequireFinite(const KORSurParam& iParam)
{
  Require(iParam.GetLocalParamU(), iParam.GetLocalParamV());
}

void KORCreationValues::RequireFinite(const KORCrvLimits& iLimits)
{
  Require(iLimits.GetLowLocalParam(), iLimits.GetHighLocalParam());
}

void KORCreationValues::RequireFinite(const KORSurLimits& iLimits)
{
  double lowU = 0.0;
  double lowV = 0.0;
  double highU = 0.0;
  double highV = 0.0;
  long patches[4] = {};
  iLimits.GetLocalExtremities(lowU, lowV, highU, highV, patches[0], patches[1], patches[2], patches[3]);
  Require(lowU, lowV, highU, highV);
}

void KORCreationValues::RequireFinite(const KORMathSetOfPoints& iPoints)
{
  for (long i = 0; i < iPoints.GetNumberOfPoints(); ++i)
    RequireFinite(iPoints.GetPoint(i));
}

void KORCreationValues::RequireFinite(const KORMathGridOfPoints& iPoints)
{
  for (long i = 0; i < iPoints.GetNumberOfRows(); ++i)
    for (long j = 0; j < iPoints.GetNumberOfColumns(); ++j)
      RequireFinite(iPoints.GetPoint(i, j));
}

void KORCreationValues::RequireFinite(const KORMathSetOfPointsND* iPoints)
{
  if (iPoints)
    RequireFiniteArray(iPoints->GetPoints(), iPoints->GetDimension() * iPoints->GetNumberOfPoints());
}

void KORCreationValues::RequireFinite(const KORMathSetOfPointsNDWithVectors* iPoints)
{
  if (!iPoints)
    return;
  const long count = iPoints->GetDimension() * iPoints->GetNumberOfPoints();
  RequireFiniteArray(iPoints->GetPoints(), count);
  RequireFiniteArray(iPoints->GetVectors(), count);
}

void KORCreationValues::RequireFinite(const KORKnotVector& iKnots)
{
  const double* knots = nullptr;
  iKnots.GetKnots(knots);
  RequireFiniteArray(knots, iKnots.GetNumberOfKnots());
}

void KORCreationValues::RequireFiniteArray(const double* iValues, long iCount)
{
  if (iValues && iCount > 0)
    KORTOVRecordValues::RequireFinite(iValues, static_cast<std::size_t>(iCount));
}

void KORCreationValues::RequireWeights(long iIsRational, const double* iWeights, long iCount)
{
  if (iIsRational && iWeights && iCount > 0)
    KORTOVRecordValues::RequireWeights(iWeights, static_cast<std::size_t>(iCount));
}
