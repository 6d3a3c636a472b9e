#include "KORPointOnCurveTOV.h"

#include "Curves/KORCurveServices.h"
#include "KORCloneManager.h"
#include "KORCurve.h"
#include "KORGeoThrow.h"
#include "KORListPtrKORITOVObject.h"
#include "KORListValKORString.h"
#include "KORRawCollint.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"

// Dump, record, size, links and copy of the point on a curve.

long KORPointOnCurveTOV::GetSize() const { return static_cast<long>(sizeof(KORPointOnCurveTOV)); }

int KORPointOnCurveTOV::GetType() const { return KORPointOnCurveTOVConstants.typeNumber; }

void KORPointOnCurveTOV::Clear()
{
  SubscribeTo(nullptr, _data.curve, KORFullSubscription);
  _data.curve = nullptr;
  KORPPointTOV::Clear();
}

void KORPointOnCurveTOV::GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType, KORRawCollint* oTypes,
                                     KORListValKORString* oNames) const
{
  KORPPointTOV::GetLinksTOV(oLinks, iLinkType, oTypes, oNames);
  AddLink(_data.curve, 0, "Support", oLinks, oTypes, oNames);
}

KORITOVObject* KORPointOnCurveTOV::Clone(KORCloneManager& iManager) const
{
  auto* image = dynamic_cast<KORCurve*>(iManager.ComputeImage(_data.curve));
  if (!image)
    KORGeoThrowInternalError(0x20002, IsA());
  auto* copy = KORCurveServices::NewInFactory<KORPointOnCurveTOV>(iManager.GetFactory());
  copy->_data.param = KORCrvParam(_data.param.GetParamData(), image->GetParamReference());
  copy->SubscribeTo(image, nullptr, KORFullSubscription);
  copy->_data.curve = image;
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

void KORPointOnCurveTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << " Dump Point on Curve Values :" << KORTOVOutput::endl;
  oOutput << " ____________________________" << KORTOVOutput::endl;
  oOutput << " Parameter is " << _data.param << KORTOVOutput::endl;
  const KORTOVObject* curve = GetImpl(_data.curve);
  oOutput << " Supporting curve is " << (curve ? curve->IsA() : "") << " " << (curve ? curve->GetPersistentTag() : 0UL)
          << KORTOVOutput::endl;
}

void KORPointOnCurveTOV::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(1);
  ioStream.WriteObject(_data.curve);
  StreamData(ioStream, _data.param);
}

void KORPointOnCurveTOV::UnStream(KORTOVStream& ioStream)
{
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  KORTOVRecordValues::Require(links != 0);
  KORITOVObject* link = nullptr;
  ioStream.ReadObject(link);
  auto* curve = dynamic_cast<KORCurve*>(link);
  KORTOVRecordValues::Require(curve != nullptr);
  ioStream.SkipRemainingLinkedObjectsToRead();
  KORCrvParam param;
  UnStreamData(ioStream, param, curve->GetParamReference());
  SubscribeTo(curve, _data.curve, KORFullSubscription);
  _data.curve = curve;
  _data.param = param;
}
