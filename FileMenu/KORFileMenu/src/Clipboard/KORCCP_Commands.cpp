#include "KORCCP_Actor.h"
#include "KORCCP_CopyCom.h"
#include "KORCCP_CutCom.h"
#include "KORCCP_DeleteCom.h"
#include "KORCCP_LinkCom.h"
#include "KORCCP_PasteCom.h"
#include "KORDictionary.h"

namespace
{
// The commands' classes, entered in the dictionary when the library loads.
struct KORCCP_CommandsRegistration
{
  KORCCP_CommandsRegistration()
  {
    for (const char* name : {"KORCCP_CopyCom", "KORCCP_CutCom", "KORCCP_DeleteCom", "KORCCP_LinkCom",
                             "KORCCP_PasteCom", "KORCCP_SpecialCom"})
      fct_RetrieveMetaObject(name, 1, nullptr, "KORNull", "FileMenu");
  }
};
const KORCCP_CommandsRegistration CCPCommandsRegistration;
} // namespace

KORCCP_CopyCom::KORCCP_CopyCom() : KORCCP_Command("KORCCP_CopyCom", "CopyCom", "CCP_Copy", 1, Journaling::Copy) {}

void KORCCP_CopyCom::Run()
{
  KORCCP_Actor* actor = GetActor();
  if (!actor->Initialization())
    TraceFailure("ERROR Initialization failed");
  else if (!actor->ReadCSO(0))
    TraceFailure("ERROR Read CSO failed");
  else if (!actor->CanCopy())
    TraceFailure("ERROR Nothing can be Copied");
  else if (!actor->Copy())
    TraceFailure("ERROR Copy Failed");
}

KORCCP_CutCom::KORCCP_CutCom() : KORCCP_Command("KORCCP_CutCom", "CutCom", "CCP_Cut", 3, Journaling::Cut) {}

void KORCCP_CutCom::Run()
{
  KORCCP_Actor* actor = GetActor();
  if (!actor->Initialization())
    TraceFailure("ERROR Initialization failed");
  else if (!actor->ReadCSO(1))
    TraceFailure("ERROR Read CSO failed");
  else if (!actor->CanCut())
    TraceFailure("ERROR Nothing can be Removed");
  else if (!actor->CanCopy())
    TraceFailure("ERROR Nothing can be Copied");
  else if (!actor->Copy())
    TraceFailure("ERROR Copy Failed");
  else
  {
    if (!actor->Cut())
      TraceFailure("ERROR Cut Failed");
    actor->UpgradeCSO();
  }
}

KORCCP_DeleteCom::KORCCP_DeleteCom()
  : KORCCP_Command("KORCCP_DeleteCom", "DeleteCom", "CCP_DELETE", 2, Journaling::None)
{
}

void KORCCP_DeleteCom::Run()
{
  KORCCP_Actor* actor = GetActor();
  if (!actor->Initialization())
    TraceFailure("ERROR Initialization failed");
  else if (!actor->ReadCSO(1))
    TraceFailure("ERROR Nothing Selected");
  else if (!actor->CanCut())
    TraceFailure("ERROR Nothing can be Removed");
  else
  {
    if (!actor->Cut())
      TraceFailure("ERROR : Cut Failed");
    actor->UpgradeCSO();
  }
}

KORCCP_LinkCom::KORCCP_LinkCom() : KORCCP_Command("KORCCP_LinkCom", "LinkCom", "CCP_Link", 4, Journaling::None) {}

void KORCCP_LinkCom::Run()
{
  KORCCP_Actor* actor = GetActor();
  if (!actor->Initialization())
    TraceFailure("ERROR Initialization failed");
  else if (!actor->CanLink())
    TraceFailure("ERROR Nothing can be Linked");
  else
  {
    if (!actor->ReadCSO(0))
      TraceFailure("WARNING no current element selected at Link Time");
    if (!actor->Link(actor->GetObjectCSO()))
      TraceFailure("ERROR Link Failed");
  }
}

KORCCP_PasteCom::KORCCP_PasteCom() : KORCCP_Command("KORCCP_PasteCom", "PasteCom", "CCP_Paste", 4, Journaling::Paste)
{
}

void KORCCP_PasteCom::Run()
{
  KORCCP_Actor* actor = GetActor();
  if (!actor->Initialization())
    TraceFailure("ERROR Initialization failed");
  else if (!actor->CanPaste())
    TraceFailure("ERROR Nothing can be Pasted");
  else
  {
    if (!actor->ReadCSO(0))
      TraceFailure("WARNING No current element selected at Paste Time");
    if (!actor->Paste(actor->GetObjectCSO()))
      TraceFailure("ERROR Paste Failed");
  }
}

KORCommand* fctCreateKORCCP_CopyCom() { return new KORCCP_CopyCom; }
KORCommand* fctCreateKORCCP_CutCom() { return new KORCCP_CutCom; }
KORCommand* fctCreateKORCCP_DeleteCom() { return new KORCCP_DeleteCom; }
KORCommand* fctCreateKORCCP_LinkCom() { return new KORCCP_LinkCom; }
KORCommand* fctCreateKORCCP_PasteCom() { return new KORCCP_PasteCom; }
