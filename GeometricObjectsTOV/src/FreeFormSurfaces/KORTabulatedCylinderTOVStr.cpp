#include "KORTabulatedCylinderTOV.h"

#include "Curves/KORCurveServices.h"
#include "KORCloneManager.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORLine.h"
#include "KORListPtrKORITOVObject.h"
#include "KORListValKORString.h"
#include "KORMathConstants.h"
#include "KORLinearTransfoSurface.h"
#include "KORMathLine.h"
#include "KORMathOutput.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation1D.h"
#include "KORMathTransformation2D.h"
#include "KORPLine.h"
#include "KORRawCollint.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "KORTabulatedCylinder.h"
#include "KORTransfoManager.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Iso-parametric curves, confusion, copies, moves, links, dump and record of the tabulated cylinder.

// --- Iso-parametric curves ---------------------------------------------------------------------------

KORCurve* KORTabulatedCylinderTOV::ExtractTranslatedProfile(double iV, KORGeoFactory* iFactory) const
{
  KORCurve* profile = _data.profile;
  KORCurve* copy = nullptr;
  try
  {
    {
      // A duplicating manager: the copy is a new curve even when v is 0, so that the profile itself
      // is never re-limited nor handed out.
      KORTransfoManager manager(KORMathTransformation(iV * _data.direction), iFactory,
                                KORTransfoManager::KORTransfoDuplicateAll);
      manager.Add(profile, nullptr);
      manager.Run();
      copy = dynamic_cast<KORCurve*>(manager.ReadImage(profile));
    }
    if (!copy || copy == profile)
      return nullptr;
    if (KORTOVObject* impl = KORTOVObject::GetImpl(copy); impl && !impl->IsExplicit())
      impl->SetExplicit();
    KORCrvLimits mapped;
    MappedProfileLimits(mapped);
    KORCrvLimits limits;
    copy->GetLimits(limits);
    limits.SetExtremities(mapped.GetLowParam(), mapped.GetHighParam(), limits.GetReference());
    copy->SetLimits(limits);
    return copy;
  }
  catch (...)
  {
    if (copy && copy != profile)
    {
      try
      {
        iFactory->Remove(copy, KORITOVContainer::KORRemoveObjectOnly);
      }
      catch (...)
      {
      }
    }
    return nullptr;
  }
}

