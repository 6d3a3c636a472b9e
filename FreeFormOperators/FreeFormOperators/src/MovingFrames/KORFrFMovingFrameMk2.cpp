#include "KORFrFMovingFrameMk2.h"

#include "KORCrvEvalCommand.h"
#include "KORCurve.h"
#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCompositeCurveMapping.h"
#include "KORFrFCoupling.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFOpeInputError.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathInterval.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathTransformation.h"

#include <algorithm>

KORFrFMovingFrameMk2::KORFrFMovingFrameMk2() = default;

KORFrFMovingFrameMk2::KORFrFMovingFrameMk2(const KORFrFCompositeCurve* iGuide)
  : _guide(const_cast<KORFrFCompositeCurve*>(iGuide))
{
  _mapping = CreateCompositeCurveMapping(iGuide);
  _ownsMapping = _mapping ? 1 : 0;
}

KORFrFMovingFrameMk2::KORFrFMovingFrameMk2(KORFrFMovingFrameMk2* iSource)
{
  // The source's direction first: computing it may raise, and nothing is allocated yet.
  const KORMathDirection sourceDirection = *iSource->GetViewingDirection();
  _ownsGuide = iSource->_ownsGuide;
  _cloneMapping = iSource->_cloneMapping;
  _type = iSource->_type;
  _guide = _ownsGuide ? CreateCompositeCurve(iSource->_guide) : iSource->_guide;
  if (_cloneMapping)
  {
    _mapping = CreateCompositeCurveMapping(_guide);
    _ownsMapping = _mapping ? 1 : 0;
  }
  else
    _mapping = iSource->_mapping;
  _viewingDirection = new KORMathDirection(sourceDirection);
  _viewingDirectionComputed = iSource->_viewingDirectionComputed;
  if (iSource->_movingDomain)
    _movingDomain = new KORMathInterval(*iSource->_movingDomain);
  _domainCount = iSource->_domainCount;
  if (iSource->_domains && _domainCount > 0)
    _domains = new KORMathInterval[_domainCount];
  if (_domains)
    std::copy(iSource->_domains, iSource->_domains + _domainCount, _domains);
  if (iSource->_startArcs && iSource->_endArcs && _domainCount > 0)
  {
    _startArcs = new long[_domainCount];
    _endArcs = new long[_domainCount];
    std::copy(iSource->_startArcs, iSource->_startArcs + _domainCount, _startArcs);
    std::copy(iSource->_endArcs, iSource->_endArcs + _domainCount, _endArcs);
  }
  _workingDomain = iSource->_workingDomain;
  _windowLow = iSource->_windowLow;
  _windowHigh = iSource->_windowHigh;
  _parametric = iSource->_parametric;
  _factory = iSource->_factory;
}

KORFrFMovingFrameMk2::~KORFrFMovingFrameMk2()
{
  delete _viewingDirection;
  if (_ownsGuide)
    Remove(_guide);
  if (_ownsMapping)
    Remove(_mapping);
  delete _movingDomain;
  CleanDomainsAndIndex();
}

// ---------------------------------------------------------------------------------------------- state

unsigned char KORFrFMovingFrameMk2::IsATypeOf(KORMovingFrameType iType) const
{
  return iType == _type && _type >= KORMovingFrameParallelToPlane && _type <= KORMovingFramePseudoOrthogonalTwoCurves;
}

KORMathInterval* KORFrFMovingFrameMk2::GetOneDomain(long iIndex) const
{
  if (!_domains || iIndex < 0 || iIndex >= _domainCount)
    return nullptr;
  return _domains + iIndex;
}

void KORFrFMovingFrameMk2::CleanDomainsAndIndex()
{
  ForgetLastEvals();
  delete[] _domains;
  delete[] _startArcs;
  delete[] _endArcs;
  _domains = nullptr;
  _startArcs = nullptr;
  _endArcs = nullptr;
  _workingDomain = 0;
  _domainCount = 0;
  _windowLow = 0.0;
  _windowHigh = 0.0;
}

