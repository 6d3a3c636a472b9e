#include "KORGeometricBlendSurfaceMk2.h"

#include "BlendSurfaces/KORGeometricBlendSurfaceTools.h"
#include "KORCurve.h"
#include "KORFrFCCvLimits.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCoupling.h"
#include "KORFrFDistanceMinPtCcv.h"
#include "KORFrFGeneralBlextShape.h"
#include "KORFrFIntersectionCCvCCv.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFShapeConstraint.h"
#include "KORFrFUtiMonopar.h"
#include "KORMathInterval.h"
#include "KORMathSetOfPoints.h"

#include <memory>

namespace
{
bool GeoBlendIsPCurve(const KORCurve* iCurve) { return iCurve && iCurve->IsAKindOf("KORPCurve"); }

// Every curve of the chain lies on a surface.
bool GeoBlendAllOnSupport(const KORFrFCompositeCurve* iCurve)
{
  for (long i = 0; i < iCurve->GetNumberOfCurves(); ++i)
    if (!GeoBlendIsPCurve(iCurve->GetOneCurve(i)))
      return false;
  return true;
}

struct GeoBlendIntersectionHolder
{
  KORFrFIntersectionCCvCCv* op = nullptr;
  ~GeoBlendIntersectionHolder() { Remove(op); }
};

// A contact kept for one side of the middle of the coupling domain.
struct GeoBlendKept
{
  bool set = false;
  double w = 0.0;
  long contact = 0;
  long curve = 0;
};
} // namespace

void KORGeometricBlendSurfaceMk2::ComputeSupportsAndContacts()
{
  _supported.assign(static_cast<std::size_t>(_count), 0);
  for (long i = 0; i < _count; ++i)
  {
    const KORFrFCompositeCurve* curve = _curves[i];
    _supported[i] = curve->GetNumberOfCurves() == 0 || GeoBlendIsPCurve(curve->GetOneCurve(0));
  }
  _contacts = 0;
  _contactsOnFirst.clear();
  _contactsOnSecond.clear();
  if (_count != 2 || _intersectionOptimization)
    return;
  GeoBlendIntersectionHolder holder;
  holder.op = CreateFrFIntersectionCCvCCv(_curvesFactory, const_cast<KORFrFCompositeCurve*>(_curves[0]),
                                          const_cast<KORFrFCompositeCurve*>(_curves[1]), BASIC);
  const long n = holder.op ? holder.op->GetNumberOfPoints() : 0;
  if (n <= 0)
    return;
  KORFrFCCvParam* first = nullptr;
  KORFrFCCvParam* second = nullptr;
  holder.op->GetCCvParams(first, 0);
  holder.op->GetCCvParams(second, 1);
  const std::unique_ptr<KORFrFCCvParam[]> ownFirst(first), ownSecond(second);
  if (!first || !second)
    return;
  _contactsOnFirst.assign(first, first + n);
  _contactsOnSecond.assign(second, second + n);
  _contacts = n;
}

void KORGeometricBlendSurfaceMk2::AnalyseContacts()
{
  _shape->RemoveInversions();
  const long domains = _shape->GetNumberOfDomains();
  const KORMathInterval* firstDomain = _shape->GetOneDomain(0);
  const KORMathInterval* lastDomain = _shape->GetOneDomain(domains - 1);
  if (domains < 1 || !firstDomain || !lastDomain)
    GeoBlendRaiseNoBlend(__FILE__, __LINE__);
  const double w0 = firstDomain->GetLow();
  const double w1 = lastDomain->GetHigh();
  const double wm = 0.5 * (w0 + w1);
  KORFrFCCvParam atStart[2], atEnd[2];
  _coupling->EvalCouplingParameters(w0, atStart);
  _coupling->EvalCouplingParameters(w1, atEnd);

  GeoBlendKept lower, upper;
  auto consider = [&](double iW, long iContact, long iCurve) {
    GeoBlendKept& kept = iW < wm ? lower : upper;
    // A side still empty takes any contact; a kept one gives way only to a contact nearer the middle.
    const bool nearer = iW < wm ? iW > kept.w : iW < kept.w;
    if (!kept.set || nearer)
      kept = {true, iW, iContact, iCurve};
  };
  for (long k = 0; k < _contacts; ++k)
  {
    KORFrFCCvParam onFirst = _contactsOnFirst[k];
    KORFrFCCvParam onSecond = _contactsOnSecond[k];
    if (!_coupling->InvEvalCouplingParameters(0, onFirst) || !_coupling->InvEvalCouplingParameters(1, onSecond))
      KORFrFRaise(0x20008, __FILE__, __LINE__, "InvEvalProbleme");
    consider(onFirst.GetParameter(), k, 0);
    consider(onSecond.GetParameter(), k, 1);
  }
  if (!lower.set && !upper.set)
    GeoBlendRaiseNoBlend(__FILE__, __LINE__);
  for (const GeoBlendKept* kept : {&lower, &upper})
  {
    if (!kept->set)
      continue;
    const long c = kept->curve;
    const KORFrFCCvParam& contact = c == 0 ? _contactsOnFirst[kept->contact] : _contactsOnSecond[kept->contact];
    // The used range runs either way along the curve, by the curve's orientation in the coupling.
    const KORFrFCompositeCurve* curve = _curves[c];
    if (!curve->PositionOf(contact, atStart[c], atEnd[c]) && !curve->PositionOf(contact, atEnd[c], atStart[c]))
      GeoBlendRaiseNoBlend(__FILE__, __LINE__);
  }

  double parameters[2] = {};
  long ranks[2] = {};
  long count = 0;
  const long points = _shape->GetNumberOfPoints();
  auto chord = [&](double iW) {
    KORMathSetOfPoints section(points);
    _shape->Eval(iW, &section, nullptr);
    return section.GetPoint(points - 1) - section.GetPoint(0);
  };
  auto test = [&](const GeoBlendKept& iKept, long iDomain, long iRank) {
    if (!iKept.set)
      return;
    const KORMathInterval* domain = _shape->GetOneDomain(iDomain);
    const double delta = 0.1 * (domain->GetHigh() - domain->GetLow());
    _shape->SetWorkingDomain(iDomain);
    if (chord(iKept.w - delta) * chord(iKept.w + delta) < 0.0)
    {
      parameters[count] = iKept.w;
      ranks[count++] = iRank;
    }
  };
  test(lower, 0, 1);
  test(upper, domains - 1, 2);
  _shape->SetInversions(count, parameters, ranks);
}

