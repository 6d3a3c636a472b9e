#include "KORAnalyticMatchSurfaceMk2.h"

#include "KORAnalyticComputerMk2.h"
#include "KORBorderTransitionChecker.h"
#include "KORFrFNurbsBipar.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORKnotVector.h"
#include "KORMatchDeviationReport.h"
#include "KORMatchFormWriter.h"
#include "KORMatchRows.h"
#include "KORMathConstants.h"
#include "KORMathGridOfVectors.h"
#include "KORMathNurbsBipar.h"
#include "KORMathNurbsMultiForm.h"
#include "KORNurbsSurface.h"
#include "KORPLine.h"
#include "KORSurVertexG2Modification.h"
#include "KORTransitionDeviationResult.h"

#include <algorithm>
#include <cmath>
#include <memory>

void KORAnalyticMatchSurfaceMk2::SetControlPoint(long iAlong, long iRow, const KORMathPoint& iPoint)
{
  const KORMatchPoleIndex at = KORMatchPole(_side, iAlong, iRow, _nU, _nV);
  _result->SetOneControlPoint(at.u, at.v, &iPoint);
}

void KORAnalyticMatchSurfaceMk2::SetWeight(long iAlong, long iRow, double iWeight)
{
  const KORMatchPoleIndex at = KORMatchPole(_side, iAlong, iRow, _nU, _nV);
  _result->SetOneWeight(at.u, at.v, iWeight);
}

KORMathPoint KORAnalyticMatchSurfaceMk2::GetControlPoint(long iAlong, long iRow) const
{
  const KORMatchPoleIndex at = KORMatchPole(_side, iAlong, iRow, _nU, _nV);
  return *_result->GetOneControlPoint(at.u, at.v);
}

double KORAnalyticMatchSurfaceMk2::GetWeight(long iAlong, long iRow) const
{
  const KORMatchPoleIndex at = KORMatchPole(_side, iAlong, iRow, _nU, _nV);
  return _result->GetOneWeight(at.u, at.v);
}

void KORAnalyticMatchSurfaceMk2::Run()
{
  // A data setter that failed leaves no working data to run on.
  if (!_working || !_computer || !_live)
    KORFrFRaise(0x2000c, __FILE__, __LINE__);
  _result = std::make_unique<KORMathNurbsBipar>(*_working);
  _start = std::make_unique<KORMathNurbsBipar>(*_working);
  try
  {
    if (_tangentContinuity == 1 && _connection == 1)
      RunProportional();
    else
    {
      _computer->SetTangentTensions(_tangentTensions[0], _tangentTensions[1]);
      _computer->SetTangentAngles(_tangentAngles[0], _tangentAngles[1]);
      _computer->SetCurvTension(_curvatureTensions);
      _computer->Run();
      KORFrFNurbsMultiForm* rows = nullptr;
      _computer->GetResult(rows);
      const std::unique_ptr<KORFrFNurbsMultiForm> owned(rows);
      if (!rows)
        KORFrFRaise(0x20002, __FILE__, __LINE__, "KORAnalyticMatchSurface");
      const long k = _connection;
      const long n = std::min(_nL, rows->GetNumberOfCPsByForm());
      const KORMathPoint* poles = rows->GetControlPoints();
      const double* weights = rows->GetWeights();
      for (long r = 0; r <= k && r < _nT; ++r)
        for (long i = 1; i <= n; ++i)
        {
          const std::size_t entry = static_cast<std::size_t>((i - 1) * (k + 1) + r);
          SetControlPoint(i, r, poles[entry]);
          if (_rational)
            SetWeight(i, r, weights ? weights[entry] : 1.0);
        }
    }
    if (_diffusion)
      RunDiffusion();
    RunDegreesBack();
    _result->SetGlobalNurbsSurface(_live);
  }
  catch (...)
  {
    _result.reset();
    _start.reset();
    throw;
  }
  _result.reset();
  _start.reset();
}

