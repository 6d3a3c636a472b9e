#include "KORGSDOneObj.h"

#include "KORGSDBase.h"
#include "KORGSDGridFitting.h"
#include "KORGeometry.h"
#include "KORKnotVector.h"
#include "KORMathGridOfPoints.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "KORNurbsSurface.h"
#include "KORTOVOutput.h"

#include <algorithm>
#include <cmath>

namespace
{
bool GSDIsFinite(const KORMathPoint& iPoint)
{
  return std::isfinite(iPoint.GetX()) && std::isfinite(iPoint.GetY()) && std::isfinite(iPoint.GetZ());
}

bool GSDIsFinite(const KORMathVector& iVector)
{
  return std::isfinite(iVector.GetX()) && std::isfinite(iVector.GetY()) && std::isfinite(iVector.GetZ());
}

// Writes the three coordinates of a point or vector into three planes of iPlaneSize values.
void GSDScatter(double iX, double iY, double iZ, double* ioPlanes, std::size_t iPlaneSize, std::size_t iAt)
{
  ioPlanes[iAt] = iX;
  ioPlanes[iPlaneSize + iAt] = iY;
  ioPlanes[2 * iPlaneSize + iAt] = iZ;
}

KORMathPoint GSDAsPoint(const KORMathVector& iVector)
{
  return KORMathPoint(iVector.GetX(), iVector.GetY(), iVector.GetZ());
}

KORMathVector GSDAsVector(const KORMathPoint& iPoint)
{
  return KORMathVector(iPoint.GetX(), iPoint.GetY(), iPoint.GetZ());
}
} // namespace

KORGSDOneObj::KORGSDOneObj(KORGSDBase* iAnalysis, long iCount, KORGSDBase** iSynthesis, KORGeometry* iObject,
                           long iIndex)
    : _analysis(iAnalysis), _synthesis(iSynthesis), _synthesisCount(iCount), _synthesisIndex(iIndex)
{
  if (iObject == nullptr)
    return;
  if (iObject->IsAKindOf("KORNurbsSurface"))
    _surface = static_cast<KORNurbsSurface*>(iObject);
  else if (iObject->IsAKindOf("KORNurbsCurve"))
    _curve = static_cast<KORNurbsCurve*>(iObject);
}

KORGSDOneObj::~KORGSDOneObj() = default;

void KORGSDOneObj::SetMoreDenseGrid(long iDu, long iDv)
{
  _denserU = iDu < 0 ? 0 : iDu;
  _denserV = iDv < 0 ? 0 : iDv;
}

void KORGSDOneObj::ChangeIndexOfSynOpe(long iIndex) { _synthesisIndex = iIndex; }

void KORGSDOneObj::PartiallyTransformed(long iFlag) { _partially = iFlag; }

void KORGSDOneObj::AnalyzeResult(long iFlag) { _analyseResult = iFlag; }

void KORGSDOneObj::Diagnosis(double& oError) const { oError = _maxError; }

void KORGSDOneObj::Diagnosis(double& oError, long& oAnalysisFailures, long& oSynthesisFailures) const
{
  oError = _maxError;
  oAnalysisFailures = _analysisFailures;
  oSynthesisFailures = _synthesisFailures;
}

long KORGSDOneObj::Run()
{
  if ((_curve == nullptr && _surface == nullptr) || _analysis == nullptr || _synthesis == nullptr ||
      _synthesisIndex < 0 || _synthesisIndex >= _synthesisCount || _synthesis[_synthesisIndex] == nullptr)
    return 0;
  _analysis->LinkThisAnalysisTo(_synthesisCount, _synthesis);
  _analysis->Update();
  if (_initialised == 0)
  {
    Allocations();
    if (_curve != nullptr)
      InitializeAllForCurve();
    else
      InitializeAllForSurf();
  }
  const long rebuilt = _curve != nullptr ? TransformGridAndMakeNewCurve() : TransformGridAndMakeNewSurf();
  _initialised = 1;
  return rebuilt;
}

