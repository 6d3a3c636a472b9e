#include "KORFilletSurfaceTOV.h"

#include "Curves/KORCurveServices.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORFilletSurface.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORMathArctanCosX.h"
#include "KORMathConstants.h"
#include "KORMathPoint.h"
#include "KORMathPolynomX.h"
#include "KORMathVector.h"
#include "KORPCurveEquation.h"
#include "KORPLine.h"
#include "KORPointOnSurface.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORTOVTypeCodes.h"

#include <cmath>

// The borders of a fillet surface: two along the contacts, two across the fillet at its ends, as
// curves (or points) of the fillet's own parameter plane.

namespace
{
constexpr const char* FilletBordersMethod = "KORFilletSurfaceTOV::CreateBorders";

struct FilletCorner
{
  double u;
  double v;
};

FilletCorner FilletUV(const KORSurParam& iParam) { return FilletCorner{iParam.GetParamU(), iParam.GetParamV()}; }

// The start and end corners of a surface's current limits.
void FilletCorners(const KORSurface& iSurface, FilletCorner& oStart, FilletCorner& oEnd)
{
  KORSurParam start;
  KORSurParam end;
  iSurface.GetStartLimit(start);
  iSurface.GetEndLimit(end);
  oStart = FilletUV(start);
  oEnd = FilletUV(end);
}

// The given curve parameters, in the order iStart1, iEnd1, iStart2, iEnd2.
enum FilletBorderParam : int
{
  FilletStart1 = 0,
  FilletEnd1 = 1,
  FilletStart2 = 2,
  FilletEnd2 = 3
};

bool FilletAnyGiven(const KORCrvParam* const iParams[4])
{
  return iParams[FilletStart1] || iParams[FilletEnd1] || iParams[FilletStart2] || iParams[FilletEnd2];
}

void FilletRemove(KORGeoFactory& iFactory, KORGeometry* iObject)
{
  if (iObject)
    iFactory.Remove(iObject, KORITOVContainer::KORRemoveObjectOnly);
}

// The parameter of a p-curve at its start or end.
KORSurParam FilletUVAt(const KORPCurve& iCurve, double iT)
{
  KORCrvParam param;
  iCurve.CreateParam(iT, param);
  KORSurParam uv;
  iCurve.EvalUV(param, KORCrvEvalCommand::EvalPoint, &uv, nullptr, nullptr, nullptr);
  return uv;
}

void FilletCurveRange(const KORCurve& iCurve, double& oStart, double& oEnd)
{
  KORCrvLimits limits;
  iCurve.GetLimits(limits);
  KORCrvParam low;
  KORCrvParam high;
  limits.GetExtremities(low, high);
  oStart = low.GetParam();
  oEnd = high.GetParam();
}

void FilletLimitCurve(KORCurve& ioCurve, double iStart, double iEnd)
{
  ioCurve.SetLimits(KORCrvLimits(iStart, iEnd, ioCurve.GetParamReference()));
}
} // namespace

