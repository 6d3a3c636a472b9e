#include "KORCommandSelector.h"

#include "KORActivate.h"
#include "KOREventLoop.h"
#include "KORMultiSel.h"
#include "KORNotification.h"
#include "KORPathElement.h"
#include "KORSO.h"

#include <cstring>

KORCommandSelector::KORCommandSelector() : KORCommand("KORCommandSelector") {}

KORCommandSelector::~KORCommandSelector() = default;

KORCommandSelector* KORCommandSelector::GetCommandSelectorInstance(KORCommand*, int)
{
  return static_cast<KORCommandSelector*>(KOREventLoop::Current().GetCommandSelector());
}

const KORPathElement* KORCommandSelector::GetPath() const
{
  return static_cast<const KORPathElement*>(_path.GetPointer());
}

int KORCommandSelector::AnalyseNotification(KORCommand* iFrom, KORNotification* iNotification)
{
  if (!iNotification || !iFrom)
    return 0;
  const bool one = std::strcmp(iNotification->GetName(), "KORActivate") == 0;
  const bool several = std::strcmp(iNotification->GetName(), KORMultiSel::ClassName()) == 0;
  if (!one && !several)
    return 0;
  ++_taken;
  _path = nullptr;
  _objects.reset();
  void* offered = iFrom->SendCommandSpecificObject("KORPathElement", iNotification);
  if (one && offered)
  {
    _path = static_cast<KORPathElement*>(offered);
    static_cast<KORPathElement*>(offered)->Release();
  }
  else if (!one)
    _objects.reset(static_cast<KORSO*>(offered));
  return 1;
}
