#include "KORStarterBackup.h"

#include "KORDictionary.h"
#include "KORDocument.h"
#include "KORFileServices.h"
#include "KORIPersistent.h"
#include "KORSaveContainerFile.h"
#include "KORSession.h"
#include "KORUnicodeString.h"
#include "TIE_KORIBackup.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

KORImplementClass(KORStarterBackup, CodeExtension, KORExtensionAdapter, ObjectModeler)
KORImplementTIE(KORIBackup, KORStarterBackup)

namespace
{
// One rolled document as the starter file lists it.
struct KORRolledDocument
{
  std::string type;
  std::string storageName;
  std::string rollFile;
  int readOnly = 0;
  int saved = 0;
  int dirty = 0;
  // The interface of the document's editor; zero when it had none.
  IID editor{};
};

constexpr const char* KORStarterMagic = "KORStarter 1";

void KORStarterPutEditor(std::ostream& ioOut, const IID& iEditor)
{
  ioOut << iEditor.Data1 << ' ' << iEditor.Data2 << ' ' << iEditor.Data3;
  for (uint8_t byte : iEditor.Data4)
    ioOut << ' ' << static_cast<unsigned>(byte);
  ioOut << ' ';
}

bool KORStarterGetEditor(std::istream& ioIn, IID& oEditor)
{
  unsigned long long first = 0;
  unsigned second = 0;
  unsigned third = 0;
  if (!(ioIn >> first >> second >> third) || first > 0xffffffffull || second > 0xffff || third > 0xffff)
    return false;
  oEditor.Data1 = static_cast<uint32_t>(first);
  oEditor.Data2 = static_cast<uint16_t>(second);
  oEditor.Data3 = static_cast<uint16_t>(third);
  for (uint8_t& byte : oEditor.Data4)
  {
    unsigned value = 0;
    if (!(ioIn >> value) || value > 0xff)
      return false;
    byte = static_cast<uint8_t>(value);
  }
  return true;
}

// Texts go length first so that any byte of a name reads back.
void KORStarterPutText(std::ostream& ioOut, const std::string& iText) { ioOut << iText.size() << ':' << iText; }

bool KORStarterGetText(std::istream& ioIn, std::string& oText)
{
  std::size_t size = 0;
  char colon = 0;
  if (!(ioIn >> size) || !ioIn.get(colon) || colon != ':' || size > (1u << 20))
    return false;
  oText.resize(size);
  return size == 0 || static_cast<bool>(ioIn.read(oText.data(), static_cast<std::streamsize>(size)));
}

bool KORStarterReadList(const std::string& iPath, std::vector<KORRolledDocument>& oList)
{
  std::ifstream file(iPath, std::ios::binary);
  std::string magic;
  if (!file || !std::getline(file, magic) || magic != KORStarterMagic)
    return false;
  std::size_t count = 0;
  if (!(file >> count) || count > 100000)
    return false;
  for (std::size_t i = 0; i < count; ++i)
  {
    KORRolledDocument entry;
    if (!(file >> entry.readOnly >> entry.saved >> entry.dirty) || !KORStarterGetEditor(file, entry.editor) ||
        !KORStarterGetText(file, entry.type) ||
        !KORStarterGetText(file, entry.storageName) || !KORStarterGetText(file, entry.rollFile) ||
        entry.type.empty() || entry.rollFile.empty())
      return false;
    oList.push_back(std::move(entry));
  }
  std::string end;
  return file >> end && end == "end";
}

std::string KORStarterBeside(const std::string& iStarterPath, const std::string& iName)
{
  KORUnicodeString folder;
  KORUnicodeString name;
  KORSplitPath(KORUnicodeString(iStarterPath), folder, name);
  KORUnicodeString path;
  KORMakePath(folder, KORUnicodeString(iName), path);
  return path.ConvertToChar();
}

KORIPersistent* KORStarterPersistence(KORDocument* iDocument)
{
  void* found = nullptr;
  return iDocument && iDocument->QueryInterface(IID_KORIPersistent, &found) == S_OK ? static_cast<KORIPersistent*>(found)
                                                                                    : nullptr;
}

// Makes one rolled document again under its own name and flags; null when it cannot be.
KORDocument* KORStarterRestore(const std::string& iStarterPath, const KORRolledDocument& iEntry)
{
  KORDocument* document = KORDocument::Create(iEntry.type.c_str(), iEntry.storageName.c_str());
  if (!document)
    return nullptr;
  KORIPersistent* persistence = KORStarterPersistence(document);
  const std::string rollPath = KORStarterBeside(iStarterPath, iEntry.rollFile);
  const bool read = persistence && persistence->Load(rollPath.c_str(), 0) == S_OK;
  if (persistence)
    persistence->Release();
  if (!read)
  {
    KORSession::GetPtrSession()->RemoveDocument(document);
    return nullptr;
  }
  document->SetStorageName(iEntry.storageName.c_str());
  document->SetReadOnly(iEntry.readOnly);
  document->SetSaveFlag(iEntry.saved);
  document->SetDirty(iEntry.dirty);
  document->SetClsIdEditor(iEntry.editor);
  return document;
}
} // namespace

