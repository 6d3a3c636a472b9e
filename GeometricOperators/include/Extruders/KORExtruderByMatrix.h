#ifndef KORExtruderByMatrix_h
#define KORExtruderByMatrix_h

#include "KORExtruder.h"

#include "KORIsoParameter.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class KORTransfoManager;

// The part of an extruder that places copies of profile elements at the center vertices: every center
// point has a rigid transformation (given by the concrete extruder), applied by a transformation
// manager made once per point, which also gives the parameter transformations of the images.
class KORExtruderByMatrix : public KORExtruder
{
public:
  explicit KORExtruderByMatrix(KORGeoFactory* iFactory);
  ~KORExtruderByMatrix() override;

  void CreateTopSurfaces(KORListPtrKORSurface& iProfileSurfaces, KORListPtrKORMacroPoint& iCenterPoints) override;
  // iTopSurfaces holds, per center point then per p-curve, the top surface carrying the p-curve.
  void CreatePCurvesOnTop(KORListPtrKORPCurve& iProfilePCurves, KORListPtrKORCrvLimits& iLimits,
                          KORListPtrKORSurface& iTopSurfaces, KORListPtrKORMacroPoint& iCenterPoints) override;
  void CreateMeridianPCurves(KOREdgeCurve* iProfile, KORCrvLimits* iLimits,
                             KORListPtrKORPointOnEdgeCurve& iCenterPoints, KORSurface* iPlane) override;

protected:
  // Writes a parallel surface made for the batch pair back with its parametrization: linear, or not
  // regular with the orientation the senses and swap give.
  // Keeps the planes of the existing surfaces, and the others for which iKeeps answers true for one of
  // the iso directions iDirections gives, at the middle of their limits. Every surface is examined, the
  // one after a removed surface included.
  void KeepExistingSurfaces(KORIsoParameter (KORSurface::*iDirections)() const,
                            const std::function<bool(const KORSurface*, KORIsoParameter, const KORSurParam&)>& iKeeps);
  void WriteBackParallelSurface(int iColumn, int iRow, KORSurface* iSurface, short iLinear, short iProfileSense,
                                short iCenterSense, short iSwap);

private:
  // The manager of a center point, made on its first request, with its transformation.
  KORTransfoManager* GetTransfoManager(KORPoint* iCenterPoint, KORMathTransformation& oTransformation);

  std::vector<std::pair<KORPoint*, KORTransfoManager*>> _transformed;
  std::vector<std::unique_ptr<KORTransfoManager>> _managers;
};

#endif