void KORAnalyticMatchSurfaceMk2::RunProportional()
{
  if (!_workingComb || _workingComb->GetNumberOfForms() < 2 || _nT < 3)
    return;
  const long n = std::min(_nL, _workingComb->GetNumberOfCPsByForm());
  const auto unit = [](const KORMathVector& iV)
  {
    const double norm = iV.Norm();
    return norm > 0.0 ? iV / norm : iV;
  };
  for (long i = 1; i <= n; ++i)
  {
    const KORMathPoint p = _workingComb->GetOneControlPoint(i, 1);
    const KORMathPoint q = _workingComb->GetOneControlPoint(i, 2);
    const KORMathPoint r2 = GetControlPoint(i, 2);
    const KORMathVector d = unit(q - p);
    double length = 0.0;
    if (_nT < 4)
    {
      const KORMathVector v = r2 - p;
      const double h = v.Norm();
      const double c = std::clamp(unit(v) * d, 0.0, 1.0);
      length = h;
      if (c >= KOREpsilon && h / (2.0 * c) <= h)
        length = h / (2.0 * c);
    }
    else
    {
      const KORMathPoint r3 = GetControlPoint(i, 3);
      const double e = (p - r3).Norm();
      const double c1 = std::clamp(unit(r2 - r3) * unit(p - r3), 0.0, 1.0);
      const double c2 = std::clamp(unit(r3 - p) * d, 0.0, 1.0);
      const double half = 0.5 * (std::acos(c1) + std::acos(c2));
      length = 2.0 * e / (3.0 * (1.0 + std::cos(half)));
    }
    SetControlPoint(i, 0, p);
    SetControlPoint(i, 1, p + length * d);
    // A rational surface keeps the comb's weights on the two rows it takes from the comb.
    if (_rational)
    {
      SetWeight(i, 0, _workingComb->IsRational() ? _workingComb->GetOneWeight(i, 1) : 1.0);
      SetWeight(i, 1, _workingComb->IsRational() ? _workingComb->GetOneWeight(i, 2) : 1.0);
    }
  }
}

void KORAnalyticMatchSurfaceMk2::RunDiffusion()
{
  const long k = _connection;
  const long h = _opposite;
  const long b = _nT - (k + 2);
  KORMathGridOfVectors field(_nU, _nV);
  if (b > 0)
  {
    const double share = 1.0 / static_cast<double>(b + 1);
    for (long i = 1; i <= _nL; ++i)
    {
      const KORMatchPoleIndex last = KORMatchPole(_side, i, k, _nU, _nV);
      const KORMathVector delta = *_result->GetOneControlPoint(last.u, last.v) - *_start->GetOneControlPoint(last.u, last.v);
      for (long j = 1; j <= b - h; ++j)
        SetControlPoint(i, k + j, GetControlPoint(i, k + j) + (static_cast<double>(b + 1 - j) * share) * delta);
      if (h > 0)
      {
        const KORMatchPoleIndex a = KORMatchPole(_side, i, _nT - 2, _nU, _nV);
        field.SetVector(share * delta, a.u - 1, a.v - 1);
        if (h == 2 && _nT >= 3)
        {
          const KORMatchPoleIndex c = KORMatchPole(_side, i, _nT - 3, _nU, _nV);
          field.SetVector((2.0 * share) * delta, c.u - 1, c.v - 1);
        }
      }
    }
  }
  if (h <= 0)
    return;
  KORNurbsSurface* temporary = _result->ConvertToNurbsSurface(_implicit);
  // Codes in the order V-start, V-end, U-start, U-end; only the opposite border keeps its join.
  long codes[4] = {-1, -1, -1, -1};
  const long oppositeSlot[4] = {1, 3, 0, 2};
  codes[oppositeSlot[_side]] = 2;
  try
  {
    KORSurVertexG2Modification* modification =
      CreateSurVertexG2Modification(_implicit, temporary, codes[0], codes[1], codes[2], codes[3], &field, BASIC);
    Remove(modification);
    const KORMathNurbsBipar modified(temporary, nullptr);
    for (long i = 1; i <= _nL; ++i)
      for (long r = _nT - 3; r <= _nT - 2; ++r)
      {
        if (r < 0 || (r == _nT - 3 && h < 2))
          continue;
        const KORMatchPoleIndex at = KORMatchPole(_side, i, r, _nU, _nV);
        _result->SetOneControlPoint(at.u, at.v, modified.GetOneControlPoint(at.u, at.v));
      }
  }
  catch (...)
  {
    _implicit->Remove(temporary, KORITOVContainer::KORRemoveObjectOnly);
    throw;
  }
  _implicit->Remove(temporary, KORITOVContainer::KORRemoveObjectOnly);
}