void KORGSDOneObj::Allocations()
{
  long n = 0;
  if (_curve != nullptr)
  {
    const KORKnotVector* knots = _curve->GetKnotVector();
    _polesU = knots->GetNumberOfControlPoints();
    _gridU = KORGSDGridSize(knots, _denserU);
    _gridV = 1;
    _polesV = 1;
    n = _gridU;
  }
  else
  {
    const KORKnotVector* knotsU = _surface->GetKnotVectorU();
    const KORKnotVector* knotsV = _surface->GetKnotVectorV();
    _polesU = knotsU->GetNumberOfControlPoints();
    _polesV = knotsV->GetNumberOfControlPoints();
    _gridU = KORGSDGridSize(knotsU, _denserU);
    _gridV = KORGSDGridSize(knotsV, _denserV);
    n = _gridU * _gridV;
    _paramsV.assign(static_cast<std::size_t>(_gridV), 0.);
    _derivV.assign(static_cast<std::size_t>(n), KORMathVector());
  }
  const std::size_t size = static_cast<std::size_t>(n);
  _paramsU.assign(static_cast<std::size_t>(_gridU), 0.);
  _grid.assign(size, KORMathPoint());
  _newGrid.assign(size, KORMathPoint());
  _derivU.assign(size, KORMathVector());
  _analysisOk.assign(size, 0);
  _synthesisOk.assign(size, 0);
  if (_analysis->GetIfStorage() == 0)
    return;
  _local.assign(size, KORMathPoint());
  _frames.assign(size, KORMath3x3Matrix(1.));
  if (_analysis->GetIfStoreH() != 0)
  {
    _distances.assign(size, 0.);
    _distancesU.assign(size, 0.);
    _distancesV.assign(size, 0.);
  }
  if (_analysis->GetIfStoreW() != 0)
  {
    _w.assign(size, KORMathDirection());
    _wU.assign(size, KORMathVector());
    _wV.assign(size, KORMathVector());
  }
  if (_analysis->GetIfStoreN() != 0)
  {
    _n.assign(size, KORMathDirection());
    _nU.assign(size, KORMathVector());
    _nV.assign(size, KORMathVector());
  }
}

void KORGSDOneObj::InitializeAllForCurve()
{
  const KORKnotVector* knots = _curve->GetKnotVector();
  _knotsU = std::make_unique<KORKnotVector>(*knots);
  const double x = KORGSDMeanSpan(knots);
  KORGSDParamGrid(knots, _paramsU.data(), _denserU);
  KORGSDSampleCurve(*_curve, _gridU, _paramsU.data(), x, _grid.data(), _derivU.data());
  KORGSDMatCrvDef(_gridU, _polesU, knots, _paramsU.data(), x, _fitU);
  _g.assign(static_cast<std::size_t>(2 * _gridU), KORMathPoint());
  _poles.assign(static_cast<std::size_t>(_polesU), KORMathPoint());
}

