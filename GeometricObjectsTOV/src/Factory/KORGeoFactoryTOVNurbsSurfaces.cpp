#include "KORGeoFactoryTOV.h"

#include "Geometry/KORCreationValues.h"
#include "KORNurbsSurface.h"
#include "KORNurbsSurfaceTOV.h"

// Basic creator of the NURBS surface.

KORNurbsSurface* KORGeoFactoryTOV::CreateNurbsSurfaceBasic(const KORKnotVector& iKnotVectorU,
                                                           const KORKnotVector& iKnotVectorV,
                                                           const long& iIsRational,
                                                           const KORMathGridOfPoints& iControlPoints,
                                                           const double* iWeights, KORParameterizationOption iOption)
{
  KORCreationValues::RequireInModel(iKnotVectorU, iKnotVectorV, iControlPoints);
  KORCreationValues::RequireWeights(iIsRational, iWeights,
                                    long(iKnotVectorU.GetNumberOfControlPoints()) * iKnotVectorV.GetNumberOfControlPoints());
  return CreateSurface<KORNurbsSurfaceTOV, KORNurbsSurface>(false, [&](KORNurbsSurfaceTOV& ioSurface) {
    ioSurface.Set(iKnotVectorU, iKnotVectorV, iIsRational, iControlPoints, iWeights, 0, iOption);
  });
}
