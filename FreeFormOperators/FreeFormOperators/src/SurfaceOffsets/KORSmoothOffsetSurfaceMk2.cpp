#include "KORSmoothOffsetSurfaceMk2.h"

#include "KORChamferSurface.h"
#include "KORCreateFitting.h"
#include "KORFitting.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORGenericRuledSurface.h"
#include "KORGeoFactory.h"
#include "KORLiss.h"
#include "KORMathConstants.h"
#include "KORMathFunctionXY.h"
#include "KORMathGridOfPoints.h"
#include "KORMathInputError.h"
#include "KORMathSetOfPointsND.h"
#include "KORNurbsSurface.h"
#include "KORRuledSurface.h"
#include "KORTabulatedCylinder.h"
#include "Support/KORFrFRunAtCreation.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace
{
constexpr const char* kSmoothOffsetName = "KORSmoothOffsetSurface";

struct SmoothOffsetFittingRemover
{
  void operator()(KORFitting* iFitting) const { Remove(iFitting); }
};
struct SmoothOffsetLissRemover
{
  void operator()(KORLiss* iSmoothing) const { Remove(iSmoothing); }
};

bool SmoothOffsetIsRuled(const KORSurface* iSurface)
{
  if (iSurface->GetKnotVectorV())
    return false;
  return dynamic_cast<const KORRuledSurface*>(iSurface) || dynamic_cast<const KORChamferSurface*>(iSurface) ||
         dynamic_cast<const KORGenericRuledSurface*>(iSurface) || dynamic_cast<const KORTabulatedCylinder*>(iSurface);
}

// Limits that stay on the surface: within its largest limits (when it has some), up to a rounding of
// their size.
bool SmoothOffsetWithinSurface(const KORSurface* iSurface, double iULow, double iVLow, double iUHigh, double iVHigh)
{
  KORSurLimits largest;
  iSurface->GetMaxLimits(largest);
  if (largest.IsEmpty())
    return true;
  double u0 = 0.0, v0 = 0.0, u1 = 0.0, v1 = 0.0;
  largest.GetExtremities(u0, v0, u1, v1);
  const double slackU = KORSqrtEpsg * std::max(1.0, u1 - u0), slackV = KORSqrtEpsg * std::max(1.0, v1 - v0);
  return std::isfinite(iULow) && std::isfinite(iUHigh) && std::isfinite(iVLow) && std::isfinite(iVHigh) &&
         iULow >= u0 - slackU && iUHigh <= u1 + slackU && iVLow >= v0 - slackV && iVHigh <= v1 + slackV;
}

// The parameter on a fitted knot vector of a span coordinate (arc from 1, plus the fraction of it).
double SmoothOffsetSpanToParam(const KORKnotVector& iKnots, double iSpan)
{
  const double* knots = nullptr;
  iKnots.GetKnots(knots);
  const long count = iKnots.GetNumberOfKnots();
  if (iSpan < 1.0)
    return knots[0];
  const long arc = static_cast<long>(std::floor(iSpan));
  if (arc >= count)
    return knots[count - 1];
  return knots[arc - 1] + (iSpan - static_cast<double>(arc)) * (knots[arc] - knots[arc - 1]);
}
} // namespace

KORSmoothOffsetSurfaceMk2::KORSmoothOffsetSurfaceMk2(KORGeoFactory* iFactory, const KORSurface* iSurface,
                                                     double iOffset, double iTolerance, const KORSurLimits& iLimits)
  : _factory(iFactory), _surface(iSurface), _lock(iSurface), _offset(iOffset), _tolerance(std::fabs(iTolerance))
{
  iLimits.GetExtremities(_uRange[0], _vRange[0], _uRange[1], _vRange[1]);
  _ruled = SmoothOffsetIsRuled(iSurface) ? 1 : 0;
  _surface->GetGlobalEquation(_equations[0], _equations[1], _equations[2]);
  _normal.SetEquations(_equations[0], _equations[1], _equations[2]);
  _normal.SetDomainCenter(0.5 * (_uRange[0] + _uRange[1]), 0.5 * (_vRange[0] + _vRange[1]));
}

