#include "KORFrFGlobalConnectSurface.h"

#include "KORCreateDistance.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORDistanceMinPtCrv.h"
#include "KORFrFCompositeSurface.h"
#include "KORFrFConnectCurve.h"
#include "KORFrFConnectSurface.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORInterproxSur.h"
#include "KORKnotVector.h"
#include "KORListPtrKORSurface.h"
#include "KORNurbsCurve.h"
#include "KORNurbsSurface.h"
#include "KORSurParam.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace
{
// Removes a temporary object from its factory on every exit.
class ConnectFactoryObject
{
public:
  ConnectFactoryObject(KORGeoFactory* iFactory, KORITOVObject* iObject) : _factory(iFactory), _object(iObject) {}
  ~ConnectFactoryObject()
  {
    if (_object)
      _factory->Remove(_object, KORITOVContainer::KORRemoveObjectOnly);
  }
  ConnectFactoryObject(const ConnectFactoryObject&) = delete;
  ConnectFactoryObject& operator=(const ConnectFactoryObject&) = delete;

private:
  KORGeoFactory* _factory;
  KORITOVObject* _object;
};

// The three rows of the surface next to a side (0 v-min, 1 u-min, 2 v-max, 3 u-max), boundary row first,
// as one multiform of three forms.
std::unique_ptr<KORFrFNurbsMultiForm> ExtractConnectRows(KORGeoFactory* iFactory, KORSurface* iSurface, long iSide)
{
  auto* nurbs = dynamic_cast<KORNurbsSurface*>(iSurface);
  if (!nurbs)
    KORFrFRaise(0x2000c, __FILE__, __LINE__);
  if (iSide < 0 || iSide > 3)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Side");
  const bool acrossV = iSide == 0 || iSide == 2;
  const KORKnotVector* across = acrossV ? nurbs->GetKnotVectorV() : nurbs->GetKnotVectorU();
  const KORKnotVector* along = acrossV ? nurbs->GetKnotVectorU() : nurbs->GetKnotVectorV();
  const long poles = across->GetNumberOfControlPoints();
  if (poles < 3)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Number of poles");
  const double* alongKnots = nullptr;
  along->GetKnots(alongKnots);
  const KORIsoParameter iso = acrossV ? KORIsoParameterV : KORIsoParameterU;
  std::vector<std::unique_ptr<ConnectFactoryObject>> guards;
  const KORNurbsCurve* rows[3] = {};
  for (long r = 0; r < 3; ++r)
  {
    const long vertex = iSide < 2 ? r + 1 : poles - r;
    const double value = across->ParameterAssociatedToVertexRank(vertex);
    KORSurParam param;
    if (acrossV)
      nurbs->CreateParam(alongKnots[0], value, param);
    else
      nurbs->CreateParam(value, alongKnots[0], param);
    KORCurve* curve = nurbs->ExtractIsoParametricCurve(iso, param, iFactory);
    guards.push_back(std::make_unique<ConnectFactoryObject>(iFactory, curve));
    rows[r] = dynamic_cast<const KORNurbsCurve*>(curve);
    if (!rows[r])
      KORFrFRaise(0x2000c, __FILE__, __LINE__);
  }
  return std::make_unique<KORFrFNurbsMultiForm>(rows, 3L);
}

KORMathPoint ConnectBoundaryPole(const KORFrFNurbsMultiForm& iRows, bool iLast)
{
  return iRows.GetOneControlPoint(iLast ? iRows.GetNumberOfCPsByForm() : 1, 1);
}

double ConnectChord(const KORFrFNurbsMultiForm& iRows)
{
  const KORMathVector chord = ConnectBoundaryPole(iRows, true) - ConnectBoundaryPole(iRows, false);
  return chord * chord;
}

// The interval of the reference curve that the boundary row of iRows covers.
std::pair<double, double> ConnectCover(KORGeoFactory* iFactory, KORCurve* iReference, const KORFrFNurbsMultiForm& iRows)
{
  double ends[2];
  for (int e = 0; e < 2; ++e)
  {
    KORDistanceMinPtCrv* distance = CreateDistanceMin(iFactory, ConnectBoundaryPole(iRows, e == 1), iReference, BASIC);
    const std::unique_ptr<KORDistanceMinPtCrv, void (*)(KORDistanceMinPtCrv*)> owned(distance, &Remove);
    ends[e] = distance->GetCrvParam().GetParam();
  }
  return {std::min(ends[0], ends[1]), std::max(ends[0], ends[1])};
}

std::unique_ptr<KORFrFNurbsMultiForm> ConnectPiece(const KORFrFNurbsMultiForm& iForm, long iRaise,
                                                   const std::pair<double, double>* iCut)
{
  auto piece = std::make_unique<KORFrFNurbsMultiForm>(iForm);
  if (iCut)
  {
    const double domain[2] = {iCut->first, iCut->second};
    piece->ActiveSplit(domain);
  }
  if (iRaise > 0)
    piece->IncreaseDegree(iRaise);
  return piece;
}
} // namespace

