#include "KORInteractiveApplication.h"

#include "KORDlgDocument.h"
#include "KORPrinterManager.h"

namespace
{
int sPrinterBegins = 0;
} // namespace

void KORPrinterManager::Begin(const char*) { ++sPrinterBegins; }

void KORPrinterManager::End()
{
  if (sPrinterBegins > 0)
    --sPrinterBegins;
}

int KORPrinterManager::GetOpenCount() { return sPrinterBegins; }

KORInteractiveApplication::KORInteractiveApplication(KORCommand* iFather, const char* iName) : KORCommand(iName)
{
  SetFather(iFather);
}

KORInteractiveApplication::~KORInteractiveApplication() = default;

void KORInteractiveApplication::Destroy()
{
  if (_destroyed)
    return;
  _destroyed = true;
  _endCode = EndApplication();
  RequestDelayedDestruction();
}

KORDlgDocument::KORDlgDocument(KORInteractiveApplication* iApplication, const char* iName, unsigned long iStyle)
  : KORDlgWindow(nullptr, iName, iStyle), _application(iApplication)
{
  SetFather(iApplication);
  KORDialog::SetVisibility(4);
}
