#include "KORAnalyticBlendSurfaceMk2.h"

#include "KORBlendSurfaceResult.h"
#include "KORConvertCrvToNurbsCrv.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORFrFHomogenization.h"
#include "KORFrFNurbsBipar.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathGridOfPoints.h"
#include "KORNurbsCurve.h"
#include "KORNurbsSurface.h"
#include "KORPLine.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace
{
constexpr const char* kAnaRunName = "KORAnalyticBlendSurface";

// The NURBS form of a free curve on its limits; curves of other kinds are converted exactly first.
std::unique_ptr<KORFrFNurbsMultiForm> AnaBlendFreeForm(KORGeoFactory* iFactory, const KORCurve* iCurve,
                                                       const KORCrvLimits& iLimits)
{
  if (dynamic_cast<const KORNurbsCurve*>(iCurve))
    return std::make_unique<KORFrFNurbsMultiForm>(iCurve, &iLimits);
  KORConvertCrvToNurbsCrv* conversion = CreateConvertCrvToNurbsCrv(iFactory, *iCurve, ADVANCED);
  struct Guard
  {
    KORConvertCrvToNurbsCrv*& op;
    ~Guard() { Remove(op); }
  } guard{conversion};
  conversion->SetOutputDimension(-3);
  conversion->ForbidPeriodicity();
  conversion->Run();
  std::unique_ptr<KORFrFNurbsMultiForm> form(conversion->GetNurbsMultiForm());
  double domain[2] = {conversion->ComputeNewParameter(KORCrvParam(0.0, iLimits)).GetParam(),
                      conversion->ComputeNewParameter(KORCrvParam(1.0, iLimits)).GetParam()};
  if (domain[0] > domain[1])
    std::swap(domain[0], domain[1]);
  form->ActiveSplit(domain);
  return form;
}

// The support parameters of a curve on a surface at the ends of its limits.
void AnaBlendEnds(const KORPCurve* iCurve, const KORCrvLimits& iLimits, double& oUa, double& oVa, double& oUb,
                  double& oVb)
{
  const KORSurParam start = iCurve->EvalPointUV(KORCrvParam(0.0, iLimits));
  const KORSurParam end = iCurve->EvalPointUV(KORCrvParam(1.0, iLimits));
  oUa = start.GetParamU();
  oVa = start.GetParamV();
  oUb = end.GetParamU();
  oVb = end.GetParamV();
}

// The larger part, beside X, of the knot span that holds X: [X, next knot] when the curve is at the
// start of the piece, [previous knot, X] at its end.
void AnaBlendPiece(const KORKnotVector& iKnots, double iX, double* oPiece, bool& oAtStart)
{
  const double* knots = nullptr;
  iKnots.GetKnots(knots);
  const long count = iKnots.GetNumberOfKnots();
  long j = 0;
  while (j + 2 < count && iX >= knots[j + 1])
    ++j;
  oAtStart = std::fabs(knots[j + 1] - iX) >= std::fabs(iX - knots[j]);
  oPiece[0] = oAtStart ? iX : knots[j];
  oPiece[1] = oAtStart ? knots[j + 1] : iX;
}
} // namespace

KORAnalyticBlendSurfaceMk2::SupportPiece KORAnalyticBlendSurfaceMk2::AnalyseSupport(long iSide)
{
  const long k = iSide - 1;
  KORNurbsSurface* support = _support[k];
  const auto* onSurface = dynamic_cast<const KORPCurve*>(_workCurve[k]);
  if (!support || !onSurface)
    KORFrFRaise(0x20004, __FILE__, __LINE__, "KORCurve", "KORNurbsSurface", kAnaRunName);
  // Only an iso line tells the rows of the support next to the curve.
  const auto* line = dynamic_cast<const KORPLine*>(onSurface);
  const KORIsoParameter iso = line ? line->IsIsoParametric() : KORIsoParameterNone;
  if (iso != KORIsoParameterU && iso != KORIsoParameterV)
    KORFrFRaise(0x2000c, __FILE__, __LINE__);
  KORSurLimits domain;
  support->GetLimits(domain);
  double uMin = 0, vMin = 0, uMax = 0, vMax = 0;
  domain.GetExtremities(uMin, vMin, uMax, vMax);
  double ua = 0, va = 0, ub = 0, vb = 0;
  AnaBlendEnds(onSurface, _workLimits[k], ua, va, ub, vb);

  const bool constantU = iso == KORIsoParameterU;
  _alongDirection[k] = constantU ? 2 : 1;
  const double x = constantU ? ua : va;
  const double along[2] = {constantU ? std::min(va, vb) : std::min(ua, ub), constantU ? std::max(va, vb) : std::max(ua, ub)};
  const bool against = constantU ? vb < va : ub < ua;
  const double acrossMin = constantU ? uMin : vMin, acrossMax = constantU ? uMax : vMax;
  if (!(x >= acrossMin && x <= acrossMax) || !(along[1] > along[0]))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORPLine");
  const KORKnotVector* acrossKnots = constantU ? support->GetKnotVectorU() : support->GetKnotVectorV();
  _supportDegree[k] = acrossKnots->GetDegree();
  SupportPiece piece;
  double across[2] = {0.0, 0.0};
  AnaBlendPiece(*acrossKnots, x, across, piece.atStart);
  _poleSign[k] = piece.atStart ? -_transitionSign[k] : _transitionSign[k];

  piece.work = std::make_unique<KORFrFNurbsBipar>(support, nullptr);
  piece.work->ActiveSplit(constantU ? across : along, constantU ? along : across);
  if (_supportTrimmingMode == 1)
  {
    // The support keeps the side of the curve that the blend does not enter: the piece's side when the
    // blend leaves away from the piece, the other side otherwise; the whole support when that side is
    // too narrow.
    piece.trimmed = std::make_unique<KORFrFNurbsBipar>(support, nullptr);
    const bool upper = piece.atStart == (_poleSign[k] == 1);
    const double kept[2] = {upper ? x : acrossMin, upper ? acrossMax : x};
    const double* u = constantU ? kept : along;
    const double* v = constantU ? along : kept;
    if (kept[1] > kept[0] && ValidTrimmedSurface(iSide, u, v))
      piece.trimmed->ActiveSplit(u, v);
  }
  if (_curveOrientation[k] * (against ? -1 : 1) == -1)
    piece.work->Invert(_alongDirection[k]);
  return piece;
}