void KORFilletSurfaceTOV::CreateBorders(KORGeoFactory* iFactory, long iWhich, KORGeometry*& oBorder1,
                                        KORGeometry*& oBorder2, KORGeometry*& oBorder3, KORGeometry*& oBorder4,
                                        const KORCrvParam* iStart1, const KORCrvParam* iEnd1,
                                        const KORCrvParam* iStart2, const KORCrvParam* iEnd2, long iContact) const
{
  if (!iFactory)
    KORGeoThrowInputError(0x20001, "Factory pointer");
  if (iContact != 0 && iContact != 1)
    KORGeoThrowInputError(0x20006, "iContact", 0, 1);
  KORGeometry* borders[4] = {nullptr, nullptr, nullptr, nullptr};
  const KORCrvParam* const params[4] = {iStart1, iEnd1, iStart2, iEnd2};
  switch (_data.kind)
  {
  case KORFilletSurfaceTOVData::GenericFillet:
  case KORFilletSurfaceTOVData::CircularSweep:
    CreateSweepBorders(*iFactory, iWhich, borders, params);
    break;
  case KORFilletSurfaceTOVData::Cylinder:
    CreateCylinderBorders(*iFactory, iWhich, borders, params, iContact);
    break;
  case KORFilletSurfaceTOVData::Torus:
    // U along the fillet, V across, as between the contacts of a chamfer.
    CreateCanonicalBorders(iFactory, iWhich, borders, params, iContact == 0 ? _data.contact1 : _data.contact2,
                           false, _data.bordersSwapped != 0, FilletBordersMethod, true);
    break;
  case KORFilletSurfaceTOVData::Sphere:
    if (_data.configuration == 32)
      CreateGreatCircleBorders(*iFactory, iWhich, borders, params, iContact);
    else
      CreatePoleBorders(*iFactory, iWhich, borders, params);
    break;
  default:
    return;
  }
  KORGeometry** const outputs[4] = {&oBorder1, &oBorder2, &oBorder3, &oBorder4};
  for (int k = 0; k < 4; ++k)
    if (iWhich & (1L << k))
      *outputs[k] = borders[k];
}

KORSurParam KORFilletSurfaceTOV::ParamOnContact(const KORGeometry* iContact, const KORCrvParam& iParam) const
{
  const auto* curve =
    iContact && iContact->IsATypeOf(KORCurveType) ? dynamic_cast<const KORCurve*>(iContact) : nullptr;
  if (!curve)
    KORGeoThrowInternalError(0x20008, FilletBordersMethod);
  KORSurParam onRepresented;
  Represented(FilletBordersMethod).GetParam(KORPointAt(*curve, iParam), onRepresented);
  return CreateParam(onRepresented.GetParamU(), onRepresented.GetParamV());
}

KORGeometry* KORFilletSurfaceTOV::MakeSegment(KORGeoFactory& iFactory, const KORSurParam& iFrom,
                                              const KORSurParam& iTo, bool iPointWhenConfused) const
{
  auto* self = const_cast<KORSurface*>(GetSurfaceInterface());
  if (iPointWhenConfused && !Compare(iFrom, iTo))
    return iFactory.CreatePointOnSurface(iFrom, self);
  return iFactory.CreatePLine(iFrom, iTo, self);
}

KORGeometry* KORFilletSurfaceTOV::MakeSegment(KORGeoFactory& iFactory, double iU0, double iV0, double iU1,
                                              double iV1, bool iPointWhenConfused) const
{
  return MakeSegment(iFactory, CreateParam(iU0, iV0), CreateParam(iU1, iV1), iPointWhenConfused);
}

KORPCurve* KORFilletSurfaceTOV::MakeSphereContact(KORGeoFactory& iFactory,
                                                  const KORFilletSphereContact& iContact) const
{
  auto* self = const_cast<KORSurface*>(GetSurfaceInterface());
  if (iContact.form == KORFilletSphereContact::Segment)
    return iFactory.CreatePLine(CreateParam(iContact.segmentStart[0], iContact.segmentStart[1]),
                                CreateParam(iContact.segmentEnd[0], iContact.segmentEnd[1]), self);
  // A fillet read back from a record knows its sphere, not the contacts in its parameter plane.
  if (iContact.form != KORFilletSphereContact::GreatCircle)
    KORGeoThrowInternalError(0x20008, FilletBordersMethod);
  const double coefficients[2] = {iContact.c0, iContact.c1};
  const KORMathPolynomX u(1, coefficients);
  const double* law = iContact.latitudeLaw;
  const KORMathArctanCosX v(law[0], law[1], law[2], law[3], law[4]);
  return iFactory.CreatePCurveEquation(&u, &v, iContact.start, iContact.end, iContact.maxStart, iContact.maxEnd,
                                       self);
}