// The imposed curves are the caller's: they are only recorded, never removed.
KORSmoothOffsetSurfaceMk2::~KORSmoothOffsetSurfaceMk2() = default;

// ------------------------------------------------------------------------------------------- accessors

long KORSmoothOffsetSurfaceMk2::GetNumberOfOffsetSurfaces() { return static_cast<long>(_results.size()); }

KORNurbsSurface* KORSmoothOffsetSurfaceMk2::GetOffsetSurface(long iIndex)
{
  if (iIndex < 0 || iIndex >= static_cast<long>(_results.size()))
    return nullptr;
  return _results[static_cast<size_t>(iIndex)];
}

double KORSmoothOffsetSurfaceMk2::GetMaxDeviation() { return _maxDeviation; }

double KORSmoothOffsetSurfaceMk2::GetLocalDeviation(const KORSurParam&) { return _maxDeviation; }

double KORSmoothOffsetSurfaceMk2::GetOffsetLength() { return _offset; }

void KORSmoothOffsetSurfaceMk2::SetOffsetLength(double iOffset)
{
  if (!std::isfinite(iOffset))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Offset");
  _offset = iOffset;
}

void KORSmoothOffsetSurfaceMk2::SetTolerance(double iTolerance)
{
  if (!std::isfinite(iTolerance))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Tolerance");
  _tolerance = std::fabs(iTolerance);
}

void KORSmoothOffsetSurfaceMk2::SetImposedPoints(const KORMathPoint* iPoints, const KORSurParam* iParams, long iCount)
{
  _imposedPoints.clear();
  _imposedParams.clear();
  if (!iPoints || !iParams || iCount <= 0)
    return;
  _imposedPoints.assign(iPoints, iPoints + iCount);
  _imposedParams.assign(iParams, iParams + iCount);
}

void KORSmoothOffsetSurfaceMk2::SetImposedCurves(const KORPCurve** iCurves, const KORSurLimits* iLimits, long iCount)
{
  _imposedCurves.clear();
  _imposedLimits.clear();
  if (!iCurves || !iLimits || iCount <= 0)
    return;
  _imposedCurves.assign(iCurves, iCurves + iCount);
  _imposedLimits.assign(iLimits, iLimits + iCount);
}

// ------------------------------------------------------------------------------------------------- run

void KORSmoothOffsetSurfaceMk2::Run()
{
  _maxDeviation = 0.0;
  _results.clear();
  _ruled = SmoothOffsetIsRuled(_surface) ? 1 : 0;
  ComputeParameter();
  GetPoints();
  if (_ruled && !RuledOffsetIsStraight())
  {
    _ruled = 0;
    ComputeParameter();
    GetPoints();
  }
  if (std::fabs(_offset) > KOREpsilon)
  {
    // Folded everywhere, the sheet has no crossing to cut at and nothing of it would be left.
    if (KORSmoothOffsetFoldedEverywhere(_grid, _offset))
      KORFrFRaise(0x20008, __FILE__, __LINE__, "Offset");
    DetectTwists();
  }
  FittTheSurface();
  // Imposed points and curves are recorded for a constraint step that does not change the pieces.
}

long KORSmoothOffsetSurfaceMk2::SampleCount(int iDir, double iLow, double iHigh) const
{
  const KORKnotVector* vector = iDir == 0 ? _surface->GetKnotVectorU() : _surface->GetKnotVectorV();
  if (!vector)
    return 50;
  const double* knots = nullptr;
  vector->GetKnots(knots);
  const long count = vector->GetNumberOfKnots();
  const double slack = KOREpsg * std::max(1.0, std::fabs(iHigh - iLow));
  long first = count, last = -1;
  for (long k = 0; k < count; ++k)
  {
    if (first == count && knots[k] >= iLow - slack)
      first = k;
    if (knots[k] <= iHigh + slack)
      last = k;
  }
  const long arcs = last - first >= 1 ? last - first + 2 : 3;
  const long samples = std::max(6 * arcs, (vector->GetDegree() + 1) * arcs);
  return std::clamp(samples, 50L, 150L);
}

