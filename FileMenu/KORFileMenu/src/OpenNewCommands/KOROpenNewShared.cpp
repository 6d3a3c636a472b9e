#include "KOROpenNewShared.h"

#include "KORDocument.h"
#include "KORSession.h"
#include "KORSettingRepository.h"
#include "KORString.h"
#include "TraceFileCommand.h"

void KOROpenNewTraceStep(const char* iStep) { KORTraceFileCommandLine((std::string("==> ") + iStep).c_str()); }

void KOROpenNewTraceProblem(const char* iText)
{
  KORTraceFileCommandLine((std::string("!!! ") + iText + " !!!").c_str());
}

KORSession* KOROpenNewSession()
{
  KORSession* session = KORSession::GetPtrSession();
  return session ? session : KORSession::Create_Session("test session");
}

namespace
{
std::string KORApplicationSettingKey(const std::string& iDocumentType) { return iDocumentType + "Setting"; }
} // namespace

int KORRememberApplication(const std::string& iDocumentType, const std::string& iApplication)
{
  KORSettingRepository* repository = KORSettingRepository::GetRepository("ApplicationGeneral");
  if (!repository)
    return 0;
  // The whole name is kept, however long: a shortened one would name another application.
  const int written = repository->WriteSetting(KORApplicationSettingKey(iDocumentType).c_str(), KORString(iApplication));
  return written == 1 && repository->SaveRepository() == 1 ? 1 : 0;
}

std::string KORRememberedApplication(const std::string& iDocumentType, const std::string& iDefault)
{
  const KORSettingRepository* repository = KORSettingRepository::GetRepository("ApplicationGeneral");
  KORString value;
  if (!repository || repository->ReadSetting(KORApplicationSettingKey(iDocumentType).c_str(), value) != 1 ||
      value.GetLengthInChar() == 0)
    return iDefault;
  return value.GetText();
}

void KORKeepStartupDocuments()
{
  if (const KORSession* session = KORSession::GetPtrSession())
    for (KORDocument* document : session->ListDocuments())
      if (document->GetCreationMode())
        document->SetCreationMode(0);
}