// U along the fillet, V across; the curve parameters are U values.
void KORFilletSurfaceTOV::CreateSweepBorders(KORGeoFactory& iFactory, long iWhich, KORGeometry* oBorders[4],
                                             const KORCrvParam* const iParams[4]) const
{
  FilletCorner h0;
  FilletCorner g;
  FilletCorners(Represented(FilletBordersMethod), h0, g);
  FilletCorner h{h0.u, g.v};
  FilletCorner l{g.u, h0.v};
  if (iParams[FilletStart2])
    h0.u = h.u = iParams[FilletStart2]->GetParam();
  if (iParams[FilletEnd2])
    l.u = g.u = iParams[FilletEnd2]->GetParam();
  const double a = iParams[FilletStart1] ? iParams[FilletStart1]->GetParam() : h0.u;
  const double d = iParams[FilletEnd1] ? iParams[FilletEnd1]->GetParam() : g.u;
  auto segment = [&](FilletCorner iFrom, FilletCorner iTo) {
    return MakeSegment(iFactory, iFrom.u, iFrom.v, iTo.u, iTo.v, true);
  };
  if (iWhich & 1)
    oBorders[0] = segment({a, h0.v}, {d, h0.v});
  if (iWhich & 2)
    oBorders[1] = segment({a, g.v}, {d, g.v});
  if (iWhich & 4)
    oBorders[2] = segment(h0, h);
  if (iWhich & 8)
    oBorders[3] = segment(l, g);
}

// U across the fillet, V along the axis; the curve parameters give V values through the contact.
void KORFilletSurfaceTOV::CreateCylinderBorders(KORGeoFactory& iFactory, long iWhich, KORGeometry* oBorders[4],
                                                const KORCrvParam* const iParams[4], long iContact) const
{
  FilletCorner hs;
  FilletCorner g;
  FilletCorners(Represented(FilletBordersMethod), hs, g);
  const KORGeometry* contact = iContact == 0 ? _data.contact1 : _data.contact2;
  auto v = [&](const KORCrvParam& iParam) { return ParamOnContact(contact, iParam).GetParamV(); };
  if (iParams[FilletStart2])
    hs.v = v(*iParams[FilletStart2]);
  if (iParams[FilletEnd2])
    g.v = v(*iParams[FilletEnd2]);
  const double a = iParams[FilletStart1] ? v(*iParams[FilletStart1]) : hs.v;
  const double d = iParams[FilletEnd1] ? v(*iParams[FilletEnd1]) : g.v;
  const FilletCorner h{hs.u, g.v};
  const FilletCorner l{g.u, hs.v};
  const bool swapped = _data.bordersSwapped != 0;
  auto line = [&](FilletCorner iFrom, FilletCorner iTo) {
    return MakeSegment(iFactory, iFrom.u, iFrom.v, iTo.u, iTo.v, false);
  };
  const double near = swapped ? g.u : hs.u;
  const double far = swapped ? hs.u : g.u;
  if (iWhich & 1)
    oBorders[0] = line({near, a}, {near, d});
  if (iWhich & 2)
    oBorders[1] = line({far, a}, {far, d});
  if (iWhich & 4)
    oBorders[2] = swapped ? line(l, hs) : line(hs, l);
  if (iWhich & 8)
    oBorders[3] = swapped ? line(g, h) : line(h, g);
}