KORCurve* KORTabulatedCylinderTOV::ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam,
                                                             KORGeoFactory* iFactory) const
{
  if (!iFactory)
    KORGeoThrowInputError(0x20001, "Factory pointer");
  if (iIso == KORIsoParameterU)
  {
    KORMathPoint point;
    EvalProfile(iParam, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
    KORSurParam low;
    KORSurParam high;
    GetStartLimit(low);
    GetEndLimit(high);
    return iFactory->CreateLine(point + low.GetLocalParamV() * _data.direction,
                                point + high.GetLocalParamV() * _data.direction);
  }
  if (iIso != KORIsoParameterV)
    return nullptr;
  Profile("KORTabulatedCylinderTOV::ExtractIsoParametricCurve");
  if (_data.uScale >= 0.0)
    return ExtractTranslatedProfile(iParam.GetLocalParamV(), iFactory);
  KORSurParam low;
  KORSurParam high;
  GetStartLimit(low);
  GetEndLimit(high);
  for (KORSurParam* end : {&low, &high})
  {
    end->SetLocalParamV(iParam.GetLocalParamV());
    end->SetPatchNumberV(iParam.GetPatchNumberV());
  }
  auto* self = const_cast<KORSurface*>(GetSurfaceInterface());
  return iFactory->CreatePLine(low, high, self);
}

// --- Confusion ---------------------------------------------------------------------------------------

namespace
{
// The parameter at the middle of the U range and the low end of the V range.
KORSurParam TabCylMiddleLow(const KORSurface& iSurface)
{
  KORSurLimits limits;
  iSurface.GetLimits(limits);
  return KORSurParam(0.5, 0.0, limits);
}
} // namespace

unsigned char KORTabulatedCylinderTOV::IsConfused(const KORMathTransformation& iTransformation,
                                                  const KORSurface* iOther, KORMathTransformation2D* oMapping) const
{
  const KORSurface* rep = iOther ? iOther->GetGeometricRep() : nullptr;
  const auto* other = dynamic_cast<const KORTabulatedCylinder*>(rep);
  if (!other || !rep->IsATypeOf(KORTabulatedCylinderTOVConstants.typeCode))
    return KORSurfaceTOV::IsConfused(iTransformation, iOther, oMapping);
  const KORCurve& profile = Profile("KORTabulatedCylinderTOV::IsConfused");
  const KORCurve* otherProfile = other->GetProfile();
  if (!otherProfile)
    return 0;

  KORMathVector du;
  KORMathVector dv;
  EvalFirstDeriv(TabCylMiddleLow(*GetSurfaceInterface()), du, dv);
  const KORMathVector w1 = iTransformation.Apply(dv);
  KORMathVector w2;
  rep->EvalFirstDeriv(TabCylMiddleLow(*rep), du, w2);
  if (!w1.IsParallel(w2))
    return 0;
  const double sigma = (w1 * w2 < 0.0 ? -1.0 : 1.0) * w1.Norm() / w2.Norm();

  KORMathTransformation1D curveMap;
  KORMathTransformation slide;
  const auto confusedUnder = [&](const KORMathVector& iShift) {
    slide = KORMathTransformation(iShift);
    // The slide along W applies after T: the other profile is C1 moved by T, then slid.
    return profile.IsConfused(slide * iTransformation, otherProfile, &curveMap) != 0;
  };
  bool confused = profile.IsConfused(iTransformation, otherProfile, &curveMap) != 0;
  if (!confused)
  {
    KORCrvLimits limits;
    GetProfileLimits(limits);
    const KORCrvParam middle(0.5, limits);
    KORMathPoint c1;
    profile.Eval(middle, KORCrvEvalCommand::EvalPoint, &c1, nullptr, nullptr, nullptr);
    const KORMathPoint p1 = iTransformation.Apply(c1);
    KORCrvParam q2;
    otherProfile->CreateParam(middle.GetParam(), q2);
    KORMathPoint p2;
    KORMathVector t2;
    otherProfile->Eval(q2, KORCrvEvalCommand(3), &p2, &t2, nullptr, nullptr);
    const KORMathVector d = p2 - p1;
    const KORMathLine l1(p1, w1);
    if (w1.IsParallel(d))
      confused = confusedUnder(d);
    if (!confused)
    {
      const KORMathLine l2(p2, t2);
      const double tolerance = KOREpsg * std::max(p2.DistanceTo(KORMathPoint()), p1.DistanceTo(KORMathPoint()));
      double lambda1 = 0.0;
      double lambda2 = 0.0;
      double distance = 0.0;
      const int count = l1.DistanceTo(l2, lambda1, lambda2, &distance);
      if (distance < tolerance && count == 1)
        confused = confusedUnder(lambda1 * w1);
    }
    if (!confused)
    {
      KORCrvParam start;
      KORCrvParam end;
      otherProfile->GetStartLimit(start);
      otherProfile->GetEndLimit(end);
      const KORCrvParam far = std::fabs(q2.GetParam() - start.GetParam()) >= std::fabs(end.GetParam() - q2.GetParam())
                                ? start
                                : end;
      KORMathPoint k;
      otherProfile->Eval(far, KORCrvEvalCommand::EvalPoint, &k, nullptr, nullptr, nullptr);
      if (!t2.IsParallel(k - p2))
      {
        const KORMathPlane plane(p2, p2 + t2, k);
        double lambda = 0.0;
        double u = 0.0;
        double v = 0.0;
        if (Intersect(plane, l1, lambda, u, v) == 1)
          confused = confusedUnder(lambda * w1);
      }
    }
  }
  if (!confused)
    return 0;
  if (oMapping)
  {
    const double kappa = (slide.GetVector() * w1) / w1.SquareNorm();
    KORMathTransformation1D otherU;
    rep->GetMappingU(otherU);
    const KORMathTransformation1D inverse(1.0 / _data.uScale, -_data.uShift / _data.uScale);
    const KORMathTransformation1D u = inverse * curveMap * otherU;
    *oMapping = KORMathTransformation2D(u.GetMatrix1D(), 0.0, 0.0, sigma, u.GetVector1D(), -kappa * sigma);
  }
  return 1;
}

// --- Copies and moves --------------------------------------------------------------------------------

KORTabulatedCylinderTOV* KORTabulatedCylinderTOV::NewCopy(KORGeoFactory* iTarget, KORCurve* iProfile) const
{
  auto* copy = KORCurveServices::NewInFactory<KORTabulatedCylinderTOV>(iTarget);
  try
  {
    copy->_data = _data;
    copy->_data.profile = nullptr;
    copy->AttachProfile(iProfile);
  }
  catch (...)
  {
    copy->Clear();
    KORCurveServices::Discard(iTarget, copy->GetInterface());
    throw;
  }
  return copy;
}

void KORTabulatedCylinderTOV::MapProfileParameter(const KORMathTransformation1D* iMap)
{
  if (!iMap)
    return;
  _data.uScale = iMap->GetMatrix1D() * _data.uScale;
  _data.uShift = iMap->GetMatrix1D() * _data.uShift + iMap->GetVector1D();
}

KORITOVObject* KORTabulatedCylinderTOV::Clone(KORCloneManager& iManager) const
{
  KORCurve* profile = _data.profile;
  KORCurve* image = profile ? dynamic_cast<KORCurve*>(iManager.ComputeImage(profile)) : nullptr;
  KORTabulatedCylinderTOV* copy = NewCopy(iManager.GetFactory(), image);
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

void KORTabulatedCylinderTOV::Move3D(KORTransfoManager& iManager)
{
  KORMathTransformation* move = nullptr;
  iManager.GetMathTransformation(move);
  double ratio = 1.0;
  if (!move || !iManager.IsSimilitude(&ratio))
    KORGeoThrowInternalError(0x20008, "KORTabulatedCylinderTOV::Move3D");
  // Checked before anything changes, so that a refused move leaves the surface whole.
  const bool identity = move->IsIdentity() != 0;
  if (!identity)
    CheckCurveLength(DirectionLength() * std::fabs(ratio) * (_data.end - _data.start), 1);
  KORCurve* image = nullptr;
  KORMathTransformation1D* map = nullptr;
  iManager.ComputeW(_data.profile, image, map);
  if (image && image != _data.profile)
    AttachProfile(image);
  MapProfileParameter(map);
  if (!identity)
    _data.direction = move->Apply(_data.direction);
  IsModified();
}

KORGeometry* KORTabulatedCylinderTOV::CloneAndMove3D(KORTransfoManager& iManager)
{
  KORMathTransformation* move = nullptr;
  iManager.GetMathTransformation(move);
  if (!move)
    KORGeoThrowInternalError(0x20008, "KORTabulatedCylinderTOV::CloneAnfMove3D");
  double ratio = 1.0;
  if (!iManager.IsSimilitude(&ratio))
  {
    KORGeoFactory* factory = iManager.GetFactory();
    if (!factory)
      KORGeoThrowInternalError(0x20008, "KORTabulatedCylinderTOV::CloneAnfMove3D");
    auto* self = static_cast<KORSurface*>(static_cast<KORTabulatedCylinder*>(GetInterface()));
    return static_cast<KORGeometry*>(factory->CreateLinearTransfoSurface(*move, self));
  }
  KORCurve* image = nullptr;
  KORMathTransformation1D* map = nullptr;
  iManager.ComputeW(_data.profile, image, map);
  KORTabulatedCylinderTOV* copy = NewCopy(iManager.GetFactory(), image ? image : _data.profile);
  copy->MapProfileParameter(map);
  if (!move->IsIdentity())
    copy->_data.direction = move->Apply(_data.direction);
  copy->IsModified();
  return static_cast<KORGeometry*>(static_cast<KORTabulatedCylinder*>(copy->GetInterface()));
}

void KORTabulatedCylinderTOV::GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType, KORRawCollint* oTypes,
                                          KORListValKORString* oNames) const
{
  ClearLinks(oLinks, oTypes, oNames);
  AddLink(_data.profile, 0, "Curve", oLinks, oTypes, oNames);
}

// --- Persistence -------------------------------------------------------------------------------------

long KORTabulatedCylinderTOV::GetSize() const { return static_cast<long>(sizeof(KORTabulatedCylinderTOV)); }

int KORTabulatedCylinderTOV::GetType() const { return KORTabulatedCylinderTOVConstants.typeNumber; }

void KORTabulatedCylinderTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << " Dump TabulatedCylinder values : " << KORTOVOutput::endl;
  oOutput << " ------------------------------_ " << KORTOVOutput::endl;
  oOutput << " Direction          : " << _data.direction << KORTOVOutput::endl;
  oOutput << " From " << _data.start << " to " << _data.end << KORTOVOutput::endl;
  oOutput << " Refers to Curve " << (_data.profile ? _data.profile->GetPersistentTag() : 0UL) << KORTOVOutput::endl;
  oOutput << " from " << _data.uLowArc << "," << _data.uLow << " to " << _data.uHighArc << "," << _data.uHigh
          << KORTOVOutput::endl;
  oOutput << " Scale on U Parameter is " << _data.uScale << KORTOVOutput::endl;
  oOutput << " Shift on U Parameter is " << _data.uShift << KORTOVOutput::endl;
}

