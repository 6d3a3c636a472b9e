#include "KORApplication.h"

#include "KORApplicationFrame.h"
#include "KORCommandHeader.h"

KORApplication* KORApplication::MainApplication()
{
  KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
  return frame ? frame->GetMainApplication() : nullptr;
}

KORCommand* KORApplication::StartCommand(KORCommandHeader* iHeader, void* iArgument)
{
  return iHeader ? iHeader->StartCommand(iArgument) : nullptr;
}