// Both contacts on great circles: borders 1 and 2 are the contacts, 3 and 4 join them at the ends.
void KORFilletSurfaceTOV::CreateGreatCircleBorders(KORGeoFactory& iFactory, long iWhich, KORGeometry* oBorders[4],
                                                   const KORCrvParam* const iParams[4], long iContact) const
{
  const KORFilletSphereContact& first = _data.sphereContacts[KORFilletSurfaceTOVData::FirstContact];
  const KORFilletSphereContact& second = _data.sphereContacts[KORFilletSurfaceTOVData::SecondContact];
  KORPCurve* copies[2] = {MakeSphereContact(iFactory, first), nullptr};
  try
  {
    copies[1] = MakeSphereContact(iFactory, second);
    const KORGeometry* contact = iContact == 0 ? _data.contact1 : _data.contact2;
    const KORPCurve& other = *copies[iContact == 0 ? 1 : 0];
    // A given parameter: the point on the chosen contact, and the other contact's at the same u.
    auto pair = [&](const KORCrvParam& iParam, KORSurParam& oOnFirst, KORSurParam& oOnSecond) {
      const KORSurParam chosen = ParamOnContact(contact, iParam);
      const KORSurParam facing = FilletUVAt(other, _data.lastParam * chosen.GetParamU() + _data.firstParam);
      oOnFirst = iContact == 0 ? chosen : CreateParam(facing.GetParamU(), facing.GetParamV());
      oOnSecond = iContact == 0 ? CreateParam(facing.GetParamU(), facing.GetParamV()) : chosen;
    };
    double tStart = 0.0;
    double tEnd = 0.0;
    FilletCurveRange(*copies[0], tStart, tEnd);
    KORSurParam p[2] = {FilletUVAt(*copies[0], tStart), FilletUVAt(*copies[1], tStart)};
    KORSurParam q[2] = {FilletUVAt(*copies[0], tEnd), FilletUVAt(*copies[1], tEnd)};
    if (iParams[FilletStart2])
      pair(*iParams[FilletStart2], p[0], p[1]);
    if (iParams[FilletEnd2])
      pair(*iParams[FilletEnd2], q[0], q[1]);
    if (iParams[FilletStart1] || iParams[FilletEnd1])
    {
      auto t = [&](const KORCrvParam& iParam) {
        return _data.lastParam * ParamOnContact(contact, iParam).GetParamU() + _data.firstParam;
      };
      const double low = iParams[FilletStart1] ? t(*iParams[FilletStart1]) : tStart;
      const double high = iParams[FilletEnd1] ? t(*iParams[FilletEnd1]) : tEnd;
      for (KORPCurve* copy : copies)
        FilletLimitCurve(*copy, low, high);
    }
    auto onSelf = [&](const KORSurParam& iParam) { return CreateParam(iParam.GetParamU(), iParam.GetParamV()); };
    if (iWhich & 4)
      oBorders[2] = MakeSegment(iFactory, onSelf(p[0]), onSelf(p[1]), true);
    if (iWhich & 8)
      oBorders[3] = MakeSegment(iFactory, onSelf(q[0]), onSelf(q[1]), true);
  }
  catch (...)
  {
    FilletRemove(iFactory, copies[0]);
    FilletRemove(iFactory, copies[1]);
    throw;
  }
  for (int k = 0; k < 2; ++k)
  {
    if (iWhich & (1L << k))
      oBorders[k] = copies[k];
    else
      FilletRemove(iFactory, copies[k]);
  }
}

