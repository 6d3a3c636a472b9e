#include "KORFittingHeader.h"

#include "KORApplicationFrame.h"
#include "KORCmdWorkshop.h"
#include "KORFrmEditor.h"
#include "KORIProductInSession.h"
#include "KORPathElement.h"
#include "KORPrdEventDispatcher.h"
#include "KORPrdGetRootEventDispatcher.h"

#include <cstring>

namespace
{
const char* const ProductEvents[] = {"KORPrdProductAddedNotification", "KORPrdProductRemovedNotification",
                                     "KORPrdShapeActivatedNotification", "KORPrdMultiImportNotif",
                                     "KORPrdRevisualizeNotification"};

const char* const FittingWorkbenches[] = {"TRQFitting", "TRQNavigator", "TRQCheck",
                                          "TRQPlant",   "TRQKinematics", "TRQSpacewise"};

bool NeedsRepresented(int iMode) { return iMode == 2 || iMode == 5; }
} // namespace

KORFittingHeader::KORFittingHeader(int iMode, const char* iName, const char* iLibraryName, const char* iClassName,
                                   void* iArgument)
  : KORCommandHeader(iName, iLibraryName, iClassName), _mode(iMode)
{
  SetArgument(iArgument);
  // Other modes wait for a product that suits them.
  SetAvailability(0);
  if (_mode == 0)
    BecomeAvailable();
}

KORFittingHeader::~KORFittingHeader() { StopAvailabilityTracking(); }

const char* KORFittingHeader::GetResourceFilename(int iLevel) { return iLevel == 0 ? "KORFittingHeader" : ""; }

KORCommand* KORFittingHeader::StartCommand()
{
  if (_mode != 0)
  {
    RefreshCurrentProduct();
    UpdateAvailability();
  }
  return KORCommandHeader::StartCommand();
}

void KORFittingHeader::BecomeAvailable()
{
  if (GetAvailability())
    return;
  SetAvailability(1);
  ++_changes;
}

void KORFittingHeader::BecomeUnavailable()
{
  if (!GetAvailability())
    return;
  SetAvailability(0);
  ++_changes;
}

void KORFittingHeader::StartAvailabilityTracking()
{
  if (_mode == 0 || IsTracking())
    return;
  if (KORFrmEditor* editor = KORFrmEditor::GetCurrentEditor())
  {
    _editorEvents = KORIUIActiveObjectEvents_var{KORBaseUnknown_var(editor->GetBaseObject())};
    if (_editorEvents)
    {
      _editor = editor;
      AddCallback(_editorEvents->GetUIActiveObjectPublisher(), KORUIActiveObjectChangeCompleted,
                  &KORFittingHeader::OnUIActiveObjectChanged, nullptr);
    }
  }
  _dispatcher = KORPrdGetRootEventDispatcher();
  if (_dispatcher)
    for (const char* event : ProductEvents)
      AddCallback(_dispatcher, event, &KORFittingHeader::OnProductEvent, nullptr);
  RefreshCurrentProduct();
  UpdateAvailability();
}

void KORFittingHeader::StopAvailabilityTracking()
{
  if (_mode == 0)
    return;
  if (_dispatcher)
  {
    RemoveSubscriberCallbacks(_dispatcher);
    _dispatcher->Release();
    _dispatcher = nullptr;
  }
  if (_editorEvents)
    RemoveSubscriberCallbacks(_editorEvents->GetUIActiveObjectPublisher());
  _editorEvents = nullptr;
  _editor = nullptr;
}

void KORFittingHeader::OnUIActiveObjectChanged(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  RefreshCurrentProduct();
  UpdateAvailability();
}

void KORFittingHeader::OnProductEvent(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  UpdateAvailability();
}

void KORFittingHeader::RefreshCurrentProduct()
{
  KORFrmEditor* editor = KORFrmEditor::GetCurrentEditor();
  if (!editor)
    return;
  const KORPathElement& path = editor->GetActivePath();
  for (int i = 0; i < path.GetSize(); ++i)
  {
    KORIProduct_var product(path[i]);
    if (product)
    {
      _currentProduct = product;
      return;
    }
  }
}

bool KORFittingHeader::IsFittingWorkbenchCurrent()
{
  KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
  if (!frame)
    return false;
  for (KORCmdWorkshop* workshop = KORCmdWorkshop::GetGlobal(); workshop; workshop = workshop->GetNext())
  {
    if (workshop->GetName() != frame->GetCurrentWorkshop())
      continue;
    const char* workbench = workshop->GetCurrentWorkbench();
    if (!workbench)
      return false;
    for (const char* name : FittingWorkbenches)
      if (std::strcmp(name, workbench) == 0)
        return true;
    return false;
  }
  return false;
}

void KORFittingHeader::ScanProduct(KORBaseUnknown* iProduct, bool& ioRepresented, bool& ioPart) const
{
  KORIProductInSession_var session(iProduct);
  if (!session)
    return;
  if (session->HasRepresentation(-1))
  {
    if (KORBaseUnknown* shape = session->GetShapeRepresentation())
    {
      ioRepresented = true;
      if (shape->IsAKindOf("MechanicalPart") || shape->IsAKindOf("model"))
        ioPart = true;
      shape->Release();
    }
    return;
  }
  KORListValKORBaseUnknown_var children;
  session->GetChildProducts(children);
  for (const KORBaseUnknown_var& child : children)
  {
    if (NeedsRepresented(_mode) ? ioRepresented : ioPart)
      return;
    ScanProduct(child, ioRepresented, ioPart);
  }
}

void KORFittingHeader::UpdateAvailability()
{
  if (!_currentProduct)
    return;
  bool available = IsFittingWorkbenchCurrent();
  KORListValKORBaseUnknown_var children;
  if (KORIProductInSession_var session{KORBaseUnknown_var(_currentProduct)})
    session->GetChildProducts(children);
  KORListValKORBaseUnknown_var products;
  for (const KORBaseUnknown_var& child : children)
    if (KORIProduct_var(child))
      products.Append(child);
  const int count = static_cast<int>(products.Size());
  if ((_mode == 1 && count >= 1) || (_mode == 4 && count >= 2))
    available = true;
  int represented = 0, parts = 0;
  for (const KORBaseUnknown_var& child : products)
  {
    if (available)
      break;
    bool childRepresented = false, childPart = false;
    ScanProduct(child, childRepresented, childPart);
    represented += childRepresented ? 1 : 0;
    parts += childPart ? 1 : 0;
    available = (_mode == 2 && represented >= 1) || (_mode == 3 && parts >= 1) || (_mode == 5 && represented >= 2) ||
                (_mode == 6 && parts >= 2);
  }
  if (available)
    BecomeAvailable();
  else
    BecomeUnavailable();
}