void KORFrFMovingFrameMk2::SetDomains(KORMathInterval* iDomains, long iCount, long* iStartArcs, long* iEndArcs)
{
  // Domains without their arcs cannot force an arc at the window's ends: refused before anything changes.
  if (iCount > 0 && (!iDomains || !iStartArcs || !iEndArcs))
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFMovingFrameMk2::SetDomains",
                iDomains ? "long" : "KORMathInterval");
  // Arcs the guide does not have would be evaluated at the window's ends.
  const long arcs = _guide ? _guide->GetNumberOfCurves() : 0;
  for (long i = 0; _guide && i < iCount; ++i)
    if (iStartArcs[i] < 0 || iStartArcs[i] >= arcs || iEndArcs[i] < 0 || iEndArcs[i] >= arcs)
      KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFrFMovingFrameMk2::SetDomains");
  CleanDomainsAndIndex();
  if (iCount <= 0)
    return;
  _domainCount = iCount;
  _domains = new KORMathInterval[iCount];
  _startArcs = new long[iCount];
  _endArcs = new long[iCount];
  std::copy(iDomains, iDomains + iCount, _domains);
  std::copy(iStartArcs, iStartArcs + iCount, _startArcs);
  std::copy(iEndArcs, iEndArcs + iCount, _endArcs);
}

void KORFrFMovingFrameMk2::SetWorkingDomain(long iIndex)
{
  if (iIndex < 0 || iIndex >= _domainCount)
    return;
  ForgetLastEvals();
  _workingDomain = iIndex;
  const double low = _domains[iIndex].GetLow();
  const double length = _domains[iIndex].GetHigh() - low;
  _windowLow = low + 0.1 * length;
  _windowHigh = low + 0.9 * length;
}

const KORMathDirection* KORFrFMovingFrameMk2::GetViewingDirection()
{
  if (!_viewingDirection)
    ComputeViewingDirection();
  return _viewingDirection;
}

const KORMathDirection& KORFrFMovingFrameMk2::ViewingDirection() { return *GetViewingDirection(); }

void KORFrFMovingFrameMk2::StoreViewingDirection(const KORMathVector& iDirection)
{
  delete _viewingDirection;
  _viewingDirection = new KORMathDirection(iDirection);
}

KORMovingFrameStruct KORFrFMovingFrameMk2::GetMFStruct()
{
  KORMovingFrameStruct description;
  const bool known = _type == KORMovingFrameParallelToPlane || _type == KORMovingFramePseudoOrthogonal ||
                     _type == KORMovingFrameOrthogonalTwoCurves || _type == KORMovingFramePseudoOrthogonalTwoCurves;
  description._type = known ? _type : KORMovingFrameOrthogonal;
  description._viewingDirection = _viewingDirectionComputed ? nullptr : _viewingDirection;
  return description;
}

void KORFrFMovingFrameMk2::SetViewingDirection(const KORMathDirection& iDirection)
{
  StoreViewingDirection(iDirection);
  _viewingDirectionComputed = 0;
}

void KORFrFMovingFrameMk2::SetCcvMasterGuide(KORFrFCompositeCurve* iGuide)
{
  if (_viewingDirection && _viewingDirectionComputed)
  {
    delete _viewingDirection;
    _viewingDirection = nullptr;
  }
  if (_ownsGuide)
    Remove(_guide);
  _ownsGuide = 0;
  _guide = iGuide;
  ReplaceMapping();
}

void KORFrFMovingFrameMk2::ReplaceMapping()
{
  ForgetLastEvals();
  // A mapping shared with the frame this one was duplicated from stays with that frame.
  if (_ownsMapping)
    Remove(_mapping);
  _mapping = CreateCompositeCurveMapping(_guide);
  _ownsMapping = _mapping ? 1 : 0;
}

void KORFrFMovingFrameMk2::SetMovingDomain(KORMathInterval* iDomain)
{
  if (!iDomain)
    return;
  if (_movingDomain)
    *_movingDomain = *iDomain;
  else
    _movingDomain = new KORMathInterval(*iDomain);
}

// ---------------------------------------------------------------------------------------------- evaluation

