#include "KORFileMenuActiveDocument.h"

#include "KORDocument.h"
#include "KORFrmEditor.h"
#include "KORILinkableObject.h"
#include "KORSession.h"
#include "TraceFileCommand.h"

#include <string>

namespace
{
// The loaded document that is that object, null when none is.
KORDocument* KORLoadedDocumentOf(const KORBaseUnknown* iObject, KORDocument* iCandidate)
{
  if (!iObject)
    return nullptr;
  if (iCandidate && static_cast<const KORBaseUnknown*>(iCandidate) == iObject)
    return iCandidate;
  const KORSession* session = KORSession::GetPtrSession();
  if (!session)
    return nullptr;
  for (KORDocument* document : session->ListDocuments())
  {
    if (static_cast<const KORBaseUnknown*>(document) == iObject)
      return document;
  }
  return nullptr;
}
} // namespace

unsigned char IsActiveDocument(KORFrmEditor* iEditor, KORDocument* iDocument, KORDocument*& oEdited)
{
  if (!iEditor || !iDocument)
    return 1;
  KORBaseUnknown* element = iEditor->GetActivePath().SearchElement(IID_KORILinkableObject);
  if (!element)
    return 1;
  KORTraceFileCommandLine("Cas design en contexte classique");
  KORDocument* edited = KORLoadedDocumentOf(static_cast<KORILinkableObject*>(element)->GetDocument(), iDocument);
  element->Release();
  if (!edited)
    return 1;
  oEdited = edited;
  KORTraceFileCommandLine(("Document de l'editeur =" + iDocument->StorageName()).c_str());
  KORTraceFileCommandLine(("Document edite en contexte =" + edited->StorageName()).c_str());
  if (edited == iDocument)
    return 1;
  KORTraceFileCommandLine("DOCUMENT EDITE EN CONTEXTE");
  return 0;
}
