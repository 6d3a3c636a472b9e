#include "Geometry/KORCreationValues.h"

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
#include "KORGeometryTOV.h"
#include "KORMathFunctionX.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>

namespace
{
// The checks every creation makes test their values here and leave this library only to refuse:
// a call into the record library for each value cost the lines and circles a tenth of their creation.
void RequireAllFinite(std::initializer_list<double> iValues)
{
  if (!std::all_of(iValues.begin(), iValues.end(), [](double iValue) { return std::isfinite(iValue); }))
    KORTOVRecordValues::Refuse();
}
} // namespace

void KORCreationValues::RequireFinite(double iValue) { RequireAllFinite({iValue}); }

void KORCreationValues::RequireFinite(const KORMathPoint& iPoint)
{
  RequireAllFinite({iPoint.GetX(), iPoint.GetY(), iPoint.GetZ()});
}

void KORCreationValues::RequireFinite(const KORMathVector& iVector)
{
  RequireAllFinite({iVector.GetX(), iVector.GetY(), iVector.GetZ()});
}

void KORCreationValues::RequireFinite(const KORMathDirection& iDirection)
{
  RequireFinite(static_cast<const KORMathVector&>(iDirection));
}

// Circles and ellipses pass their plane: its nine values are checked in one pass.
void KORCreationValues::RequireFinite(const KORMathPlane& iPlane)
{
  const KORMathPoint& origin = iPlane.GetOrigin();
  const KORMathDirection& first = iPlane.GetFirstDirection();
  const KORMathDirection& second = iPlane.GetSecondDirection();
  RequireAllFinite({origin.GetX(), origin.GetY(), origin.GetZ(), first.GetX(), first.GetY(), first.GetZ(),
                    second.GetX(), second.GetY(), second.GetZ()});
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

namespace
{
// The rule a group of values must meet: finite, or within the model.
using CreationRule = void (*)(const double* iValues, std::size_t iCount);

void CreationFinite(const double* iValues, std::size_t iCount) { KORTOVRecordValues::RequireFinite(iValues, iCount); }

void CreationWithinModel(const double* iValues, std::size_t iCount)
{
  KORTOVRecordValues::RequireWithinModel(iValues, iCount);
}

void CheckArray(const double* iValues, long iCount, CreationRule iRule)
{
  if (iValues && iCount > 0)
    iRule(iValues, static_cast<std::size_t>(iCount));
}

void CheckLimits(const KORCrvLimits& iLimits, CreationRule iRule)
{
  const double ends[2] = {iLimits.GetLowLocalParam(), iLimits.GetHighLocalParam()};
  iRule(ends, 2);
}

void CheckLimits(const KORSurLimits& iLimits, CreationRule iRule)
{
  double ends[4] = {};
  long patches[4] = {};
  iLimits.GetLocalExtremities(ends[0], ends[1], ends[2], ends[3], patches[0], patches[1], patches[2], patches[3]);
  iRule(ends, 4);
}

// The coordinates of many points handed to a rule a batch at a time: one call per batch, not per
// point (a surface's grid has hundreds). Any refused value refuses the whole, as point by point.
class PointBatch
{
public:
  explicit PointBatch(CreationRule iRule) : _rule(iRule) {}
  void Add(const KORMathPoint& iPoint)
  {
    if (_count == kPoints)
      Flush();
    double* xyz = &_values[3 * _count];
    xyz[0] = iPoint.GetX();
    xyz[1] = iPoint.GetY();
    xyz[2] = iPoint.GetZ();
    ++_count;
  }
  void Flush()
  {
    if (_count > 0)
      _rule(_values, 3 * _count);
    _count = 0;
  }

private:
  static constexpr std::size_t kPoints = 64;
  CreationRule _rule;
  std::size_t _count = 0;
  double _values[3 * kPoints];
};

void CheckPoints(const KORMathSetOfPoints& iPoints, CreationRule iRule)
{
  PointBatch batch(iRule);
  for (long i = 0; i < iPoints.GetNumberOfPoints(); ++i)
    batch.Add(iPoints.GetPoint(i));
  batch.Flush();
}

void CheckPoints(const KORMathGridOfPoints& iPoints, CreationRule iRule)
{
  PointBatch batch(iRule);
  for (long i = 0; i < iPoints.GetNumberOfRows(); ++i)
    for (long j = 0; j < iPoints.GetNumberOfColumns(); ++j)
      batch.Add(iPoints.GetPoint(i, j));
  batch.Flush();
}

void CheckPoints(const KORMathSetOfPointsND* iPoints, CreationRule iRule)
{
  if (iPoints)
    CheckArray(iPoints->GetPoints(), iPoints->GetDimension() * iPoints->GetNumberOfPoints(), iRule);
}

void CheckPoints(const KORMathSetOfPointsNDWithVectors* iPoints, CreationRule iRule)
{
  if (!iPoints)
    return;
  const long count = iPoints->GetDimension() * iPoints->GetNumberOfPoints();
  CheckArray(iPoints->GetPoints(), count, iRule);
  CheckArray(iPoints->GetVectors(), count, iRule);
}

void CheckKnots(const KORKnotVector& iKnots, CreationRule iRule)
{
  const double* knots = nullptr;
  iKnots.GetKnots(knots);
  CheckArray(knots, iKnots.GetNumberOfKnots(), iRule);
}
} // namespace

void KORCreationValues::RequireFinite(const KORCrvLimits& iLimits) { CheckLimits(iLimits, CreationFinite); }

void KORCreationValues::RequireFinite(const KORSurLimits& iLimits) { CheckLimits(iLimits, CreationFinite); }

void KORCreationValues::RequireFinite(const KORMathSetOfPoints& iPoints) { CheckPoints(iPoints, CreationFinite); }

void KORCreationValues::RequireFinite(const KORMathGridOfPoints& iPoints) { CheckPoints(iPoints, CreationFinite); }

void KORCreationValues::RequireFinite(const KORMathSetOfPointsND* iPoints) { CheckPoints(iPoints, CreationFinite); }

void KORCreationValues::RequireFinite(const KORMathSetOfPointsNDWithVectors* iPoints)
{
  CheckPoints(iPoints, CreationFinite);
}

void KORCreationValues::RequireFinite(const KORKnotVector& iKnots) { CheckKnots(iKnots, CreationFinite); }

void KORCreationValues::RequireFiniteArray(const double* iValues, long iCount)
{
  CheckArray(iValues, iCount, CreationFinite);
}

void KORCreationValues::RequireWeights(long iIsRational, const double* iWeights, long iCount)
{
  if (iIsRational && iWeights && iCount > 0)
    KORTOVRecordValues::RequireWeights(iWeights, static_cast<std::size_t>(iCount));
}

void KORCreationValues::RequireWithinModel(double iValue) { CreationWithinModel(&iValue, 1); }

void KORCreationValues::RequireWithinModel(const KORCrvLimits& iLimits) { CheckLimits(iLimits, CreationWithinModel); }

void KORCreationValues::RequireWithinModel(const KORSurLimits& iLimits) { CheckLimits(iLimits, CreationWithinModel); }

void KORCreationValues::RequireWithinModel(const KORMathSetOfPoints& iPoints)
{
  CheckPoints(iPoints, CreationWithinModel);
}

void KORCreationValues::RequireWithinModel(const KORMathGridOfPoints& iPoints)
{
  CheckPoints(iPoints, CreationWithinModel);
}

void KORCreationValues::RequireWithinModel(const KORMathSetOfPointsND* iPoints)
{
  CheckPoints(iPoints, CreationWithinModel);
}

void KORCreationValues::RequireWithinModel(const KORMathSetOfPointsNDWithVectors* iPoints)
{
  CheckPoints(iPoints, CreationWithinModel);
}

void KORCreationValues::RequireWithinModel(const KORKnotVector& iKnots) { CheckKnots(iKnots, CreationWithinModel); }

void KORCreationValues::RequireWithinModelArray(const double* iValues, long iCount)
{
  CheckArray(iValues, iCount, CreationWithinModel);
}

void KORCreationValues::RequireReadable(const KORMathFunctionX* iFunction)
{
  if (!iFunction)
    return;
  KORTOVStream written;
  KORGeometryTOV::StreamData(written, iFunction);
  KORTOVStream read(written.GetBuffer(), written.GetLength(), 0, KORTOVStream::BorrowBytes);
  KORMathFunctionX* copy = nullptr;
  try
  {
    KORGeometryTOV::UnStreamData(read, copy);
  }
  catch (...)
  {
    KORTOVRecordValues::Refuse();
  }
  delete copy;
}