long KORFrFMovingFrameMk2::MappedArc(double iT, int iOrder, double* oU) const
{
  const long orders = iOrder >= 3 ? 15 : iOrder == 2 ? 7 : iOrder == 1 ? 3 : 1;
  long arc = 0;
  if (_domainCount > 0 && (iT < _windowLow || iT > _windowHigh))
  {
    arc = iT < _windowLow ? _startArcs[_workingDomain] : _endArcs[_workingDomain];
    _mapping->SubEval(&iT, 1, orders, &arc, oU, oU + 1, oU + 2, oU + 3);
    return arc;
  }
  _mapping->Eval(&iT, 1, orders, &arc, oU, oU + 1, oU + 2, oU + 3);
  return arc;
}

void KORFrFMovingFrameMk2::EvalParametric(double iT, KORMathPoint* oP, KORMathVector* oD1, KORMathVector* oD2,
                                          KORMathVector* oD3) const
{
  KORFrFCCvParam param;
  Eval(iT, param);
  long command = KORCrvEvalCommand::PointFlag;
  command |= oD1 ? KORCrvEvalCommand::FirstDerivFlag : 0;
  command |= oD2 ? KORCrvEvalCommand::SecondDerivFlag : 0;
  command |= oD3 ? KORCrvEvalCommand::ThirdDerivFlag : 0;
  KORMathPoint point;
  // The composite curve orients D1 and D3 on a backwards arc and leaves D2 as it is.
  _guide->Eval(param, KORCrvEvalCommand(command), &point, oD1, oD2, oD3);
  if (oP)
    *oP = point;
}

void KORFrFMovingFrameMk2::Eval(double iT, KORMathPoint* oP, KORMathVector* oD1, KORMathVector* oD2,
                                KORMathVector* oD3) const
{
  if (_parametric)
  {
    EvalParametric(iT, oP, oD1, oD2, oD3);
    return;
  }
  if (!_mapping)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFMovingFrameMk2::Eval", "KORFrFCompositeCurve");
  const int order = oD3 ? 3 : oD2 ? 2 : oD1 ? 1 : 0;
  LastEval& last = _lastEvals[order];
  if (!last.known || iT != last.t)
    EvalOrder(iT, order, last);
  if (oP)
    *oP = last.point;
  if (oD1)
    *oD1 = last.d1;
  if (oD2)
    *oD2 = last.d2;
  if (oD3)
    *oD3 = last.d3;
}

void KORFrFMovingFrameMk2::ForgetLastEvals() const
{
  for (LastEval& last : _lastEvals)
    last.known = 0;
}

void KORFrFMovingFrameMk2::EvalOrder(double iT, int iOrder, LastEval& oLast) const
{
  double u[4] = {};
  const long arc = MappedArc(iT, iOrder, u);
  const KORCurve* curve = _guide->GetOneCurve(arc);
  const KORFrFCCvParam param(arc, KORCrvParam(u[0], curve->GetParamReference()), 0.0);
  // u runs along the curve's own parameter while the composite curve gives derivatives along the arc's
  // orientation: every derivative of u changes sign on a backwards arc so that each product is the
  // curve's own.
  const double o = static_cast<double>(_guide->GetOneCrvOrientation(arc));
  const double du = o * u[1], d2u = o * u[2], d3u = o * u[3];
  static const KORCrvEvalCommand commands[4] = {KORCrvEvalCommand::EvalPoint,
                                                KORCrvEvalCommand::EvalUpToFirstDerivative,
                                                KORCrvEvalCommand::EvalUpToSecondDerivative,
                                                KORCrvEvalCommand::EvalUpToThirdDerivative};
  KORMathPoint point;
  KORMathVector c1, c2, c3;
  _guide->Eval(param, commands[iOrder], &point, iOrder >= 1 ? &c1 : nullptr, iOrder >= 2 ? &c2 : nullptr,
               iOrder >= 3 ? &c3 : nullptr);
  oLast.t = iT;
  oLast.known = 1;
  oLast.point = point;
  if (iOrder >= 1)
    oLast.d1 = du * c1;
  if (iOrder >= 2)
    oLast.d2 = d2u * c1 + (du * du) * c2;
  if (iOrder >= 3)
    oLast.d3 = d3u * c1 + (3.0 * du * d2u) * c2 + (du * du * du) * c3;
}