std::vector<KORMathPoint> KORAnalyticBlendSurfaceMk2::SupportRows(long iSide, SupportPiece& ioPiece) const
{
  const long k = iSide - 1;
  const long c = _transitionContinuity[k];
  const bool constantU = _alongDirection[k] == 2;
  KORFrFNurbsBipar& work = *ioPiece.work;
  if ((constantU ? work.GetNumberOfCPsU() : work.GetNumberOfCPsV()) < c + 1)
  {
    if (constantU)
      work.SetDegreeU(c, 0, 0);
    else
      work.SetDegreeV(c, 0, 0);
  }
  const long n = constantU ? work.GetNumberOfCPsU() : work.GetNumberOfCPsV();
  std::vector<KORMathPoint> rows(static_cast<size_t>((c + 1) * _columns));
  const long from = ioPiece.atStart ? 1 : n;
  const long to = ioPiece.atStart ? c + 1 : n - c;
  if (constantU)
    work.GetColumnV(from, to, rows.data(), 1);
  else
    work.GetRowsU(from, to, rows.data(), 1);
  return rows;
}

// The degree across the working copy, which the curvature rows read, once the rows are taken.
static long AnaBlendDegreeAcross(const KORFrFNurbsBipar& iWork, long iAlongDirection)
{
  return iAlongDirection == 2 ? iWork.GetDegreeU() : iWork.GetDegreeV();
}

void KORAnalyticBlendSurfaceMk2::RunCrvSur(long iFreeSide)
{
  RequireDistinctCurves();
  const long free = iFreeSide - 1;
  const long surfaceSide = 3 - iFreeSide;
  const long s = surfaceSide - 1;
  _transitionContinuity[free] = 0;
  _rows = _transitionContinuity[0] + _transitionContinuity[1] + 2;
  CalculTransition();
  std::unique_ptr<KORFrFNurbsMultiForm> form = AnaBlendFreeForm(_factory, _workCurve[free], _workLimits[free]);
  SupportPiece piece = AnalyseSupport(surfaceSide);
  if (_curveOrientation[free] == -1)
    form->Invert();
  const long direction = _alongDirection[s];
  KORFrFHomogenization(form.get(), 1, piece.work.get(), 1, &direction, BASIC);
  _columns = form->GetNumberOfCPsByForm();
  std::vector<KORMathPoint> freeRow(static_cast<size_t>(_columns));
  for (long i = 0; i < _columns; ++i)
    freeRow[static_cast<size_t>(i)] = form->GetOneControlPoint(i + 1, 1);
  const std::vector<KORMathPoint> supportRows = SupportRows(surfaceSide, piece);
  _supportDegree[s] = AnaBlendDegreeAcross(*piece.work, direction);
  std::vector<KORMathPoint> grid(static_cast<size_t>(_rows * _columns));
  const bool freeFirst = iFreeSide == 1;
  CalculBlendPoles(freeFirst ? freeRow.data() : supportRows.data(), freeFirst ? supportRows.data() : freeRow.data(),
                   grid.data());
  // A rational free curve keeps its weights on its border row, so that the border lies on the curve; the
  // rows of the support side weigh 1, which keeps the join to a polynomial support as it is without them.
  std::vector<double> weights;
  if (form->IsRational() && !_support[s]->IsRational())
  {
    weights.assign(grid.size(), 1.0);
    const long freeRow = freeFirst ? 0 : _rows - 1;
    for (long i = 0; i < _columns; ++i)
      weights[static_cast<size_t>(freeRow * _columns + i)] = form->GetOneWeight(i + 1, 1);
  }
  const KORKnotVector across(_rows - 1);
  StoreBlend(across, *form->GetKnotVector(), grid, weights.empty() ? nullptr : weights.data(), nullptr,
             piece.trimmed.get());
  if (GetValidity() == 0)
    KORFrFRaise(0x20001, __FILE__, __LINE__, "Surface", "GetSurface");
}

