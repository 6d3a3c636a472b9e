#include "KORComputeSurfaceBox.h"

#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathFunctionXY.h"
#include "KORMathInterval.h"
#include "KORSurLimits.h"
#include "KORSurface.h"

#include <algorithm>
#include <cmath>

namespace
{
// Lock and Unlock of a surface as a scope.
class SurfaceLock
{
public:
  explicit SurfaceLock(KORSurface* iSurface)
    : _surface(iSurface)
  {
    _surface->Lock();
  }
  SurfaceLock(const SurfaceLock&) = delete;
  SurfaceLock& operator=(const SurfaceLock&) = delete;
  ~SurfaceLock() { _surface->Unlock(); }

private:
  KORSurface* _surface;
};

// A rectangle of local values of one patch.
struct LocalRectangle
{
  double lowU, lowV, highU, highV;
};

// The range of a coordinate function over the rectangle, widened by the relative margin.
KORMathInterval WidenedImage(const KORMathFunctionXY& iFunction, const LocalRectangle& iRectangle)
{
  const KORMathInterval image = iFunction.ComputeOptimalImage(KORMathInterval(iRectangle.lowU, iRectangle.highU),
                                                              KORMathInterval(iRectangle.lowV, iRectangle.highV));
  const double margin = KORBoxMargin(image.GetLow(), image.GetHigh());
  return KORMathInterval(image.GetLow() - margin, image.GetHigh() + margin);
}

KORMathBox BorderPatchBox(const KORSurface& iSurface, long iPatchU, long iPatchV, const LocalRectangle& iCut,
                          bool iFirstU, bool iLastU, bool iFirstV, bool iLastV)
{
  const KORMathFunctionXY* functions[3] = {nullptr, nullptr, nullptr};
  iSurface.GetEquation(iPatchU, iPatchV, functions[0], functions[1], functions[2]);
  KORSurLimits patch;
  iSurface.GetInternalMaxLimits(iPatchU, iPatchV, patch);
  LocalRectangle rectangle{};
  long patchNumbers[4];
  patch.GetLocalExtremities(rectangle.lowU, rectangle.lowV, rectangle.highU, rectangle.highV, patchNumbers[0],
                            patchNumbers[1], patchNumbers[2], patchNumbers[3]);
  if (iFirstU)
    rectangle.lowU = iCut.lowU;
  if (iLastU)
    rectangle.highU = iCut.highU;
  if (iFirstV)
    rectangle.lowV = iCut.lowV;
  if (iLastV)
    rectangle.highV = iCut.highV;
  KORMathInterval sides[3];
  for (int c = 0; c < 3; ++c)
    sides[c] = WidenedImage(*functions[c], rectangle);
  return KORMathBox(sides[0].GetLow(), sides[1].GetLow(), sides[2].GetLow(), sides[0].GetHigh(), sides[1].GetHigh(),
                    sides[2].GetHigh());
}
} // namespace

double KORBoxMargin(double iLow, double iHigh)
{
  return 10.0 * KOREpsg * (std::max(std::fabs(iLow), std::fabs(iHigh)) + 1.0);
}

void ComputeSurfaceBox(const KORSurface* iSurface, const KORSurLimits& iLimits, KORMathBox& oBox)
{
  KORSurLimits current;
  iSurface->GetLimits(current);
  if (iLimits == current)
  {
    iSurface->GetBoundingBox(oBox);
    return;
  }
  oBox.SetToEmpty();
  LocalRectangle cut{};
  long lowPatchU = 0, lowPatchV = 0, highPatchU = 0, highPatchV = 0;
  iLimits.GetLocalExtremities(cut.lowU, cut.lowV, cut.highU, cut.highV, lowPatchU, lowPatchV, highPatchU, highPatchV);
  {
    // Reading equations is a change of the surface's caches, hence the lock on a constant surface.
    const SurfaceLock lock(const_cast<KORSurface*>(iSurface));
    for (long a = lowPatchU; a <= highPatchU; ++a)
      for (long b = lowPatchV; b <= highPatchV; ++b)
      {
        KORMathBox patch;
        if (a > lowPatchU && a < highPatchU && b > lowPatchV && b < highPatchV)
          iSurface->GetInternalMaxBoundingBox(a, b, patch);
        else
          patch = BorderPatchBox(*iSurface, a, b, cut, a == lowPatchU, a == highPatchU, b == lowPatchV,
                                 b == highPatchV);
        oBox.AddInside(patch);
      }
  }
  if (current.IsContaining(iLimits, KOREpsg))
  {
    KORMathBox whole;
    iSurface->GetBoundingBox(whole);
    oBox.SetToIntersection(whole);
  }
}