void KORFrFMovingFrameMk2::Eval(double iT, KORFrFCCvParam& oParam) const
{
  if (_parametric)
  {
    if (!_coupling || _couplingCurve < 1 || _couplingCurve > _coupling->GetNumberOfCurve())
      KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFMovingFrameMk2::Eval", "KORFrFCoupling");
    long arc = 0;
    KORCrvParam param;
    _coupling->EvalCouplingParameters(iT, _couplingCurve - 1, arc, param);
    oParam.SetCrvIndex(arc);
    oParam.SetCrvParam(param);
    return;
  }
  if (!_mapping)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFMovingFrameMk2::Eval", "KORFrFCompositeCurve");
  double u[4] = {};
  const long arc = MappedArc(iT, 0, u);
  oParam.SetCrvIndex(arc);
  oParam.SetCrvParam(KORCrvParam(u[0], _guide->GetOneCurve(arc)->GetParamReference()));
}

void KORFrFMovingFrameMk2::CoupledEnds(double iX, KORMathPoint& oFirst, KORMathPoint& oLast) const
{
  const long count = _coupling ? _coupling->GetNumberOfCurve() : 0;
  const KORFrFCompositeCurve* first = count > 0 ? _coupling->GetOneCompositeCurve(0) : nullptr;
  const KORFrFCompositeCurve* last = count > 0 ? _coupling->GetOneCompositeCurve(count - 1) : nullptr;
  if (!first || !last)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFMovingFrameMk2::CoupledEnds", "KORFrFCompositeCurve");
  long arc0 = 0, arc1 = 0;
  KORCrvParam param0, param1;
  const bool single = _coupling->EvalCouplingParameters(iX, 0, arc0, param0) &&
                      _coupling->EvalCouplingParameters(iX, count - 1, arc1, param1);
  // A coupling without the one-curve form (the curvilinear one) answers for all curves at once.
  if (!single)
  {
    _coupledArcs.resize(static_cast<std::size_t>(count));
    _coupledParams.resize(static_cast<std::size_t>(count));
    _coupling->EvalCouplingParameters(iX, _coupledArcs.data(), _coupledParams.data());
    arc0 = _coupledArcs.front();
    param0 = _coupledParams.front();
    arc1 = _coupledArcs.back();
    param1 = _coupledParams.back();
  }
  first->EvalPoint(KORFrFCCvParam(arc0, param0, 0.0), &oFirst);
  last->EvalPoint(KORFrFCCvParam(arc1, param1, 0.0), &oLast);
}

void KORFrFMovingFrameMk2::AxisAt(double iT, KORMathAxis& oAxis)
{
  KORMathPoint origin;
  KORMathDirection d1, d2, d3;
  GetAxisSystem(iT, origin, d1, d2, d3);
  oAxis.SetOrigin(origin);
  oAxis.SetDirections(d1, d2, d3);
}

void KORFrFMovingFrameMk2::TangentAxisAt(double iT, KORMathPoint& oOrigin, KORMathDirection& oD1,
                                         KORMathDirection& oD2, KORMathDirection& oD3)
{
  KORMathVector tangent;
  Eval(iT, &oOrigin, &tangent, nullptr, nullptr);
  oD3 = KORMathDirection(tangent);
  oD2 = ViewingDirection();
  ComputeAxis(oD1, oD2, oD3);
}

void KORFrFMovingFrameMk2::TangentAxisAt(const KORFrFCCvParam& iParam, KORMathAxis& oAxis)
{
  KORMathPoint origin;
  KORMathVector tangent;
  GetCcvMasterGuide()->Eval(iParam, KORCrvEvalCommand::EvalUpToFirstDerivative, &origin, &tangent, nullptr, nullptr);
  KORMathDirection d1, d2 = ViewingDirection(), d3(tangent);
  ComputeAxis(d1, d2, d3);
  oAxis.SetOrigin(origin);
  oAxis.SetDirections(d1, d2, d3);
}

void KORFrFMovingFrameMk2::Dump(double iT)
{
  KORMathPoint origin;
  KORMathDirection d1, d2, d3;
  GetAxisSystem(iT, origin, d1, d2, d3);
}

KORMathPlane* KORFrFMovingFrameMk2::GetSectionPlane(double iT)
{
  KORMathPoint origin;
  KORMathDirection d1, d2, d3;
  GetAxisSystem(iT, origin, d1, d2, d3);
  return new KORMathPlane(origin, d1, d2);
}