void KORAnalyticMatchSurfaceMk2::RunDegreesBack()
{
  const bool alongU = _longitudinalDirection == 1;
  // Across: the matched border keeps its continuity and the opposite one its own.
  const long target = _requestedTransversal > 0 ? _requestedTransversal : _initialTransversal;
  const long startOrder = _side < 2 ? _connection : _opposite;
  const long endOrder = _side < 2 ? _opposite : _connection;
  if (_workingTransversal > target)
    alongU ? _result->DecreaseDegreeV(_workingTransversal - target, startOrder, endOrder)
           : _result->DecreaseDegreeU(_workingTransversal - target, startOrder, endOrder);
  _finalDegrees[1] = alongU ? _result->GetDegreeV() : _result->GetDegreeU();

  const long g = _workingLongitudinal, f = _requestedLongitudinal, o = _initialLongitudinal;
  const long reduction = (f == 0 || o > f) ? g - o : g - f;
  if (!_homogenization && reduction > 0)
    alongU ? _result->DecreaseDegreeU(reduction, 0, 0) : _result->DecreaseDegreeV(reduction, 0, 0);
  _finalDegrees[0] = alongU ? _result->GetDegreeU() : _result->GetDegreeV();

  KORFrFNurbsMultiForm rows(_result.get(), _longitudinalDirection);
  rows.ChangeParametricSpace(_knotRange[0], _knotRange[1]);
  if (!_homogenization)
  {
    if (f > 0)
    {
      KORKnotVector knots(*_longitudinalKnots);
      if (o < f)
        knots.SetDegree(f);
      rows.ChangeKnotVector(&knots, 0, 0);
      if (f < o)
        rows.DecreaseDegree(o - f, 0, 0);
      _finalDegrees[0] = rows.GetKnotVector()->GetDegree();
    }
    else
      rows.ChangeKnotVector(_longitudinalKnots.get(), 0, 0);
  }
  _result->SetGlobal(&rows, _longitudinalDirection);
}

void KORAnalyticMatchSurfaceMk2::GetExtremitiesDirections(KORMathDirection* oBegin, KORMathDirection* oEnd,
                                                          double* oAngles)
{
  if (oAngles)
  {
    oAngles[0] = _normalAngles[0];
    oAngles[1] = _normalAngles[1];
  }
  const long kept = _connection;
  SetConnectionContinuity(1);
  Run();
  const KORMathNurbsBipar matched(_live, nullptr);
  const long nU = matched.GetNumberOfCPsU(), nV = matched.GetNumberOfCPsV();
  const long nL = _longitudinalDirection == 1 ? nU : nV;
  const auto direction = [&](long iAlong)
  {
    const KORMatchPoleIndex a = KORMatchPole(_side, iAlong, 0, nU, nV);
    const KORMatchPoleIndex b = KORMatchPole(_side, iAlong, 1, nU, nV);
    return KORMathDirection(*matched.GetOneControlPoint(b.u, b.v) - *matched.GetOneControlPoint(a.u, a.v));
  };
  KORMathDirection begin = direction(1), end = direction(nL);
  if (_isoSign == -1)
    std::swap(begin, end);
  if (oBegin)
    *oBegin = begin;
  if (oEnd)
    *oEnd = end;
  SetConnectionContinuity(kept);
  Run();
}

void KORAnalyticMatchSurfaceMk2::GetMaxDeviation(long iOrder, KORTransitionDeviationResult& oResult)
{
  if (!_live)
    return;
  KORPLine* line = KORMatchCreateBorderLine(_factory, _live, _side);
  try
  {
    KORCrvLimits lineLimits;
    line->GetLimits(lineLimits);
    KORCrvLimits curveLimits(_limits);
    KORBorderTransitionChecker checker(_factory, line, const_cast<KORCurve*>(_curve), &lineLimits, &curveLimits);
    checker.SetTransitionCheckingOrder(iOrder);
    checker.Run();
    checker.GetMaxDeviation(iOrder, oResult);
  }
  catch (...)
  {
    _factory->Remove(line, KORITOVContainer::KORRemoveObjectOnly);
    throw;
  }
  KORMatchPrintDeviation(_connection, oResult);
  _factory->Remove(line, KORITOVContainer::KORRemoveObjectOnly);
}
