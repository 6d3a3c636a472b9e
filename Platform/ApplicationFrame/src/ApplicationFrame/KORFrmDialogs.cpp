#include "KORApplicationFrame.h"
#include "KORDlgWindow.h"
#include "KORFrmDialog.h"
#include "KORFrmFile.h"
#include "KORFrmNotify.h"

namespace
{
KORDialog* ParentOrMainWindow(KORDialog* iParent)
{
  if (iParent)
    return iParent;
  KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
  return frame ? frame->GetMainWindow() : nullptr;
}
} // namespace

KORFrmDialog::KORFrmDialog(KORDialog* iParent, const char* iName, unsigned long iStyle)
  : KORDlgDialog(ParentOrMainWindow(iParent), iName, iStyle)
{
}

KORFrmNotify::KORFrmNotify(KORDialog* iParent, const char* iName, unsigned long iStyle)
  : KORDlgNotify(ParentOrMainWindow(iParent), iName, iStyle)
{
}

KORFrmFile::KORFrmFile(KORDialog* iParent, const char* iName, unsigned long iStyle)
  : KORDlgFile(ParentOrMainWindow(iParent), iName, iStyle)
{
}