KORMathTransformation* KORFrFMovingFrameMk2::TransformLocalToGlobal(double iT)
{
  KORMathAxis axis;
  GetAxisSystem(iT, axis);
  return new KORMathTransformation(KORMathOIJK, axis);
}

KORMathTransformation* KORFrFMovingFrameMk2::TransformGlobalToLocal(double iT)
{
  KORMathAxis axis;
  GetAxisSystem(iT, axis);
  return new KORMathTransformation(axis, KORMathOIJK);
}

void KORFrFMovingFrameMk2::ComputeMovingDomain(KORGeoFactory* iFactory, KORMathPoint& iA, KORMathPoint& iB)
{
  // A kind without projection leaves the status alone: it starts at 0 so that it reads as none.
  long status = 0;
  double tA = Project(iFactory, iA, status);
  if (status == 0)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFMovingFramemk2::ComputeMovingDomain", "StartPointProjection");
  status = 0;
  double tB = Project(iFactory, iB, status);
  if (status == 0)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFMovingFramemk2::ComputeMovingDomain", "EndPointProjection");
  if (tB < tA)
    std::swap(tA, tB);
  KORMathInterval domain;
  domain.SetLow(tA);
  domain.SetHigh(tB);
  SetMovingDomain(&domain);
}

// ---------------------------------------------------------------------------------------------- not available

void KORFrFMovingFrameMk2::Project(KORGeoFactory*, const KORMathPoint&, long& oCount, double*& oParams, long, double)
{
  oCount = 0;
  oParams = nullptr;
}

void KORFrFMovingFrameMk2::Project(KORGeoFactory*, const KORMathPoint&, long& oCount, KORFrFCCvParam*& oParams)
{
  oCount = 0;
  oParams = nullptr;
}

void KORFrFMovingFrameMk2::Project(KORGeoFactory*, const KORMathPoint&, KORMathAxis&, long& oStatus) { oStatus = 0; }

void KORFrFMovingFrameMk2::Project(KORGeoFactory*, const KORMathPoint&, long& oCount, double*& oParams)
{
  oCount = 0;
  oParams = nullptr;
}

double KORFrFMovingFrameMk2::Project(KORGeoFactory*, const KORMathPoint&, long&) { return -1.0; }

unsigned char KORFrFMovingFrameMk2::EvalNormal(double, double*, double*, double*, double*, double*, double*)
{
  return 0;
}

unsigned char KORFrFMovingFrameMk2::EvalAxis(double, double*, double*, double*) { return 0; }

// ---------------------------------------------------------------------------------------------- vectors

void KORFrFMovingFrameMk2::Vect(const double* iA, const double* iB, double* oOut)
{
  const double x = iA[1] * iB[2] - iA[2] * iB[1];
  const double y = iA[2] * iB[0] - iA[0] * iB[2];
  const double z = iA[0] * iB[1] - iA[1] * iB[0];
  oOut[0] = x;
  oOut[1] = y;
  oOut[2] = z;
}

double KORFrFMovingFrameMk2::Scal(const double* iA, const double* iB)
{
  return iA[0] * iB[0] + iA[1] * iB[1] + iA[2] * iB[2];
}

double KORFrFMovingFrameMk2::norm2(const double* iA) { return Scal(iA, iA); }

void KORFrFMovingFrameMk2::Deriv(const double* iV, const double* iU, double iK, double* oOut)
{
  const double vu = Scal(iV, iU);
  for (int i = 0; i < 3; ++i)
    oOut[i] = iK * (iV[i] - vu * iU[i]);
}

void KORFrFMovingFrameMk2::Deriv2(const double* iP, const double* iQ, const double* iU, const double* iDU, double iX,
                                  double* oOut)
{
  const double o = Scal(iP, iU);
  const double r = Scal(iP, iDU) + Scal(iU, iQ);
  const double inverse = iX > 0.0 ? 1.0 / iX : 0.0;
  for (int i = 0; i < 3; ++i)
    oOut[i] = (iQ[i] - o * iDU[i] - r * iU[i]) * inverse - (iP[i] - o * iU[i]) * o * inverse * inverse;
}
