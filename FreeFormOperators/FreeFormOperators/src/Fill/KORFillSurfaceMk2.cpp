#include "Fill/KORFillSurfaceMk2.h"

#include "KORExtractTool.h"
#include "Fill/KORFillCentre.h"
#include "Fill/KORFillComb.h"
#include "Fill/KORFillCoons.h"
#include "KORFillSurfaceResult.h"
#include "KORFrFNurbsBipar.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORMathConstants.h"
#include "KORMathPlane.h"
#include "KORNurbsSurface.h"
#include "KORPCurve.h"
#include "KORPlane.h"
#include "Support/KORFrFRequireNonNegative.h"

#include <algorithm>
#include <cmath>

namespace
{
// sin^2 of the angle between two vectors, 0 when either is null.
double FillSquareSine(const KORMathVector& iV, const KORMathVector& iW)
{
  const double product = iV.SquareNorm() * iW.SquareNorm();
  if (product <= 0.0)
    return 0.0;
  return (iV ^ iW).SquareNorm() / product;
}

// A patch whose poles are not all finite is refused before anything reaches the factory.
void FillRequireFinitePatch(const KORFrFNurbsBipar& iPatch)
{
  const long count = iPatch.GetNumberOfCPsU() * iPatch.GetNumberOfCPsV();
  const KORMathPoint* poles = iPatch.GetControlPoints();
  for (long k = 0; k < count; ++k)
    if (!KORFillIsFinite(poles[k]))
      KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFillSurface", "Surface");
}

void FillRemoveSurfaces(KORGeoFactory* iFactory, const std::vector<KORNurbsSurface*>& iSurfaces)
{
  for (KORNurbsSurface* surface : iSurfaces)
    iFactory->Remove(surface, KORITOVContainer::KORRemoveObjectOnly);
}
} // namespace

KORFillSurfaceMk2::KORFillSurfaceMk2(KORGeoFactory* iFactory, long iNbSides, const KORCurve** iCurves,
                                     const KORCrvLimits* iLimits)
  : _factory(iFactory), _sideCount(iNbSides), _multiFormCount(iNbSides), _curves(iCurves), _limits(iLimits),
    _subSurfaceCount(iNbSides == 4 ? 1 : iNbSides), _orientations(static_cast<size_t>(iNbSides), 1),
    _continuities(static_cast<size_t>(iNbSides), 1), _supportSides(static_cast<size_t>(iNbSides), 1),
    _tangency(static_cast<size_t>(iNbSides), 1.0)
{
  _tolerances[0] = iFactory->GetResolution(KORResolutionC0);
  _tolerances[1] = iFactory->GetResolution(KORResolutionC1) * KORRadianToDegree;
  _tolerances[2] = iFactory->GetResolution(KORResolutionC2);
}

KORFillSurfaceMk2::KORFillSurfaceMk2(KORGeoFactory* iFactory, long iNbSides, long iNbMultiForms,
                                     const KORFrFNurbsMultiForm** iMultiForms, const long* iOrders)
  : KORFillSurfaceMk2(iFactory, iNbSides, nullptr, nullptr)
{
  _multiFormCount = iNbMultiForms;
  _subSurfaceCount = iNbMultiForms == 4 ? 1 : iNbMultiForms;
  _multiFormOrders.assign(iOrders, iOrders + iNbMultiForms);
  _multiForms.reserve(static_cast<size_t>(iNbMultiForms));
  for (long i = 0; i < iNbMultiForms; ++i)
  {
    _multiForms.emplace_back(*iMultiForms[i]);
    _multiForms.back().ChangeParametricSpace(0.0, 1.0);
  }
}

KORFillSurfaceMk2::~KORFillSurfaceMk2() { Destroy(_result); }

const long* KORFillSurfaceMk2::Orders() const
{
  return IsCurveInput() ? _continuities.data() : _multiFormOrders.data();
}

KORGeoFactory* KORFillSurfaceMk2::Temporaries() const
{
  KORGeoFactory* implicit = _factory->GetImplicitGeoFactory();
  return implicit ? implicit : _factory;
}

void KORFillSurfaceMk2::SetTolerance(long iIndex, double iValue)
{
  if (iIndex < 0 || iIndex > 2)
    return;
  KORFrFRequireNonNegative(iValue, "Tolerance");
  _tolerances[iIndex] = iValue;
}