void KORSmoothOffsetSurfaceMk2::ComputeParameter()
{
  const long nU = SampleCount(0, _uRange[0], _uRange[1]);
  const long nV = _ruled ? 2 : SampleCount(1, _vRange[0], _vRange[1]);
  _grid.Resize(nU, nV);
  const double* ranges[2] = {_uRange, _vRange};
  for (int dir = 0; dir < 2; ++dir)
  {
    std::vector<double>& params = _grid.Params(dir);
    const long count = _grid.Count(dir);
    const double step = (ranges[dir][1] - ranges[dir][0]) / static_cast<double>(count - 1);
    for (long i = 0; i < count; ++i)
      params[static_cast<size_t>(i)] = ranges[dir][0] + static_cast<double>(i) * step;
    params.back() = ranges[dir][1];
  }
}

bool KORSmoothOffsetSurfaceMk2::OffsetAt(double iU, double iV, KORMathPoint& oPoint, KORMathVector& oNormal) const
{
  oPoint = KORMathPoint(_equations[0]->Eval(iU, iV), _equations[1]->Eval(iU, iV), _equations[2]->Eval(iU, iV));
  if (!_normal.EvalNormal(iU, iV, oNormal))
    return false;
  oPoint += _offset * oNormal;
  return true;
}

void KORSmoothOffsetSurfaceMk2::GetPoints()
{
  long undefined = 0;
  for (long i = 0; i < _grid.nU; ++i)
    for (long j = 0; j < _grid.nV; ++j)
    {
      const size_t index = static_cast<size_t>(i * _grid.nV + j);
      if (!OffsetAt(_grid.u[static_cast<size_t>(i)], _grid.v[static_cast<size_t>(j)], _grid.points[index],
                    _grid.normals[index]))
        ++undefined;
      if (!std::isfinite(_grid.points[index].GetX()) || !std::isfinite(_grid.points[index].GetY()) ||
          !std::isfinite(_grid.points[index].GetZ()))
        KORFrFRaise(0x20010, __FILE__, __LINE__);
    }
  // A surface without a normal anywhere has no offset.
  if (undefined == _grid.nU * _grid.nV && std::fabs(_offset) > KOREpsilon)
    KORFrFRaise(0x20010, __FILE__, __LINE__);
}

bool KORSmoothOffsetSurfaceMk2::RuledOffsetIsStraight() const
{
  const double middle = 0.5 * (_vRange[0] + _vRange[1]);
  for (long i = 0; i < _grid.nU; ++i)
  {
    KORMathPoint point;
    KORMathVector normal;
    OffsetAt(_grid.u[static_cast<size_t>(i)], middle, point, normal);
    const KORMathPoint chord = 0.5 * (_grid.points[static_cast<size_t>(i * 2)] + _grid.points[static_cast<size_t>(i * 2 + 1)]);
    if (point.DistanceTo(chord) > 0.5 * _tolerance)
      return false;
  }
  return true;
}

void KORSmoothOffsetSurfaceMk2::DetectTwists()
{
  const KORSmoothOffsetEvaluator evaluator = [this](double iU, double iV, KORMathPoint& oPoint, KORMathVector& oNormal)
  { return OffsetAt(iU, iV, oPoint, oNormal); };
  KORSmoothOffsetCutFolds(_grid, 0, evaluator);
  if (!_ruled)
    KORSmoothOffsetCutFolds(_grid, 1, evaluator);
}

// ------------------------------------------------------------------------------------------------ fit