void KORGeometricBlendSurfaceMk2::SetDefaultConfiguration(long& oCurveOrientation1, long& oCurveOrientation2,
                                                          long& oTransitionOrientation1, long& oTransitionOrientation2)
{
  if (_count != 2)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "GeoBlendCurves");
  const KORFrFCCvLimits* limits = _coupling->GetLimits();
  const KORFrFCCvLimits first = limits ? limits[0] : KORFrFCCvLimits(const_cast<KORFrFCompositeCurve*>(_curves[0]));
  const KORFrFCCvLimits second = limits ? limits[1] : KORFrFCCvLimits(const_cast<KORFrFCompositeCurve*>(_curves[1]));
  oCurveOrientation1 = 1;
  oCurveOrientation2 = RelativeCCvOrientation(_curves[0], first, _curves[1], second) < 0 ? -1 : 1;
  SetCurveOrientation(1, oCurveOrientation1);
  SetCurveOrientation(2, oCurveOrientation2);

  const ContinuityMode kept[2] = {_constraints[0]->GetContinuity(), _constraints[1]->GetContinuity()};
  bool tangent[2] = {};
  long m = 2;
  for (long i = 0; i < 2; ++i)
  {
    tangent[i] = GeoBlendAllOnSupport(_curves[i]);
    _constraints[i]->SetContinuity(tangent[i] ? ContinuityTangency : ContinuityPosition);
    _constraints[i]->SetSupportOrientation(1);
    m += tangent[i] ? 1 : 0;
  }
  Reshape();
  _shape->SetWorkingDomain(0);
  const KORMathInterval* domain = _shape->GetOneDomain(0);
  KORMathSetOfPoints section(m);
  _shape->Eval(0.5 * (domain->GetLow() + domain->GetHigh()), &section, nullptr);
  for (long i = 0; i < 2; ++i)
    _constraints[i]->SetContinuity(kept[i]);
  Reshape();

  // A leg that runs against the chord leaves its support on the wrong side.
  const KORMathVector chord = section.GetPoint(m - 1) - section.GetPoint(0);
  const KORMathVector leg1 = tangent[0] ? section.GetPoint(1) - section.GetPoint(0) : chord;
  const KORMathVector leg2 = tangent[1] ? section.GetPoint(m - 2) - section.GetPoint(m - 1) : -1.0 * chord;
  oTransitionOrientation1 = chord * leg1 < 0.0 ? -1 : 1;
  oTransitionOrientation2 = (-1.0 * chord) * leg2 < 0.0 ? -1 : 1;
  _constraints[0]->SetSupportOrientation(oTransitionOrientation1);
  _constraints[1]->SetSupportOrientation(oTransitionOrientation2);
}

void KORGeometricBlendSurfaceMk2::ComputeUntilTransition(KORMathPoint iPoint, KORMathPoint iTarget,
                                                         long& oOrientation) const
{
  long index = 0;
  KORCrvParam param;
  ComputeDistanceMinPtCcv(_curvesFactory, const_cast<KORFrFCompositeCurve*>(_curves[0]), iPoint, index, param);
  KORFrFCCvParam onCurve(index, param, 0.0);
  if (!_coupling->InvEvalCouplingParameters(0, onCurve))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "InvEvalProbleme");
  const long points = _shape->GetNumberOfPoints();
  KORMathSetOfPoints section(points);
  _shape->Eval(onCurve.GetParameter(), &section, nullptr);
  const KORMathPoint start = section.GetPoint(0);
  oOrientation = (iTarget - start) * (section.GetPoint(points > 1 ? 1 : 0) - start) >= 0.0 ? 1 : -1;
}