void KORFillSurfaceMk2::GetTolerance(long iIndex, double& oValue)
{
  if (iIndex >= 0 && iIndex <= 2)
    oValue = _tolerances[iIndex];
}

void KORFillSurfaceMk2::SetTransitionContinuity(long iSide, long iOrder)
{
  if (iSide < 1 || iSide > _sideCount)
    return;
  _continuities[static_cast<size_t>(iSide - 1)] = iOrder;
  _recompute = 1;
  _cornerCompatibility = 0;
}

void KORFillSurfaceMk2::SetTangencyParameter(long iSide, double iValue)
{
  if (iSide < 1 || iSide > _sideCount)
    return;
  if (!std::isfinite(iValue))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "TangencyParameter");
  _tangency[static_cast<size_t>(iSide - 1)] = iValue;
}

void KORFillSurfaceMk2::SetTriangularPatchCreation(long iMode)
{
  if (iMode == 0 || iMode == 1)
    _triangular = iMode;
}

bool KORFillSurfaceMk2::NextFill()
{
  _current = _current ? static_cast<KORFillSurfaceResult*>(_current->GetNext()) : _result;
  return _current != nullptr;
}

KORNurbsSurface** KORFillSurfaceMk2::GetSubSurfaces()
{
  if (!_current)
    KORFrFRaise(0x20001, __FILE__, __LINE__, "Surface", "GetSurface");
  return _current->GetSurfaces();
}

long KORFillSurfaceMk2::GetAdjacentSide(KORNurbsSurface* iSurface, long iSide)
{
  KORNurbsSurface** surfaces = GetSubSurfaces();
  const long count = _current->GetNumberOfSurfaces();
  const auto found = std::find(surfaces, surfaces + count, iSurface);
  if (found == surfaces + count)
    KORFrFRaise(0x20001, __FILE__, __LINE__, "Surface", "GetAdjacentSide");
  const long index = static_cast<long>(found - surfaces);
  if (_lastRunTriangular)
    return AdjacentSideOfPieces(index, iSide, false);
  return AdjacentSideOf(index, iSide);
}

long KORFillSurfaceMk2::AdjacentSideOf(long, long) const { return -1; }

long KORFillSurfaceMk2::AdjacentSideOfPieces(long iIndex, long iSide, bool iWithPrevious) const
{
  const long patches = static_cast<long>(_piecesU.size());
  long first = 0;
  for (long j = 0; j < patches; ++j)
  {
    const long nv = _piecesV[static_cast<size_t>(j)];
    const long count = _piecesU[static_cast<size_t>(j)] * nv;
    if (iIndex >= first + count)
    {
      first += count;
      continue;
    }
    const long local = iIndex - first;
    if (iSide == 0 && local % nv == 0)
      return j;
    if (iWithPrevious && iSide == 3 && local / nv == 0)
      return (j + patches - 1) % patches;
    return -1;
  }
  return -1;
}

void KORFillSurfaceMk2::GetCenterPoint(KORMathPoint*& oPoint)
{
  oPoint = _computedCentre ? new KORMathPoint(*_computedCentre) : nullptr;
}

void KORFillSurfaceMk2::SetCenterPoint(KORMathPoint* iPoint)
{
  if (!iPoint)
    return;
  if (!KORFillIsFinite(*iPoint))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFillSurface", "KORMathPoint");
  _imposedCentre = std::make_unique<KORMathPoint>(*iPoint);
}

void KORFillSurfaceMk2::Run() { RunCentred(_sideCount, Orders(), true, true); }

std::vector<KORFrFNurbsMultiForm> KORFillSurfaceMk2::LoopCombs()
{
  std::vector<Comb> combs;
  if (!IsCurveInput())
  {
    combs = _multiForms;
    ComputeCombsBarycentre(combs);
    return combs;
  }
  return SupportCombs();
}

void KORFillSurfaceMk2::CentreModel(long iCount, const KORMathPoint* iPairs, KORMathPoint* oModel)
{
  if (_imposedCentre)
  {
    KORFillCentre::ComputeFillCenter(iCount, iPairs, oModel, _imposedCentre.get());
    _computedCentre = std::make_unique<KORMathPoint>(*_imposedCentre);
    return;
  }
  KORFillCentre::ComputeFillCenter(iCount, iPairs, oModel, nullptr);
  const KORMathPoint fitted = oModel[0];
  KORFillCentre::ComputeFillCenter(iCount, iPairs, oModel, &fitted);
  _computedCentre = std::make_unique<KORMathPoint>(fitted);
}

