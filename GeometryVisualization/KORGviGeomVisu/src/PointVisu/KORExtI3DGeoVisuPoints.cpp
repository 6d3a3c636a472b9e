#include "BodyVisu/KORGviLinkedExtension.h"
#include "GeoVisuBase/KORGviExtensionMacros.h"
#include "GeoVisuBase/KORGviQuery.h"
#include "KOR3DBoundingSphere.h"
#include "KOR3DCustomRep.h"
#include "KOR3DMarkerGP.h"
#include "KORCloudOfPoints.h"
#include "KORError.h"
#include "KORExtI3DGeoVisuCloudOfPoints.h"
#include "KORExtI3DGeoVisuPoint.h"
#include "KORExtI3DGeoVisuVertex.h"
#include "KORI3DGeoVisu.h"
#include "KORIPointGraphicProperties.h"
#include "KORMathSetOfPointsND.h"
#include "KORPoint.h"
#include "KORVertex.h"
#include "TIE_KORI3DGeoVisu.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <vector>

KORGviImplementExtension(KORExtI3DGeoVisuPoint, KORI3DGeoVisu, "KORCartesianPointTOV", "KORPointOnSurfaceTOV",
                         "KORMacroPointOnCurveTOV", "KORMacroPointTOV", "KORPointOnCurveTOV")
KORGviImplementExtension(KORExtI3DGeoVisuCloudOfPoints, KORI3DGeoVisu, "KORCloudOfPointsTOV")
// A vertex keeps its extension, so that the representation shown in a domain lives as long as the vertex.
KORGviImplementExtensionMadeBy(KORExtI3DGeoVisuVertex, KORI3DGeoVisu, &KORGviLinkedExtension<KORExtI3DGeoVisuVertex>,
                               "KORMKVertex")

namespace
{
// A coordinate a marker can hold: finite and within single precision.
bool PointVisuCoordinate(double iValue, float& oValue)
{
  if (!(std::fabs(iValue) <= FLT_MAX))
    return false;
  oValue = static_cast<float>(iValue);
  return true;
}

// The point's coordinates in single precision; false for a point that cannot be read or is not finite.
bool PointVisuCoordinates(const KORPoint& iPoint, float oCoordinates[3])
{
  try
  {
    return PointVisuCoordinate(iPoint.GetX(), oCoordinates[0]) &&
           PointVisuCoordinate(iPoint.GetY(), oCoordinates[1]) && PointVisuCoordinate(iPoint.GetZ(), oCoordinates[2]);
  }
  catch (const KORError&)
  {
    return false;
  }
}

// The point type of the object's point graphic properties, or the symbol given when it has none.
int PointVisuSymbol(KORBaseUnknown* iObject, int iDefault)
{
  KORIPointGraphicProperties* properties =
    KORGviQuery<KORIPointGraphicProperties>(iObject, IID_KORIPointGraphicProperties);
  if (!properties)
    return iDefault;
  const int symbol = properties->GetPointType();
  properties->Release();
  return symbol;
}

// One marker over the points with the default set of the kind given, bounded by the sphere given.
KOR3DCustomRep* PointVisuMarkerRep(const float* iPoints, int iCount, int iSymbol, int iKind,
                                   const KOR3DBoundingSphere& iSphere)
{
  auto* rep = new KOR3DCustomRep;
  rep->AddGP(new KOR3DMarkerGP(iPoints, iCount, iSymbol), KORExtIGeoVisu::DefaultAttributeSet(iKind));
  rep->SetBoundingElement(iSphere);
  return rep;
}

// A marker at one point: a sphere of radius 0 there, third size 1.
KOR3DCustomRep* PointVisuOneMarker(const float iPoint[3], int iSymbol, int iKind)
{
  return PointVisuMarkerRep(iPoint, 1, iSymbol, iKind, KOR3DBoundingSphere(iPoint, 0.f, 1.f));
}
} // namespace

KORRep* KORExtI3DGeoVisuPoint::BuildRep()
{
  KORPoint* point = nullptr;
  if (FAILED(QueryInterface(IID_KORPoint, reinterpret_cast<void**>(&point))) || !point)
    return nullptr;
  float coordinates[3] = {};
  const bool readable = PointVisuCoordinates(*point, coordinates);
  point->Release();
  if (!readable)
    return nullptr;
  return PointVisuOneMarker(coordinates, PointVisuSymbol(GetExtendedObject(), 1), 0);
}

KORRep* KORExtI3DGeoVisuVertex::BuildRep()
{
  KORVertex* vertex = nullptr;
  if (FAILED(QueryInterface(IID_KORVertex, reinterpret_cast<void**>(&vertex))) || !vertex)
    return nullptr;
  // The vertex lends its point.
  const KORPoint* point = vertex->IsNull() ? nullptr : vertex->GetPoint();
  float coordinates[3] = {};
  const bool readable = point && PointVisuCoordinates(*point, coordinates);
  vertex->Release();
  if (!readable)
    return nullptr;
  return PointVisuOneMarker(coordinates, PointVisuSymbol(GetExtendedObject(), 8), 1);
}

KORRep* KORExtI3DGeoVisuCloudOfPoints::BuildRep()
{
  KORCloudOfPoints* cloud = nullptr;
  if (FAILED(QueryInterface(IID_KORCloudOfPoints, reinterpret_cast<void**>(&cloud))) || !cloud)
    return nullptr;
  KORRep* rep = nullptr;
  try
  {
    const long count = cloud->GetNumberOfActivePoints();
    KORMathSetOfPointsND active(3, count > 0 ? count : 0);
    if (count > 0)
      cloud->GetActivePoints(active);
    // The set read must hold the points announced, each finite.
    std::vector<float> coordinates;
    bool readable =
      count > 0 && count <= INT_MAX / 3 && active.GetDimension() == 3 && active.GetNumberOfPoints() == count;
    if (readable)
    {
      coordinates.resize(static_cast<size_t>(3 * count));
      const double* values = active.GetPoints();
      for (size_t i = 0; readable && i < coordinates.size(); ++i)
        readable = PointVisuCoordinate(values[i], coordinates[i]);
    }
    if (readable)
    {
      KOR3DBoundingSphere sphere;
      ComputeBoundingAndSag(cloud, sphere, nullptr, nullptr);
      rep = PointVisuMarkerRep(coordinates.data(), static_cast<int>(count), 9, 0, sphere);
    }
  }
  catch (const KORError&)
  {
    rep = nullptr;
  }
  cloud->Release();
  return rep;
}
