#include "KORSnifferAgent.h"

#include "KORActivate.h"
#include "KORApplicationFrame.h"
#include "KORCmdWorkshop.h"
#include "KORDictionary.h"
#include "KORI3DCompassSniff.h"
#include "KORMove.h"
#include "KORStateCommand.h"

#include <string>

KORSnifferAgent::KORSnifferAgent(const char* iName) : KORAcquisitionAgent(iName, 0)
{
  SetBehavior(0x800000);
  KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
  if (!frame)
    return;
  const std::string& current = frame->GetCurrentWorkshop();
  KORCmdWorkshop* workshop = KORCmdWorkshop::GetGlobal();
  while (workshop && workshop->GetName() != current)
    workshop = workshop->GetNext();
  if (!workshop || !workshop->GetCurrentWorkbench())
    return;
  const std::string lateType = std::string(workshop->GetCurrentWorkbench()) + "_Move";
  void* sniff = nullptr;
  if (SUCCEEDED(KORDictionary::Instance().QueryLateType(lateType.c_str(), IID_KORI3DCompassSniff, &sniff)))
    _sniff = static_cast<KORI3DCompassSniff*>(sniff);
}

KORSnifferAgent::~KORSnifferAgent()
{
  if (!_sniff)
    return;
  if (_phase == 0)
    _sniff->EndSniff();
  _sniff->Release();
}

int KORSnifferAgent::OfferPick(const KORPathElement& iPath, KORNotification* iNotification)
{
  if (dynamic_cast<const KORMove*>(iNotification))
  {
    _path = &iPath;
    delete ValuateFromNotification(GetStateCommand(), iNotification);
    _path = nullptr;
    return 0;
  }
  _path = &iPath;
  const int taken = KORAcquisitionAgent::OfferPick(iPath, iNotification);
  _path = nullptr;
  return taken;
}

KORPathElement* KORSnifferAgent::ValuateFromNotification(KORCommand*, KORNotification* iNotification)
{
  auto* viewer = dynamic_cast<KORViewerNotification*>(iNotification);
  const bool click = dynamic_cast<const KORActivate*>(iNotification) != nullptr;
  if (!_sniff || !viewer || (!click && !dynamic_cast<const KORMove*>(iNotification)))
    return nullptr;
  if (_phase == 1)
  {
    _sniff->BeginSniff();
    _phase = 0;
  }
  auto* path = _path ? new KORPathElement(*_path) : new KORPathElement;
  const KORMathPoint origin = viewer->GetIntersection().value_or(KORMathPoint());
  KORMathDirection view;
  if (const auto& segment = viewer->GetIndicationSegment())
    view = KORMathDirection(segment->second - segment->first);
  _axis = KORMathAxis(origin, KORMathI, KORMathJ, KORMathK);
  int status = 0;
  _sniff->Sniff(path, view, _axis, status);
  if (click)
  {
    _sniff->EndSniff();
    _phase = 1;
  }
  return path;
}