void KORFillSurfaceMk2::RunCentred(long iCount, const long* iOrders, bool iAngleFactor, bool iOneEach)
{
  if (_triangular == 1)
  {
    RunTriangularPatch();
    return;
  }
  _cornerCompatibility = 1;
  if (_recompute)
  {
    CalculPeignes();
    _recompute = 0;
  }
  const std::vector<Comb> halves(_combs);
  std::vector<KORMathPoint> pairs(static_cast<size_t>(2 * iCount));
  for (long j = 0; j < iCount; ++j)
  {
    const Comb& half = halves[static_cast<size_t>(2 * j)];
    const long n = half.GetNumberOfCPsByForm();
    const KORMathPoint cut = half.GetOneControlPoint(n, 1);
    const KORMathVector cross = half.GetOneControlPoint(n, 2) - cut;
    const double tangency = _tangency[static_cast<size_t>(j % _sideCount)];
    const double factor =
      iAngleFactor ? (0.6 + FillSquareSine(cross, _barycentre - cut)) * tangency : 0.75 * tangency;
    pairs[static_cast<size_t>(2 * j)] = cut;
    pairs[static_cast<size_t>(2 * j + 1)] = cut + factor * cross;
  }
  std::vector<KORMathPoint> model(static_cast<size_t>(8 * iCount));
  CentreModel(iCount, pairs.data(), model.data());

  std::vector<KORFrFNurbsMultiForm*> raw(static_cast<size_t>(4 * iCount), nullptr);
  std::vector<CombPtr> boundaries;
  try
  {
    KORFillCentre::ComputeSubFillBoundaries(iCount, model.data(), halves.data(), raw.data());
  }
  catch (...)
  {
    for (KORFrFNurbsMultiForm* boundary : raw)
      delete boundary;
    throw;
  }
  for (KORFrFNurbsMultiForm* boundary : raw)
    boundaries.emplace_back(boundary);

  std::vector<std::unique_ptr<KORFrFNurbsBipar>> patches;
  for (long j = 0; j < iCount; ++j)
  {
    KORFrFNurbsMultiForm* loop[4];
    for (long k = 0; k < 4; ++k)
      loop[k] = boundaries[static_cast<size_t>(4 * j + k)].get();
    const long constraints[4] = {iOrders[j], 1, 1, iOrders[(j + iCount - 1) % iCount]};
    KORExtractTool::NBordersCase(loop, 4, 1.0 / 3.0, 1, 1, 1, constraints);
    patches.emplace_back(KORFillCoons::ComputeCoonsSurface(loop[0], loop[1], loop[2], loop[3]));
  }
  StorePatches(patches, iOneEach);
  _lastRunTriangular = false;
}

void KORFillSurfaceMk2::RunFourSided(const long* iOrders, bool iOneEach)
{
  if (_triangular == 1)
  {
    RunTriangularPatch();
    return;
  }
  if (_recompute)
  {
    CalculPeignes();
    _recompute = 0;
  }
  // The patch only reads the combs.
  std::unique_ptr<KORFrFNurbsBipar> patch(
    KORFillCoons::ComputeCoonsSurface(&_combs[0], &_combs[1], &_combs[2], &_combs[3]));
  if (!_cornerCompatibility)
    for (long i = 0; i < 4; ++i)
    {
      if (iOrders[i] <= 0)
        continue;
      const long reached = KORFillCoons::CheckContinuities(&_combs[static_cast<size_t>(i)], patch.get(), i + 1,
                                                           _factory, _tolerances[1]);
      if (reached >= iOrders[i])
        continue;
      // The combs are made compatible at the corners and the run starts again, once.
      _cornerCompatibility = 1;
      _recompute = 1;
      patch.reset();
      Run();
      return;
    }
  std::vector<std::unique_ptr<KORFrFNurbsBipar>> patches;
  patches.push_back(std::move(patch));
  StorePatches(patches, iOneEach);
  _lastRunTriangular = false;
}