void KORTabulatedCylinderTOV::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(1);
  ioStream.WriteObject(_data.profile);
  double w[3] = {0.0, 0.0, 0.0};
  _data.direction.GetCoord(w);
  for (double value : {w[0], w[1], w[2], _data.start, _data.end, _data.uScale, _data.uShift, _data.uLow, _data.uHigh})
    ioStream.WriteDouble(value);
  ioStream.WriteLong(_data.uLowArc);
  ioStream.WriteLong(_data.uHighArc);
}

void KORTabulatedCylinderTOV::UnStream(KORTOVStream& ioStream)
{
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  if (links == 0)
    KORGeoThrowIntError(4, "GeoObIntInvalidParameterValue");
  KORCurve* profile = nullptr;
  UnStreamData(ioStream, profile, KORFullSubscription);
  ioStream.SkipRemainingLinkedObjectsToRead();
  // The subscription taken by the reading is the one this surface holds.
  if (_profileHeld && _data.profile && _data.profile != profile)
    SubscribeTo(nullptr, _data.profile, KORFullSubscription);
  _data.profile = profile;
  _profileHeld = profile != nullptr;
  if (!profile)
    KORGeoThrowIntError(4, "GeoObIntInvalidParameterValue");

  const std::vector<double> values = KORTOVRecordValues::ReadFinite(ioStream, 9);
  long arcs[2] = {1, 1};
  ioStream.ReadLong(arcs[0]);
  ioStream.ReadLong(arcs[1]);
  // Records of some versions carry one more long.
  if (ioStream.GetNumberOfBytesToRead() >= 4)
  {
    long ignored = 0;
    ioStream.ReadLong(ignored);
  }
  const KORMathVector direction(values[0], values[1], values[2]);
  // Every length and every U value is divided by these.
  KORTOVRecordValues::RequireLength(direction);
  KORTOVRecordValues::RequireDivisors({values[5]});
  _data.direction = direction;
  _data.start = values[3];
  _data.end = values[4];
  _data.uScale = values[5];
  _data.uShift = values[6];
  _data.uLow = values[7];
  _data.uHigh = values[8];
  _data.uLowArc = arcs[0];
  _data.uHighArc = arcs[1];
}
