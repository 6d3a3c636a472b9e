#ifndef KOROpenNewShared_h
#define KOROpenNewShared_h

#include <string>

class KORCommand;
class KORSession;

// What the Open and New commands share.

// "==> " and the step's name on the File menu's trace.
void KOROpenNewTraceStep(const char* iStep);
// "!!! <iText> !!!" on the trace.
void KOROpenNewTraceProblem(const char* iText);
// The current session, made ("test session") when there is none.
KORSession* KOROpenNewSession();
// Stores iApplication under "<iDocumentType>Setting" in the repository "ApplicationGeneral" and saves
// it; 1 when written and saved.
int KORRememberApplication(const std::string& iDocumentType, const std::string& iApplication);
// The application remembered for the document type, or iDefault.
std::string KORRememberedApplication(const std::string& iDocumentType, const std::string& iDefault);
// The entry a menu's header starts the command by: its text argument (or null) becomes the Text
// (KORString, KORUnicodeString) that the command's factory takes.
template <class Text, KORCommand* (*Factory)(Text*)>
KORCommand* KORStartWithText(void* iArgument)
{
  if (!iArgument)
    return Factory(nullptr);
  Text text(static_cast<const char*>(iArgument));
  return Factory(&text);
}
// Makes documents of every session document that the first read file would replace ordinary ones.
void KORKeepStartupDocuments();

#endif