KORFrFGlobalConnectSurface::KORFrFGlobalConnectSurface(KORFrFCompositeSurface* iComposite) : _composite(iComposite) {}

void KORFrFGlobalConnectSurface::SetFactory(KORGeoFactory* iFactory)
{
  if (!iFactory)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORGeoFactory");
  _factory = iFactory;
  _implicitFactory = iFactory->GetImplicitGeoFactory();
}

void KORFrFGlobalConnectSurface::SetExternalConstraint(const KORMathSetOfPointsND* iPoints, KORGeoFactory* iFactory)
{
  SetFactory(iFactory);
  _points = iPoints;
  _pointConstraint = true;
}

void KORFrFGlobalConnectSurface::SetExternalConstraint(KORNurbsSurface* iFirst, KORNurbsSurface* iSecond,
                                                       KORGeoFactory* iFactory)
{
  SetFactory(iFactory);
  _first = iFirst;
  _second = iSecond;
  _surfaceConstraint = true;
}

void KORFrFGlobalConnectSurface::SetExternalConstraint(KORGeoFactory* iFactory)
{
  SetFactory(iFactory);
  _factoryOnly = true;
}

void KORFrFGlobalConnectSurface::TargetBoundaries()
{
  if (!_implicitFactory || !_composite)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORGeoFactory");
  const long count = _composite->GetNumberOfConnectSurfaces();
  for (long number = 1; number <= count; ++number)
  {
    KORFrFConnectSurface* surface = nullptr;
    _composite->GetConnectSurface(number, surface);
    if (!surface || surface->GetNumberOfConnections() == 0)
      continue;
    for (const long side : {1L, 3L, 0L, 2L})
    {
      long curveCount = 0;
      KORFrFConnectCurve** curves = nullptr;
      surface->GetNeighbours(side, curveCount, curves);
      if (curveCount == 0)
        continue;
      KORFrFConnectSurface* other = nullptr;
      curves[0]->GetConnectData(surface, other);
      if (other && number < other->GetRank())
        ContiMultiSurface(surface, side, curveCount, curves);
    }
  }
}

