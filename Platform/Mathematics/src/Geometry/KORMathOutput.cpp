#include "KORMathOutput.h"

#include "KORMathPoint.h"
#include "KORMathPoint2D.h"
#include "KORTOVOutput.h"

namespace
{
KORTOVOutput& WriteCoordinates(KORTOVOutput& ioOutput, double iX, double iY)
{
  return ioOutput << "(" << iX << ", " << iY << ")";
}

KORTOVOutput& WriteCoordinates(KORTOVOutput& ioOutput, double iX, double iY, double iZ)
{
  return ioOutput << "(" << iX << ", " << iY << ", " << iZ << ")";
}
} // namespace

KORTOVOutput& operator<<(KORTOVOutput& ioOutput, const KORMathPoint& iPoint)
{
  return WriteCoordinates(ioOutput, iPoint.GetX(), iPoint.GetY(), iPoint.GetZ());
}

KORTOVOutput& operator<<(KORTOVOutput& ioOutput, const KORMathVector& iVector)
{
  return WriteCoordinates(ioOutput, iVector.GetX(), iVector.GetY(), iVector.GetZ());
}

KORTOVOutput& operator<<(KORTOVOutput& ioOutput, const KORMathPoint2D& iPoint)
{
  return WriteCoordinates(ioOutput, iPoint.GetX(), iPoint.GetY());
}

KORTOVOutput& operator<<(KORTOVOutput& ioOutput, const KORMathVector2D& iVector)
{
  return WriteCoordinates(ioOutput, iVector.GetX(), iVector.GetY());
}