// One contact at the pole: border 1 (2 when swapped) is the moving contact, the other a point at the
// pole, and borders 3 and 4 run from the moving contact to the pole.
void KORFilletSurfaceTOV::CreatePoleBorders(KORGeoFactory& iFactory, long iWhich, KORGeometry* oBorders[4],
                                            const KORCrvParam* const iParams[4]) const
{
  const KORFilletSphereContact& moving = _data.sphereContacts[KORFilletSurfaceTOVData::MovingContact];
  KORPCurve* c = MakeSphereContact(iFactory, moving);
  const bool kept = _data.configuration != 64 && (iWhich & (_data.bordersSwapped ? 2 : 1));
  try
  {
    double tStart = 0.0;
    double tEnd = 0.0;
    FilletCurveRange(*c, tStart, tEnd);
    KORSurParam s = FilletUVAt(*c, tStart);
    KORSurParam r = FilletUVAt(*c, tEnd);
    double a = s.GetParamU();
    double d = r.GetParamU();
    const KORGeometry* contact =
      _data.contact1 && _data.contact1->IsATypeOf(KORPCurveType) ? _data.contact1 : _data.contact2;
    if (_data.configuration != 64 && FilletAnyGiven(iParams))
    {
      auto onContact = [&](const KORCrvParam& iParam) { return ParamOnContact(contact, iParam); };
      if (moving.form == KORFilletSphereContact::Segment)
      {
        auto* line = dynamic_cast<KORPLine*>(c);
        if (iParams[FilletStart2])
          a = onContact(*iParams[FilletStart2]).GetParamU();
        if (iParams[FilletEnd2])
          d = onContact(*iParams[FilletEnd2]).GetParamU();
        if (line && iParams[FilletStart1])
          line->SetStart(onContact(*iParams[FilletStart1]));
        if (line && iParams[FilletEnd1])
          line->SetEnd(onContact(*iParams[FilletEnd1]));
        s = CreateParam(a, s.GetParamV());
        r = CreateParam(d, r.GetParamV());
      }
      else
      {
        auto t = [&](const KORCrvParam* iParam, double iDefault, double* oU) {
          if (!iParam)
            return iDefault;
          const double u = onContact(*iParam).GetParamU();
          if (oU)
            *oU = u;
          return _data.lastParam * u + _data.firstParam;
        };
        double p = t(iParams[FilletStart2], tStart, &a);
        double l = t(iParams[FilletEnd2], tEnd, &d);
        double q = t(iParams[FilletStart1], tStart, nullptr);
        double m = t(iParams[FilletEnd1], tEnd, nullptr);
        if (std::fabs(p - l) < KOREpsg)
        {
          p = tStart;
          l = tEnd;
          a = s.GetParamU();
          d = r.GetParamU();
        }
        if (std::fabs(q - m) < KOREpsg)
        {
          q = tStart;
          m = tEnd;
        }
        FilletLimitCurve(*c, q, m);
        s = FilletUVAt(*c, p);
        r = FilletUVAt(*c, l);
      }
    }
    KORSurParam startLimit;
    KORSurParam endLimit;
    GetStartLimit(startLimit);
    GetEndLimit(endLimit);
    const double pole = endLimit.GetParamV();
    const KORSurParam at = CreateParam(a, pole);
    const KORSurParam bt = CreateParam(d, pole);
    const KORSurParam sOnSelf = CreateParam(s.GetParamU(), s.GetParamV());
    const KORSurParam rOnSelf = CreateParam(r.GetParamU(), r.GetParamV());
    auto* self = const_cast<KORSurface*>(GetSurfaceInterface());
    const bool swapped = _data.bordersSwapped != 0;
    const int contactRank = swapped ? 1 : 0;
    const int poleRank = swapped ? 0 : 1;
    if (iWhich & 4)
      oBorders[2] = swapped ? MakeSegment(iFactory, at, sOnSelf, false) : MakeSegment(iFactory, sOnSelf, at, false);
    if (iWhich & 8)
      oBorders[3] = swapped ? MakeSegment(iFactory, bt, rOnSelf, false) : MakeSegment(iFactory, rOnSelf, bt, false);
    if (iWhich & (1L << poleRank))
      oBorders[poleRank] = iFactory.CreatePointOnSurface(at, self);
    if (_data.configuration == 64 && (iWhich & (1L << contactRank)))
      oBorders[contactRank] = iFactory.CreatePointOnSurface(startLimit, self);
    if (_data.configuration == 64)
    {
      // The borders across run on past the pole by their own length.
      for (KORGeometry* border : {oBorders[2], oBorders[3]})
        if (auto* curve = border ? dynamic_cast<KORCurve*>(border) : nullptr)
        {
          double low = 0.0;
          double high = 0.0;
          FilletCurveRange(*curve, low, high);
          FilletLimitCurve(*curve, low, high + (high - low));
        }
    }
  }
  catch (...)
  {
    FilletRemove(iFactory, c);
    throw;
  }
  if (kept)
    oBorders[_data.bordersSwapped ? 1 : 0] = c;
  else
    FilletRemove(iFactory, c);
}
