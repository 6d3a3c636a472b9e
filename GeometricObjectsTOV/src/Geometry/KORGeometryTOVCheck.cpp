#include "KORGeometryTOV.h"

#include "KORCrvLimits.h"
#include "KORGeoThrow.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathGridOfPoints.h"
#include "KORMathGridOfVectors.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfVectors.h"
#include "KORTOVRecordValues.h"

#include <cmath>
#include <memory>

namespace
{
constexpr const char* kGeometryTOVCheckSource = "GeometricObjectsTOV\\TOVObject.m\\src\\KORGeometryTOV_Check";

// Diagonal of the infinite box over its half side: twice the square root of 3.
constexpr double kInfiniteDiagonal = 3.464101615138;

// An input error with its parameters, thrown when iRaise is non-zero, else returned to the caller.
template <class... Values>
KORError* InputError(unsigned int iId, short iRaise, int iLine, const Values&... iValues)
{
  if (iRaise)
    KORGeoThrowAt(KORGeometricObjectsInputError(iId), kGeometryTOVCheckSource, iLine, iValues...);
  auto error = std::make_unique<KORGeometricObjectsInputError>(iId);
  KORGeoThrowDetail::Parameters<static_cast<int>(sizeof...(Values))> parameters;
  (parameters.Add(iValues), ...);
  parameters.SetInto(*error);
  error->Setup(kGeometryTOVCheckSource, iLine);
  return error.release();
}

// Eval command bits: 1 points, 2 first derivatives, 4 second derivatives; 8 is not a command.
constexpr long kEvalPointsBit = 1;
constexpr long kEvalFirstDerivsBit = 2;
constexpr long kEvalSecondDerivsBit = 4;
constexpr long kNotAnEvalCommandBit = 8;

void CheckCommand(long iCommand, int iLine)
{
  if (iCommand & kNotAnEvalCommandBit)
    InputError(0x20006, 1, iLine, "Eval Command", 0, 7);
}
} // namespace

KORError* KORGeometryTOV::CheckPoint(const KORMathPoint& iPoint, short iRaise) const
{
  const double bound = GetInfinite() + GetModelSize();
  for (double coordinate : {iPoint.GetX(), iPoint.GetY(), iPoint.GetZ()})
    if (!(coordinate >= -bound && coordinate <= bound))
      return InputError(0x2000d, iRaise, 42, "Point");
  return nullptr;
}

KORError* KORGeometryTOV::CheckCurveLength(const double& iLength, short iRaise) const
{
  const double maximum = GetInfinite() * kInfiniteDiagonal;
  // A length that is not a number is no length: refused with the lengths out of the box.
  if (!(iLength <= maximum))
    return InputError(0x20007, iRaise, 61, "Curve length", maximum);
  const double resolution = GetResolution(KORResolutionC0);
  if (iLength < resolution)
    return InputError(0x20008, iRaise, 71, "Curve Length", resolution);
  return nullptr;
}

KORError* KORGeometryTOV::CheckAngles(double iStart, double iEnd, short iRaise)
{
  if (!(iStart >= -KOREpsg && iStart <= KOR2PI + KOREpsg))
    return InputError(0x20009, iRaise, 88, "Start angle (radians)", 0.0, KOR2PI);
  if (!(iEnd > iStart && iEnd - KOR2PI - iStart <= KOREpsg))
    return InputError(0x20009, iRaise, 96, "End angle (radians)", iStart, iStart + KOR2PI);
  return nullptr;
}

void KORGeometryTOV::CheckDirection(const KORMathVector& iDirection)
{
  if (!KORTOVRecordValues::HasLength(iDirection))
    InputError(0x20008, 1, 0, "Direction length", 0.0);
}

void KORGeometryTOV::CheckFrame(const KORMathAxis& iAxis)
{
  for (const KORMathVector* direction : {static_cast<const KORMathVector*>(&iAxis.GetFirstDirection()),
                                         static_cast<const KORMathVector*>(&iAxis.GetSecondDirection()),
                                         static_cast<const KORMathVector*>(&iAxis.GetThirdDirection())})
  {
    if (!KORTOVRecordValues::HasLength(*direction))
      InputError(0x20014, 1, 0);
  }
}

void KORGeometryTOV::CheckRadius(double iRadius, const char* iName)
{
  if (!KORTOVRecordValues::HasFiniteSquare(iRadius))
    InputError(0x2000d, 1, 0, iName);
}

void KORGeometryTOV::CheckArcNumberBetween(long iArcNumber, int iMin, int iMax)
{
  if (iArcNumber < iMin || iArcNumber > iMax)
    InputError(0x20006, 1, 112, "Arc Number", iMin, iMax);
}

void KORGeometryTOV::CheckLimits(const KORCrvLimits& iLimits)
{
  if (iLimits.IsEmpty())
    InputError(0x2000f, 1, 124, "KORCrvLimits", "KORCrvParam");
}

long KORGeometryTOV::CheckEvalPointsCount(long iCommand, KORMathSetOfPoints*& ioPoints,
                                          KORMathSetOfVectors*& ioFirstDerivs, KORMathSetOfVectors*& ioSecondDerivs)
{
  CheckCommand(iCommand, 144);
  long count = 0;
  if (iCommand & kEvalPointsBit)
    count = ioPoints ? ioPoints->GetNumberOfPoints() : 0;
  else if (iCommand & kEvalFirstDerivsBit)
    count = ioFirstDerivs ? ioFirstDerivs->GetNumberOfVectors() : 0;
  else if (iCommand & kEvalSecondDerivsBit)
    count = ioSecondDerivs ? ioSecondDerivs->GetNumberOfVectors() : 0;
  if (count == 1)
    InputError(0x20005, 1, 167, "Eval table size", 1);
  return count;
}

void KORGeometryTOV::CheckEvalPointsCount(long iCommand, KORMathGridOfPoints*& ioPoints,
                                          KORMathGridOfVectors*& ioFirstDerivs, KORMathGridOfVectors*& ioSecondDerivs,
                                          long& oRows, long& oColumns)
{
  CheckCommand(iCommand, 188);
  oRows = 0;
  oColumns = 0;
  if (iCommand & kEvalPointsBit)
  {
    if (ioPoints)
    {
      oRows = ioPoints->GetNumberOfRows();
      oColumns = ioPoints->GetNumberOfColumns();
    }
  }
  else if (iCommand & kEvalFirstDerivsBit)
  {
    if (ioFirstDerivs)
    {
      oRows = ioFirstDerivs->GetNumberOfRows();
      const long columns = ioFirstDerivs->GetNumberOfColumns();
      oColumns = columns % 2 ? 1 : columns / 2;
    }
  }
  else if (iCommand & kEvalSecondDerivsBit)
  {
    if (ioSecondDerivs)
    {
      oRows = ioSecondDerivs->GetNumberOfRows();
      const long columns = ioSecondDerivs->GetNumberOfColumns();
      oColumns = columns % 3 ? 1 : columns / 3;
    }
  }
  if (oRows == 1 || oColumns == 1)
    InputError(0x20005, 1, 221, "Eval table size", 1);
}