void KORAnalyticBlendSurfaceCrvSurMk2::Run()
{
  RunCrvSur(dynamic_cast<const KORPCurve*>(_workCurve[0]) ? 2 : 1);
}

KORAnalyticBlendSurfaceSurSurMk2::KORAnalyticBlendSurfaceSurSurMk2(KORGeoFactory* iFactory, const KORPCurve* iCurve1,
                                                                   KORCrvLimits iLimits1, const KORPCurve* iCurve2,
                                                                   KORCrvLimits iLimits2)
  : KORAnalyticBlendSurfaceMk2(iFactory, iCurve1, iLimits1, iCurve2, iLimits2)
{
}

void KORAnalyticBlendSurfaceSurSurMk2::Run()
{
  RequireDistinctCurves();
  const long rows = _transitionContinuity[0] + _transitionContinuity[1] + 2;
  CalculTransition();
  SupportPiece pieces[2] = {AnalyseSupport(1), AnalyseSupport(2)};
  KORFrFHomogenization(*pieces[0].work, *pieces[1].work, _alongDirection, BASIC);
  const long count1 = _alongDirection[0] == 2 ? pieces[0].work->GetNumberOfCPsV() : pieces[0].work->GetNumberOfCPsU();
  const long count2 = _alongDirection[1] == 2 ? pieces[1].work->GetNumberOfCPsV() : pieces[1].work->GetNumberOfCPsU();
  // Rows that do not correspond pole to pole cannot be joined: refused before the grid or the results
  // change.
  if (count1 != count2)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "NumberOfPolesAlongCurves");
  _rows = rows;
  _columns = count1;
  std::vector<KORMathPoint> supportRows[2];
  for (long k = 0; k < 2; ++k)
  {
    supportRows[k] = SupportRows(k + 1, pieces[k]);
    _supportDegree[k] = AnaBlendDegreeAcross(*pieces[k].work, _alongDirection[k]);
  }
  std::vector<KORMathPoint> grid(static_cast<size_t>(_rows * _columns));
  CalculBlendPoles(supportRows[0].data(), supportRows[1].data(), grid.data());
  const KORFrFNurbsBipar& reference = *pieces[0].work;
  const KORKnotVector* along = _alongDirection[0] == 2 ? reference.GetKnotVectorV() : reference.GetKnotVectorU();
  StoreBlend(KORKnotVector(_rows - 1), *along, grid, nullptr, pieces[0].trimmed.get(), pieces[1].trimmed.get());
}

void KORAnalyticBlendSurfaceCrvCrvMk2::Run()
{
  RequireDistinctCurves();
  std::unique_ptr<KORFrFNurbsMultiForm> forms[2];
  for (long k = 0; k < 2; ++k)
  {
    forms[k] = AnaBlendFreeForm(_factory, _workCurve[k], _workLimits[k]);
    if (_curveOrientation[k] == -1)
      forms[k]->Invert();
  }
  KORMathNurbsMultiForm stack[2] = {KORMathNurbsMultiForm(*forms[0]), KORMathNurbsMultiForm(*forms[1])};
  KORFrFNurbsBipar patch(stack, 2, 1);
  const KORKnotVector* along = patch.GetKnotVectorV();
  if (!_result)
  {
    const double* knots = nullptr;
    along->GetKnots(knots);
    _firstKnot = knots[0];
    _lastKnot = knots[along->GetNumberOfKnots() - 1];
    _result = new KORBlendSurfaceResult(patch.ConvertToNurbsSurface(_factory));
    _numberOfBlends = 1;
    return;
  }
  KORKnotVector rescaled(*along);
  RecaleKnotVector(rescaled);
  const long nu = patch.GetNumberOfCPsU(), nv = patch.GetNumberOfCPsV();
  KORMathGridOfPoints grid(nu, nv);
  for (long i = 1; i <= nu; ++i)
    for (long j = 1; j <= nv; ++j)
      grid.SetPoint(*patch.GetOneControlPoint(i, j), i - 1, j - 1);
  _result->GetSurface()->Set(*patch.GetKnotVectorU(), rescaled, patch.IsRational(), grid, patch.GetWeights());
}