KORStarterBackup::KORStarterBackup(KORBaseUnknown* iStarter) : KORExtensionAdapter(iStarter) {}

void KORStarterBackup::Register()
{
  static const bool registered = [] {
    KORDictionary::Instance().AddLateTypeExtension(
      "starter", KORIBackup::MetaObject(),
      static_cast<KORDictionary::KORObjectExtensionFactory>(
        [](KORBaseUnknown* iObject) -> KORExtensionAdapter* { return new KORStarterBackup(iObject); }));
    return true;
  }();
  (void)registered;
}

KORDocument* KORStarterBackup::GetStarter() const
{
  void* found = nullptr;
  KORBaseUnknown* object = GetExtendedObject();
  if (!object || object->QueryInterface(KORDocument::ClassId(), &found) != S_OK)
    return nullptr;
  auto* document = static_cast<KORDocument*>(found);
  document->Release();
  return document;
}

int KORStarterBackup::Rollin()
{
  KORDocument* starter = GetStarter();
  KORSession* session = KORSession::GetPtrSession();
  if (!starter || !session || starter->StorageName().empty())
    return 1;
  std::vector<KORRolledDocument> list;
  for (KORDocument* document : session->ListDocuments())
  {
    if (document == starter || document->GetType() == "starter")
      continue;
    KORRolledDocument entry{document->GetType(), document->StorageName(),
                            "DOC" + std::to_string(list.size() + 2) + ".roll", document->DocReadOnly(),
                            document->IsSaved(), document->IsDirty(), document->GetClsIdEditor()};
    // The copy in the roll work space leaves the document's own name and flags alone.
    KORIPersistent* persistence = KORStarterPersistence(document);
    const std::string rollPath = KORStarterBeside(starter->StorageName(), entry.rollFile);
    const bool written = persistence && persistence->SaveAs(rollPath.c_str(), 0) == S_OK;
    if (persistence)
      persistence->Release();
    if (!written)
      return 1;
    list.push_back(std::move(entry));
  }
  // The list is written last: a roll-in that fails half way leaves the former list whole.
  const int written = KORSaveContainerFile(starter->StorageName().c_str(), [&list](std::ostream& ioOut) {
    ioOut << KORStarterMagic << '\n' << list.size() << '\n';
    for (const KORRolledDocument& entry : list)
    {
      ioOut << entry.readOnly << ' ' << entry.saved << ' ' << entry.dirty << ' ';
      KORStarterPutEditor(ioOut, entry.editor);
      KORStarterPutText(ioOut, entry.type);
      KORStarterPutText(ioOut, entry.storageName);
      KORStarterPutText(ioOut, entry.rollFile);
      ioOut << '\n';
    }
    ioOut << "end\n";
  });
  return written == 0 ? 0 : 1;
}

int KORStarterBackup::Rollout()
{
  KORDocument* starter = GetStarter();
  KORSession* session = KORSession::GetPtrSession();
  std::vector<KORRolledDocument> list;
  if (!starter || !session || !KORStarterReadList(starter->StorageName(), list))
    return 1;
  std::vector<KORDocument*> made;
  for (const KORRolledDocument& entry : list)
  {
    KORDocument* document = KORStarterRestore(starter->StorageName(), entry);
    if (!document)
    {
      // Nothing half restored: the documents made so far go again.
      for (KORDocument* done : made)
        session->RemoveDocument(done);
      return 1;
    }
    made.push_back(document);
  }
  // The starter goes after the documents it restored, where the restoring command looks for it.
  starter->AddRef();
  session->RemoveDocument(starter);
  session->AddDocument(starter);
  starter->Release();
  return 0;
}
