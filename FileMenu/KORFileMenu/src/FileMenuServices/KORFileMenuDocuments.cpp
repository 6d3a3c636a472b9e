#include "KORFileMenuDocuments.h"

#include "KORDocument.h"
#include "KORFileMenuNames.h"
#include "KORFileServices.h"
#include "KORIPersistent.h"
#include "KORIUndoTransaction.h"
#include "KORListPtrKORDocument.h"
#include "KORSession.h"
#include "KORUndoDocument.h"
#include "KORUnicodeString.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

void GetUnicodeName(KORDocument* iDocument, KORUnicodeString& oName, KORUnicodeString& oType)
{
  oName = KORUnicodeString(iDocument ? iDocument->StorageName() : std::string());
  oType = KORUnicodeString(iDocument ? iDocument->GetType() : std::string());
}

short existence(KORDocument* iDocument)
{
  if (!iDocument)
    return 0;
  if (iDocument->IsEmbedded())
    return 1;
  KORUnicodeString name, type;
  GetUnicodeName(iDocument, name, type);
  return ExistUnicodeName(name);
}

unsigned char IsToBeSaved(KORDocument* iDocument)
{
  if (!iDocument)
    return 0;
  if (!iDocument->IsSaved())
    return iDocument->GetType() != "starter" && iDocument->GetType() != "KORSpecClip" ? 1 : 0;
  KORIPersistent_var persistent(iDocument);
  return persistent && persistent->IsDirty() ? 1 : 0;
}

long GetListPotentialDocumentToSave(KORDocument* iDocument, KORListPtrKORDocument& ioList)
{
  if (!iDocument)
    return 0;
  const KORSession* session = KORSession::GetPtrSession();
  if (!session)
  {
    ioList.Append(iDocument);
    return 0;
  }
  // The loaded documents by storage name, the first loaded for a name as the session finds it: a link
  // is then found without a walk through the session, so the list grows linearly with the links.
  std::unordered_map<std::string_view, KORDocument*> loaded;
  loaded.reserve(session->ListDocuments().size());
  for (KORDocument* document : session->ListDocuments())
    loaded.emplace(document->StorageName(), document);
  std::unordered_set<const KORDocument*> listed;
  for (int rank = 1; rank <= ioList.Size(); ++rank)
    listed.insert(ioList[rank]);
  ioList.Append(iDocument);
  listed.insert(iDocument);
  std::vector<KORDocument*> pass{iDocument};
  while (!pass.empty())
  {
    std::vector<KORDocument*> next;
    for (const KORDocument* document : pass)
      for (const std::string& link : document->GetLinks())
      {
        auto found = loaded.find(link);
        KORDocument* linked = found == loaded.end() ? nullptr : found->second;
        if (!linked || listed.count(linked) || (linked->IsEmbedded() && linked->GetEmbedConnection() == iDocument))
          continue;
        listed.insert(linked);
        ioList.Append(linked);
        next.push_back(linked);
      }
    pass.swap(next);
  }
  return 0;
}

long GetListDocumentToSave(KORDocument* iDocument, KORListPtrKORDocument*& ioList)
{
  if (!iDocument || !ioList)
    return 0;
  KORListPtrKORDocument potential;
  GetListPotentialDocumentToSave(iDocument, potential);
  ioList->Append(iDocument);
  for (int rank = 2; rank <= potential.Size(); ++rank)
  {
    KORDocument* document = potential[rank];
    if (IsToBeSaved(document) && !document->DocReadOnly())
      ioList->Append(document);
  }
  return 0;
}

long TestValidPath(KORDocument* iDocument, KORUnicodeString iPath)
{
  if (!iDocument || iDocument->IsEmbedded())
    return 0;
  const std::string& name = iDocument->StorageName();
  if (name.find_first_of("\\/") != std::string::npos)
    return 0;
  KORUnicodeString directory;
  GetPath(iPath, directory);
  if (directory.GetText().empty())
    return 0;
  KORUnicodeString placed;
  KORMakePath(directory, KORUnicodeString(name), placed);
  iDocument->SetStorageName(placed.ConvertToChar());
  return 0;
}

void MarkSaveTransaction(KORDocument* iDocument)
{
  KORIUndoTransaction_var transaction(iDocument);
  if (KORUndoDocument* undo = transaction ? transaction->GetUndoDocument(1) : nullptr)
    undo->SetSaveTransaction(0);
}