void KORFillSurfaceMk2::StorePatches(const std::vector<std::unique_ptr<KORFrFNurbsBipar>>& iPatches, bool iOneEach)
{
  for (const auto& patch : iPatches)
    FillRequireFinitePatch(*patch);
  std::vector<KORNurbsSurface*> made;
  std::vector<long> piecesU, piecesV;
  try
  {
    for (const auto& patch : iPatches)
    {
      long nu = 0, nv = 0;
      KORNurbsSurface** pieces =
        patch->ConvertToC2NurbsSurfaces(_factory, nu, nv, KORParameterizationPolygonLength, nullptr, nullptr);
      made.insert(made.end(), pieces, pieces + nu * nv);
      delete[] pieces;
      piecesU.push_back(nu);
      piecesV.push_back(nv);
      if (iOneEach && nu * nv != 1)
        KORFrFRaise(0x20017, __FILE__, __LINE__, "Surface", "C2");
    }
  }
  catch (...)
  {
    FillRemoveSurfaces(_factory, made);
    throw;
  }
  if (_result && piecesU == _piecesU && piecesV == _piecesV)
  {
    // Same pieces: the caller's surfaces are refilled and keep their identity.
    KORNurbsSurface** kept = _result->GetSurfaces();
    for (size_t k = 0; k < made.size(); ++k)
      KORFrFNurbsBipar(made[k], nullptr).SetGlobalNurbsSurface(kept[k]);
    FillRemoveSurfaces(_factory, made);
  }
  else
  {
    if (_result)
    {
      KORNurbsSurface** old = _result->GetSurfaces();
      FillRemoveSurfaces(_factory, std::vector<KORNurbsSurface*>(old, old + _result->GetNumberOfSurfaces()));
      Destroy(_result);
      _result = nullptr;
      _current = nullptr;
    }
    auto* array = new KORNurbsSurface*[made.size()];
    std::copy(made.begin(), made.end(), array);
    _result = new KORFillSurfaceResult(array, static_cast<long>(made.size()));
  }
  _piecesU = std::move(piecesU);
  _piecesV = std::move(piecesV);
  _fillCount = 1;
  _subSurfaceCount = static_cast<long>(made.size());
}

void KORFillSurfaceMk2::ComputeCombsBarycentre(const std::vector<Comb>& iCombs)
{
  KORMathPoint sum(0, 0, 0);
  _midpoints.clear();
  for (const Comb& comb : iCombs)
  {
    const long n = comb.GetNumberOfCPsByForm();
    KORMathPoint middle(0, 0, 0);
    for (long k = 1; k <= n; ++k)
      middle = middle + comb.GetOneControlPoint(k, 1);
    middle = middle / static_cast<double>(n);
    _midpoints.push_back(middle);
    sum = sum + middle;
  }
  _barycentre = sum / static_cast<double>(iCombs.size());
}

bool KORFillSurfaceMk2::GetAffinePlane(double iTol, KORMathPlane*& oPlane, KORFrFNurbsBipar*& oPatch)
{
  if (IsCurveInput())
  {
    const auto* first = dynamic_cast<const KORPCurve*>(_curves[0]);
    const auto* plane = first ? dynamic_cast<const KORPlane*>(first->GetSurface()) : nullptr;
    bool onePlane = plane != nullptr;
    for (long i = 1; onePlane && i < _sideCount; ++i)
    {
      const auto* pcurve = dynamic_cast<const KORPCurve*>(_curves[i]);
      onePlane = pcurve && pcurve->GetSurface() == plane;
    }
    if (onePlane)
    {
      oPlane = new KORMathPlane();
      plane->GetAxis(*oPlane);
      return true;
    }
  }
  const std::vector<Comb> combs = LoopCombs();
  const long* orders = Orders();
  std::vector<KORMathPoint> points;
  if (_imposedCentre)
    points.push_back(*_imposedCentre);
  for (size_t i = 0; i < combs.size(); ++i)
  {
    const long forms = std::min<long>(orders[i] + 1, combs[i].GetNumberOfForms());
    for (long k = 1; k <= combs[i].GetNumberOfCPsByForm(); ++k)
      for (long f = 1; f <= forms; ++f)
        points.push_back(combs[i].GetOneControlPoint(k, f));
  }
  return KORFillCentre::AffinePlane(static_cast<long>(points.size()), points.data(), iTol, oPlane, oPatch);
}