void KORFrFGlobalConnectSurface::ContiMultiSurface(KORFrFConnectSurface* iSurface, long iSide, long iCount,
                                                   KORFrFConnectCurve** iCurves)
{
  struct Neighbour
  {
    KORFrFConnectSurface* surface = nullptr;
    long side = -1;
    std::unique_ptr<KORFrFNurbsMultiForm> rows;
    std::pair<double, double> cover;
  };
  std::vector<Neighbour> neighbours(static_cast<size_t>(iCount));
  for (long k = 0; k < iCount; ++k)
  {
    Neighbour& n = neighbours[k];
    iCurves[k]->GetConnectData(iSurface, n.surface);
    if (!n.surface)
      KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFrFConnectCurve");
    KORSurParam start, end;
    iCurves[k]->GetDataForOneSurface(n.surface, start, end, n.side);
    n.rows = ExtractConnectRows(_implicitFactory, n.surface->GetSurface(), n.side);
  }
  std::unique_ptr<KORFrFNurbsMultiForm> own = ExtractConnectRows(_implicitFactory, iSurface->GetSurface(), iSide);
  const long c0 = own->GetNumberOfCPsByForm();
  const long c1 = neighbours[0].rows->GetNumberOfCPsByForm();
  // The longer boundary is the reference; several neighbours always share the surface's own.
  const bool ownReference = ConnectChord(*own) > ConnectChord(*neighbours[0].rows) || iCount > 1;
  KORFrFNurbsMultiForm& reference = ownReference ? *own : *neighbours[0].rows;
  KORNurbsCurve* referenceCurve = reference.ConvertToNthNurbsCurve(_implicitFactory, 0);
  KORNurbsSurface* interpolation = reference.InterpolToNurbsSurface(_implicitFactory, nullptr, nullptr);
  ConnectFactoryObject interpolationGuard(_implicitFactory, interpolation);
  std::pair<double, double> ownCover;
  {
    ConnectFactoryObject curveGuard(_implicitFactory, referenceCurve);
    if (ownReference)
      for (Neighbour& n : neighbours)
        n.cover = ConnectCover(_implicitFactory, referenceCurve, *n.rows);
    else
      ownCover = ConnectCover(_implicitFactory, referenceCurve, *own);
  }
  if (_pointConstraint)
  {
    KORListPtrKORSurface surfaces;
    surfaces.Append(interpolation);
    double first = 0.0, second = 0.0, third = 0.1;
    int flags[4] = {0, 0, 0, 0};
    KORInterproxSur* approximation = nullptr;
    try
    {
      approximation = CreateInterproxSur(_implicitFactory, surfaces, _points, nullptr, first, second, third, flags,
                                         nullptr, BASIC);
    }
    catch (const KORError&)
    {
      // The boundary goes on unapproximated.
    }
    Remove(approximation);
  }
  own.reset();
  KORSurParam origin;
  interpolation->CreateParam(0.0, 0.0, origin);
  KORCurve* target = interpolation->ExtractIsoParametricCurve(KORIsoParameterU, origin, _implicitFactory);
  ConnectFactoryObject targetGuard(_implicitFactory, target);
  KORFrFNurbsMultiForm form(target, nullptr);
  if (ownReference)
  {
    long cmin = c0;
    for (const Neighbour& n : neighbours)
      cmin = std::min(cmin, n.rows->GetNumberOfCPsByForm());
    if (c0 > cmin)
      form.DecreaseDegree(c0 - cmin, 0, 0);
    iSurface->SetTargetBoundary(ConnectPiece(form, c0 - cmin, nullptr).get(), iSide);
    for (const Neighbour& n : neighbours)
    {
      // A cut raised piece and a raised cut piece are the same curve.
      const long raise = std::max(n.rows->GetNumberOfCPsByForm() - cmin, 0L);
      n.surface->SetTargetBoundary(ConnectPiece(form, raise, &n.cover).get(), n.side);
    }
    return;
  }
  const Neighbour& n = neighbours[0];
  if (c1 >= c0)
  {
    if (c1 > c0)
      form.DecreaseDegree(c1 - c0, 0, 0);
    n.surface->SetTargetBoundary(ConnectPiece(form, c1 - c0, nullptr).get(), n.side);
    iSurface->SetTargetBoundary(ConnectPiece(form, 0, &ownCover).get(), iSide);
    return;
  }
  n.surface->SetTargetBoundary(&form, n.side);
  iSurface->SetTargetBoundary(ConnectPiece(form, c0 - c1, &ownCover).get(), iSide);
}