void KORGSDOneObj::InitializeAllForSurf()
{
  const KORKnotVector* knotsU = _surface->GetKnotVectorU();
  const KORKnotVector* knotsV = _surface->GetKnotVectorV();
  _knotsU = std::make_unique<KORKnotVector>(*knotsU);
  _knotsV = std::make_unique<KORKnotVector>(*knotsV);
  _net = KORMathGridOfPoints(_polesU, _polesV);
  const double xu = KORGSDMeanSpan(knotsU);
  const double xv = KORGSDMeanSpan(knotsV);
  KORGSDParamGrid(knotsU, _paramsU.data(), _denserU);
  KORGSDParamGrid(knotsV, _paramsV.data(), _denserV);
  // Each knot vector's basis at its grid once, for both maps and the sampling.
  KORGSDGridBasis basisU, basisV;
  KORGSDEvalGridBasis(knotsU, _gridU, _paramsU.data(), basisU);
  KORGSDEvalGridBasis(knotsV, _gridV, _paramsV.data(), basisV);
  KORGSDMatCrvDef(_gridU, _polesU, knotsU, _paramsU.data(), xu, _fitU, &basisU);
  KORGSDMatCrvDef(_gridV, _polesV, knotsV, _paramsV.data(), xv, _fitV, &basisV);
  KORGSDInitCrossMat(_gridU, _polesU, knotsU, _paramsU.data(), _denserU, xu, _crossU, &basisU);
  KORGSDInitCrossMat(_gridV, _polesV, knotsV, _paramsV.data(), _denserV, xv, _crossV, &basisV);
  KORGSDSampleSurface(*_surface, _gridU, _paramsU.data(), xu, _gridV, _paramsV.data(), xv, _grid.data(),
                      _derivU.data(), _derivV.data(), &basisU, &basisV);
  SplitSurfaceMaps();
  const std::size_t n = _grid.size();
  for (std::vector<double>* buffer : {&_surfP, &_surfU, &_surfV})
    buffer->assign(3 * n, 0.);
  for (std::vector<double>* buffer : {&_surfL1, &_surfL2, &_surfL3, &_surfL4})
    buffer->assign(static_cast<std::size_t>(_polesU * _gridV), 0.);
  _surfPoles.assign(static_cast<std::size_t>(3 * _polesU * _polesV), 0.);
}

void KORGSDOneObj::SplitSurfaceMaps()
{
  const long nu = _gridU;
  const long nv = _gridV;
  _fitU.Extract(0, 0, _polesU, nu, _mapUP);
  _fitU.Extract(0, nu, _polesU, nu, _mapUD);
  KORGSDMultiply(_mapUD, _crossU, _mapUA);
  _mapUPA = _mapUP;
  for (long r = 0; r < _polesU; ++r)
    for (long c = 0; c < nu; ++c)
      _mapUPA.SetCoef(r, c, _mapUP.GetCoef(r, c) + _mapUA.GetCoef(r, c));
  KORMathMxNMatrix vd;
  _fitV.Extract(0, 0, _polesV, nv, _mapVPT);
  _fitV.Extract(0, nv, _polesV, nv, vd);
  KORGSDMultiply(vd, _crossV, _mapVAT);
  _mapVPT.Transpose();
  _mapVDT = vd;
  _mapVDT.Transpose();
  _mapVAT.Transpose();
}

void KORGSDOneObj::AimStorage(long iK)
{
  if (_analysis->GetIfStorage() == 0)
    return;
  const std::size_t k = static_cast<std::size_t>(iK);
  _analysis->SetPointInLocalCoord(&_local[k]);
  _analysis->SetLocalAnalysis(&_frames[k]);
  if (!_distances.empty())
  {
    _analysis->SetDistSurISurII(&_distances[k]);
    _analysis->SetDuOfDist(&_distancesU[k]);
    _analysis->SetDvOfDist(&_distancesV[k]);
  }
  if (!_w.empty())
  {
    _analysis->SetWDirection(&_w[k]);
    _analysis->SetDuOfWDir(&_wU[k]);
    _analysis->SetDvOfWDir(&_wV[k]);
  }
  if (!_n.empty())
  {
    _analysis->SetNDirection(&_n[k]);
    _analysis->SetDuOfNDir(&_nU[k]);
    _analysis->SetDvOfNDir(&_nV[k]);
  }
}

