// Images of parameters and limits by transformations of the parameter space, and containment
// up to whole periods.
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORGeoThrow.h"
#include "KORMathPoint2D.h"
#include "KORMathTransformation1D.h"
#include "KORMathTransformation2D.h"
#include "KORParamSources.h"
#include "KORPeriodicWindow.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

namespace
{
// The end of an image range that leaves [iMin, iMax], the high one first; false when none does.
bool KORParamTransformationsEndOutside(double iMin, double iMax, double iImageMin, double iImageMax, double& oEnd)
{
  if (iImageMax > iMax)
    oEnd = iImageMax;
  else if (iImageMin < iMin)
    oEnd = iImageMin;
  else
    return false;
  return true;
}
} // namespace

KORCrvParam KORCrvParam::operator*(const KORMathTransformation1D& iTransformation) const
{
  return KORCrvParam(iTransformation.Apply(GetParam()), _reference);
}

void KORCrvLimits::ApplyTransformation1D(const KORMathTransformation1D& iTransformation, KORCrvLimits& oLimits) const
{
  if (_empty)
    KORGeoThrowAt(KORGeometricObjectsInternalError(0x2000a), KORParamSources::CrvLimits, __LINE__,
                  "ApplyTransformation1D", "KORCrvLimits");
  const double low = GetLowParam();
  const double high = GetHighParam();
  oLimits._empty = 1;
  oLimits._reference = _reference;
  oLimits.AddInside(iTransformation.Apply(low));
  oLimits.AddInside(iTransformation.Apply(high));
}

long KORCrvLimits::IsContaining(const KORCrvLimits& iOther, KORMathTransformation1D& ioTransformation,
                                double iPeriod, double iTolerance) const
{
  double saved[2] = {0.0, 0.0};
  ioTransformation.GetCoef(saved);
  KORCrvLimits image;
  iOther.ApplyTransformation1D(ioTransformation, image);
  image._reference = _reference;
  if (IsContaining(image, iTolerance))
    return 1;
  if (iPeriod == 0.0)
  {
    ioTransformation.SetCoef(saved);
    return 0;
  }

  double low = 0.0;
  double high = 0.0;
  GetExtremities(low, high);
  double imageLow = 0.0;
  double imageHigh = 0.0;
  image.GetExtremities(imageLow, imageHigh);
  double end = 0.0;
  if (imageHigh > high)
    end = imageHigh;
  else if (imageLow < low)
    end = imageLow;
  else
  {
    ioTransformation.SetCoef(saved);
    return 0;
  }

  const double shifted = KORPeriodicWindow::Shift(end, low, iPeriod);
  double coefficients[2] = {0.0, 0.0};
  ioTransformation.GetCoef(coefficients);
  coefficients[1] += shifted - end;
  ioTransformation.SetCoef(coefficients);
  KORCrvLimits shiftedImage;
  iOther.ApplyTransformation1D(ioTransformation, shiftedImage);
  shiftedImage._reference = _reference;
  if (IsContaining(shiftedImage, iTolerance))
    return 1;
  ioTransformation.SetCoef(saved);
  return 0;
}

KORSurParam KORSurParam::operator*(const KORMathTransformation2D& iTransformation) const
{
  const KORMathPoint2D image = iTransformation * KORMathPoint2D(GetParamU(), GetParamV());
  return KORSurParam(image.GetX(), image.GetY(), _reference);
}

void KORSurLimits::ApplyTransformation2D(const KORMathTransformation2D& iTransformation, KORSurLimits& oLimits) const
{
  if (_empty)
    KORGeoThrowAt(KORGeometricObjectsInternalError(0x2000a), KORParamSources::SurLimits, __LINE__,
                  "ApplyTransformation2D", "KORSurLimits");
  const KORSurParam corners[4] = {KORSurParam(_umin, _vmin, _reference), KORSurParam(_umin, _vmax, _reference),
                                  KORSurParam(_umax, _vmin, _reference), KORSurParam(_umax, _vmax, _reference)};
  oLimits._empty = 1;
  for (const KORSurParam& corner : corners)
    oLimits.AddInside(corner * iTransformation);
}

long KORSurLimits::IsContaining(const KORSurLimits& iOther, KORMathTransformation2D& ioTransformation,
                                double iPeriodU, double iPeriodV, double iTolerance) const
{
  double saved[6] = {};
  ioTransformation.GetCoef(saved);
  KORSurLimits image;
  iOther.ApplyTransformation2D(ioTransformation, image);
  image._reference = _reference;
  if (IsContaining(image, iTolerance))
    return 1;

  // Shifts the translation of one direction (coefficient 4 for u, 5 for v) by whole periods so that
  // the image's end leaving the range comes into it; false when no end leaves it.
  auto shiftDirection = [&](double iMin, double iMax, double iImageMin, double iImageMax, double iPeriod,
                            int iCoefficient) {
    double end = 0.0;
    if (!KORParamTransformationsEndOutside(iMin, iMax, iImageMin, iImageMax, end))
      return false;
    const double shifted = KORPeriodicWindow::Shift(end, iMin, iPeriod);
    double coefficients[6] = {};
    ioTransformation.GetCoef(coefficients);
    coefficients[iCoefficient] += shifted - end;
    ioTransformation.SetCoef(coefficients);
    image.SetToEmpty();
    iOther.ApplyTransformation2D(ioTransformation, image);
    image._reference = _reference;
    return IsContaining(image, iTolerance) != 0;
  };

  bool success = false;
  if (iPeriodU != 0.0)
    success = shiftDirection(_umin, _umax, image._umin, image._umax, iPeriodU, 4);
  if (!success && iPeriodV != 0.0)
    success = shiftDirection(_vmin, _vmax, image._vmin, image._vmax, iPeriodV, 5);
  if (success)
    return 1;
  ioTransformation.SetCoef(saved);
  return 0;
}