KORSmoothOffsetSurfaceMk2::Fit KORSmoothOffsetSurfaceMk2::FittTheCurves(std::vector<KORMathSetOfPointsND>& ioForms,
                                                                        const double* iParams, double iTolerance)
{
  const long forms = static_cast<long>(ioForms.size());
  const long count = ioForms.front().GetNumberOfPoints();
  std::vector<double> params;
  if (iParams)
    params.assign(iParams, iParams + count);
  Fit fit;
  std::unique_ptr<KORFitting, SmoothOffsetFittingRemover> fitting(CreateFitting(nullptr, iTolerance, ADVANCED));
  fitting->SetDimension(3);
  fitting->SetNumberOfFormsAndPoints(forms, count, 0);
  for (long k = 0; k < forms; ++k)
    fitting->SetFormPoints(k + 1, &ioForms[static_cast<size_t>(k)], 0);
  if (count < 6)
    fitting->SetDegree(count - 1);
  if (iParams)
    fitting->SetParameters(params.data());
  try
  {
    fitting->Run();
    fit.form.reset(fitting->GetResult());
    fit.deviation = fitting->GetMaxDeviation();
    const double* spans = fitting->GetParameters();
    fit.pointParams.resize(static_cast<size_t>(count));
    for (long k = 0; k < count; ++k)
      fit.pointParams[static_cast<size_t>(k)] = SmoothOffsetSpanToParam(*fit.form->GetKnotVector(), spans[k]);
    return fit;
  }
  catch (const KORMathInputError&)
  {
    // The fitting refused the points: the smoothing takes them.
  }
  fitting.reset();
  double tolerance = iTolerance;
  std::unique_ptr<KORLiss, SmoothOffsetLissRemover> smoothing(CreateLiss(_factory, &ioForms.front(), tolerance, ADVANCED));
  long mode = 0;
  for (long k = 1; k < forms; ++k)
    smoothing->AddForm(&ioForms[static_cast<size_t>(k)], mode);
  if (count < 6)
  {
    long degree = count - 1;
    smoothing->SetDegree(degree);
  }
  if (iParams)
    smoothing->SetImposedParametrization(params.data());
  smoothing->Run();
  fit.form.reset(smoothing->GetMultiForm());
  fit.deviation = smoothing->GetMaxDeviation();
  const double* values = smoothing->GetParameters();
  fit.pointParams.assign(values, values + count);
  return fit;
}

void KORSmoothOffsetSurfaceMk2::FittTheSurface()
{
  const long nV = _grid.nV;
  const double toleranceU = _ruled ? _tolerance : 0.5 * _tolerance;
  _fitParamsU = _grid.u;
  _fitParamsV = _grid.v;
  _knotsU.clear();
  _knotsV.clear();

  // U: every column of a U piece is one form; the poles found replace the points.
  std::vector<std::vector<KORMathPoint>> rows;  // per U piece, poles (r, j) at r nV + j
  std::vector<long> rowStart;
  long totalRows = 0, first = 0;
  const bool breaksU = Breaks(0) > 0;
  for (const long size : _grid.piecesU)
  {
    std::vector<KORMathSetOfPointsND> forms(static_cast<size_t>(nV), KORMathSetOfPointsND(3, size));
    for (long j = 0; j < nV; ++j)
      for (long k = 0; k < size; ++k)
      {
        double xyz[3];
        _grid.points[static_cast<size_t>((first + k) * nV + j)].GetCoord(xyz);
        forms[static_cast<size_t>(j)].AddPoint(xyz);
      }
    Fit fit = FittTheCurves(forms, breaksU ? nullptr : _grid.u.data() + first, toleranceU);
    _maxDeviation += fit.deviation;
    if (breaksU)
      std::copy(fit.pointParams.begin(), fit.pointParams.end(), _fitParamsU.begin() + first);
    const long poles = fit.form->GetNumberOfCPsByForm();
    std::vector<KORMathPoint> piece(static_cast<size_t>(poles * nV));
    for (long r = 0; r < poles; ++r)
      for (long j = 0; j < nV; ++j)
        piece[static_cast<size_t>(r * nV + j)] = fit.form->GetOneControlPoint(r + 1, j + 1);
    _knotsU.push_back(*fit.form->GetKnotVector());
    rows.push_back(std::move(piece));
    rowStart.push_back(totalRows);
    totalRows += poles;
    first += size;
  }

  // V: every row of U poles, all U pieces together, is one form of each V piece.
  std::vector<std::vector<KORMathPoint>> columns;  // per V piece, poles (row, c) at row pv + c
  std::vector<long> polesV;
  if (_ruled)
  {
    _knotsV.emplace_back(1L, 0L, 1L, _vRange[0], _vRange[1] - _vRange[0]);
    std::vector<KORMathPoint> piece(static_cast<size_t>(totalRows * 2));
    for (size_t i = 0; i < rows.size(); ++i)
      for (size_t r = 0; r < rows[i].size(); ++r)
        piece[static_cast<size_t>(rowStart[i]) * 2 + r] = rows[i][r];
    columns.push_back(std::move(piece));
    polesV.push_back(2);
  }
  else
  {
    const bool breaksV = Breaks(1) > 0;
    first = 0;
    for (const long size : _grid.piecesV)
    {
      std::vector<KORMathSetOfPointsND> forms(static_cast<size_t>(totalRows), KORMathSetOfPointsND(3, size));
      for (size_t i = 0; i < rows.size(); ++i)
        for (long r = 0; r < static_cast<long>(rows[i].size()) / nV; ++r)
          for (long k = 0; k < size; ++k)
          {
            double xyz[3];
            rows[i][static_cast<size_t>(r * nV + first + k)].GetCoord(xyz);
            forms[static_cast<size_t>(rowStart[i] + r)].AddPoint(xyz);
          }
      const double toleranceV = std::max(0.5 * _tolerance, _tolerance - _maxDeviation);
      Fit fit = FittTheCurves(forms, breaksV ? nullptr : _grid.v.data() + first, toleranceV);
      _maxDeviation += fit.deviation;
      if (breaksV)
        std::copy(fit.pointParams.begin(), fit.pointParams.end(), _fitParamsV.begin() + first);
      const long poles = fit.form->GetNumberOfCPsByForm();
      std::vector<KORMathPoint> piece(static_cast<size_t>(totalRows * poles));
      for (long row = 0; row < totalRows; ++row)
        for (long c = 0; c < poles; ++c)
          piece[static_cast<size_t>(row * poles + c)] = fit.form->GetOneControlPoint(c + 1, row + 1);
      _knotsV.push_back(*fit.form->GetKnotVector());
      columns.push_back(std::move(piece));
      polesV.push_back(poles);
      first += size;
    }
  }

  // Piece (i, j): the rows of U piece i, the poles of V piece j.
  std::vector<KORNurbsSurface*> created;
  try
  {
    for (size_t i = 0; i < rows.size(); ++i)
      for (size_t j = 0; j < columns.size(); ++j)
      {
        const long poles = polesV[j];
        const long count = static_cast<long>(rows[i].size()) / nV;
        KORMathGridOfPoints net(count, poles);
        for (long r = 0; r < count; ++r)
          for (long c = 0; c < poles; ++c)
            net.SetPoint(columns[j][static_cast<size_t>((rowStart[i] + r) * poles + c)], r, c);
        created.push_back(
          _factory->CreateNurbsSurface(_knotsU[i], _knotsV[j], 0, net, nullptr, KORParameterizationAsGiven));
      }
  }
  catch (...)
  {
    for (KORNurbsSurface* surface : created)
      _factory->Remove(surface, KORITOVContainer::KORRemoveObjectOnly);
    throw;
  }
  _results.swap(created);
}