bool KORGSDOneObj::MoveGridPoint(long iK, KORMathPoint& oPoint, const KORMathVector* iDerivs, KORMathVector* oDerivs,
                                 long iDerivCount)
{
  const std::size_t k = static_cast<std::size_t>(iK);
  AimStorage(iK);
  _analysis->SetPoint(&_grid[k]);
  // Without storage the analysis keeps one point only: it is run again at every Run.
  long analysed = _analysisOk[k];
  if (_initialised == 0 || _analysis->GetIfStorage() == 0)
  {
    analysed = _analysis->Run();
    _analysisOk[k] = analysed;
  }
  // Unmoved unless a synthesis succeeds with finite values.
  oPoint = _grid[k];
  for (long d = 0; d < iDerivCount; ++d)
    oDerivs[d] = iDerivs[d];
  if (analysed == 0)
  {
    ++_analysisFailures;
    _synthesisOk[k] = 1;
    return _partially == 0 || _analysisFailures <= 1;
  }
  KORGSDBase* synthesis = _synthesis[_synthesisIndex];
  long synthesised = synthesis->Run();
  KORMathPoint moved;
  KORMathVector movedDerivs[2];
  if (synthesised != 0)
  {
    synthesis->GetPoint(&moved);
    synthesised = GSDIsFinite(moved) ? 1 : 0;
    for (long d = 0; d < iDerivCount && synthesised != 0; ++d)
    {
      KORMathVector in = iDerivs[d];
      synthesis->TransformDeriv(&in, &movedDerivs[d]);
      synthesised = GSDIsFinite(movedDerivs[d]) ? 1 : 0;
    }
  }
  _synthesisOk[k] = synthesised;
  if (synthesised == 0)
  {
    // A failed synthesis leaves unusable values: the grid point keeps its place.
    ++_synthesisFailures;
    return true;
  }
  oPoint = moved;
  for (long d = 0; d < iDerivCount; ++d)
    oDerivs[d] = movedDerivs[d];
  return true;
}

long KORGSDOneObj::TransformGridAndMakeNewCurve()
{
  const long n = _gridU;
  _analysisFailures = 0;
  _synthesisFailures = 0;
  std::vector<KORMathPoint>& g = _g;
  bool keep = true;
  for (long i = 0; i < n && keep; ++i)
  {
    KORMathVector deriv;
    keep = MoveGridPoint(i, _newGrid[static_cast<std::size_t>(i)], &_derivU[static_cast<std::size_t>(i)], &deriv, 1);
    g[static_cast<std::size_t>(i)] = _newGrid[static_cast<std::size_t>(i)];
    g[static_cast<std::size_t>(n + i)] = GSDAsPoint(deriv);
  }
  if (!keep || _analysisFailures == n)
  {
    _maxError = 0.;
    return 0;
  }
  std::vector<KORMathPoint>& poles = _poles;
  const double* m = _fitU.GetCoefs();
  for (long r = 0; r < _polesU; ++r)
  {
    KORMathVector sum;
    for (long k = 0; k < 2 * n; ++k)
      sum += m[r * 2 * n + k] * GSDAsVector(g[static_cast<std::size_t>(k)]);
    poles[static_cast<std::size_t>(r)] = GSDAsPoint(sum);
  }
  for (const KORMathPoint& pole : poles)
    if (!GSDIsFinite(pole))
      return 0;
  _curve->Set(*_knotsU, 0, KORMathSetOfPoints(_polesU, poles.data()), nullptr);
  if (_analyseResult != 0)
  {
    std::vector<KORMathPoint> points(static_cast<std::size_t>(n));
    std::vector<KORMathVector> derivs(static_cast<std::size_t>(n));
    KORGSDSampleCurve(*_curve, n, _paramsU.data(), 1., points.data(), derivs.data());
    double error = 0.;
    for (long i = 0; i < n; ++i)
      error = std::fmax(error, points[static_cast<std::size_t>(i)].DistanceTo(_newGrid[static_cast<std::size_t>(i)]));
    ReportError(error);
  }
  return 1;
}

long KORGSDOneObj::TransformGridAndMakeNewSurf()
{
  const long nu = _gridU;
  const long nv = _gridV;
  const std::size_t n = static_cast<std::size_t>(nu * nv);
  _analysisFailures = 0;
  _synthesisFailures = 0;
  // Coordinate planes of the moved values and derivatives.
  double* gp = _surfP.data();
  double* gu = _surfU.data();
  double* gv = _surfV.data();
  bool keep = true;
  for (long i = 0; i < nu && keep; ++i)
    for (long j = 0; j < nv && keep; ++j)
    {
      const long k = i * nv + j;
      const std::size_t at = static_cast<std::size_t>(k);
      const KORMathVector derivs[2] = {_derivU[at], _derivV[at]};
      KORMathVector moved[2];
      keep = MoveGridPoint(k, _newGrid[at], derivs, moved, 2);
      const KORMathPoint& p = _newGrid[at];
      GSDScatter(p.GetX(), p.GetY(), p.GetZ(), gp, n, at);
      GSDScatter(moved[0].GetX(), moved[0].GetY(), moved[0].GetZ(), gu, n, at);
      GSDScatter(moved[1].GetX(), moved[1].GetY(), moved[1].GetZ(), gv, n, at);
    }
  if (!keep || _analysisFailures == nu * nv)
  {
    _maxError = 0.;
    return 0;
  }
  // With G = [[P, Dv], [Du, T]], the twists T = Cu Dv + Du Cv^T - Cu P Cv^T and the fitting maps
  // split by halves, M = [MP | MD], the poles Mu G Mv^T are
  //   (MuP P + MuD Du) MvP^T + (MuP + MuD Cu) Dv MvD^T + (MuD Du - MuD Cu P) (MvD Cv)^T,
  // the same refit with fewer products.
  const long pu = _polesU;
  const long pv = _polesV;
  double* l1 = _surfL1.data();
  double* l2 = _surfL2.data();
  double* l3 = _surfL3.data();
  double* l4 = _surfL4.data();
  const std::size_t poleCount = static_cast<std::size_t>(pu * pv);
  const std::size_t leftCount = static_cast<std::size_t>(pu * nv);
  for (std::size_t d = 0; d < 3; ++d)
  {
    KORGSDProduct(_mapUP.GetCoefs(), pu, nu, gp + d * n, nv, l1);
    KORGSDProduct(_mapUD.GetCoefs(), pu, nu, gu + d * n, nv, l2);
    KORGSDProduct(_mapUPA.GetCoefs(), pu, nu, gv + d * n, nv, l3);
    KORGSDProduct(_mapUA.GetCoefs(), pu, nu, gp + d * n, nv, l4);
    for (std::size_t k = 0; k < leftCount; ++k)
    {
      l1[k] += l2[k];
      l4[k] = l2[k] - l4[k];
    }
    double* out = _surfPoles.data() + d * poleCount;
    KORGSDProduct(l1, pu, nv, _mapVPT.GetCoefs(), pv, out);
    KORGSDProduct(l3, pu, nv, _mapVDT.GetCoefs(), pv, out, true);
    KORGSDProduct(l4, pu, nv, _mapVAT.GetCoefs(), pv, out, true);
  }
  const double* poles = _surfPoles.data();
  for (std::size_t k = 0; k < 3 * poleCount; ++k)
    if (!std::isfinite(poles[k]))
      return 0;
  KORMathGridOfPoints& net = _net;
  for (long a = 0; a < _polesU; ++a)
    for (long b = 0; b < _polesV; ++b)
    {
      const std::size_t at = static_cast<std::size_t>(a * _polesV + b);
      net.SetPoint(KORMathPoint(poles[at], poles[poleCount + at], poles[2 * poleCount + at]), a, b);
    }
  _surface->Set(*_knotsU, *_knotsV, 0, net, nullptr);
  if (_analyseResult != 0)
  {
    std::vector<KORMathPoint> points(n);
    std::vector<KORMathVector> du(n), dv(n);
    KORGSDSampleSurface(*_surface, nu, _paramsU.data(), 1., nv, _paramsV.data(), 1., points.data(), du.data(),
                        dv.data());
    double error = 0.;
    for (std::size_t k = 0; k < points.size(); ++k)
      error = std::fmax(error, points[k].DistanceTo(_newGrid[k]));
    ReportError(error);
  }
  return 1;
}

void KORGSDOneObj::ReportError(double iError)
{
  _maxError = iError;
  KORTOVOutput::_std_out << "\nError = " << iError << "\n";
}