// --------------------------------------------------------------------------------------------- creation

KORSmoothOffsetSurface* CreateSmoothOffsetSurface(KORGeoFactory* iFactory, const KORSurface* iSurface, double iOffset,
                                                  double iTolerance, const KORSurLimits& iLimits, KORSkillValue iSkill)
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kSmoothOffsetName, "KORGeoFactory");
  if (!iSurface)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kSmoothOffsetName, "KORSurface");
  if (!std::isfinite(iOffset))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Offset");
  if (!std::isfinite(iTolerance))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Tolerance");
  double uLow = 0.0, vLow = 0.0, uHigh = 0.0, vHigh = 0.0;
  if (!iLimits.IsEmpty())
    iLimits.GetExtremities(uLow, vLow, uHigh, vHigh);
  // A domain without area has no offset to sample.
  if (iLimits.IsEmpty() || !(uHigh > uLow) || !(vHigh > vLow))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORSurLimits");
  if (!SmoothOffsetWithinSurface(iSurface, uLow, vLow, uHigh, vHigh))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORSurLimits");
  KORSmoothOffsetSurface* created = nullptr;
  try
  {
    created = new KORSmoothOffsetSurfaceMk2(iFactory, iSurface, iOffset, iTolerance, iLimits);
  }
  catch (const std::bad_alloc&)
  {
    KORFrFRaise(0x20002, __FILE__, __LINE__, kSmoothOffsetName);
  }
  return KORFrFRunAtCreation(created, iSkill);
}

void Remove(KORSmoothOffsetSurface*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
