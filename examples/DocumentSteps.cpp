#include "DocumentSteps.h"

#include "KORDocument.h"
#include "KORFeatureDocument.h"
#include "KORGeoFactory.h"
#include "KORIDocumentPreview.h"
#include "KORIPersistent.h"
#include "KORPixelImage.h"
#include "KORRootContainerTOV.h"
#include "KORSession.h"
#include "KORStorageManager.h"
#include "KORTOVContainerSection.h"
#include "KORTOVEntryPoints.h"
#include "KORTOVOutput.h"
#include "KORVisuDocument.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

// The container that holds a factory's geometry: the implicit root behind the factory's explicit one.
KORRootContainerTOV* HolderOf(KORGeoFactory* iFactory)
{
  auto* root = iFactory ? dynamic_cast<KORRootContainerTOV*>(iFactory->GetImpl(0)) : nullptr;
  if (!root)
    return nullptr;
  KORRootContainerTOV* implicit = root->GetImplicitContainer();
  return implicit ? implicit : root;
}


namespace
{
// The picture that a file dialog shows of the document, at the size a save stores. There is none
// without a renderer or a root that draws itself; a picture of one colour shows nothing either.
void ShowDocumentPreview(KORDocument* iDocument)
{
  const KORIDocumentPreview_var preview(static_cast<KORBaseUnknown*>(iDocument));
  const std::unique_ptr<KORPixelImage> image(
    preview ? preview->GetDocumentPreview(KORVisuDocument::PreviewWidth, KORVisuDocument::PreviewHeight) : nullptr);
  const std::vector<uint8_t>* pixels = image ? &image->GetPixels() : nullptr;
  bool blank = true;
  for (std::size_t i = 3; pixels && blank && i < pixels->size(); ++i)
    blank = (*pixels)[i] == (*pixels)[i % 3];
  if (blank)
  {
    std::cout << "Document preview: none\n";
    return;
  }
  std::cout << "Document preview: " << image->GetWidth() << " x " << image->GetHeight() << " pixels\n";
}

} // namespace

// Saves a copy of the container as a part document, closes the document, opens its file and compares
// the container read with the original, and shows its preview.
void ShowDocumentRoundTrip(KORGeoFactory* iFactory)
{
  const std::string path = "MainRoad.KORPart";
  const bool ownSession = KORSession::GetPtrSession() == nullptr;
  KORSession* session = ownSession ? KORSession::Create_Session("MainRoad") : KORSession::GetPtrSession();
  // The document closes the container it is given: it gets a copy read from the original's stream.
  std::vector<unsigned char> bytes;
  KORGeoFactory* copy = nullptr;
  auto* document = static_cast<KORFeatureDocument*>(KORDocument::Create("KORPart", path.c_str()));
  if (!document || KORSaveTOVContainerSection(iFactory, bytes) != 0 ||
      KORLoadTOVContainerSection(bytes.data(), bytes.size(), copy) != 0 || !KORSetDocumentTOVContainer(document, copy))
  {
    std::cout << "The container could not be put in a document\n";
    if (copy && (!document || KORGetDocumentTOVContainer(document) != copy))
      KORCloseTOVContainer(copy);
    if (ownSession)
      KORSession::Delete_Session();
    return;
  }
  const HRESULT saved = KORIPersistent_var(document)->Save();
  session->RemoveDocument(document);
  std::ifstream sized(path, std::ios::binary | std::ios::ate);
  std::cout << "Document " << (saved == S_OK ? "saved to " : "not saved to ") << path << ": " << sized.tellg()
            << " bytes, closed\n";

  KORStorageManager* manager = KORStorageManager::CreateStorageManager(path.c_str());
  const std::vector<KORDocument*> documents = manager->ProvideDocToLoad();
  KORStorageManager::RemoveStorageManager(manager);
  auto* read = documents.empty() ? nullptr : dynamic_cast<KORFeatureDocument*>(documents.front());
  if (read && KORIPersistent_var(read)->Load(path.c_str(), 0) == S_OK)
  {
    KORRootContainerTOV* original = HolderOf(iFactory);
    KORRootContainerTOV* reopened = HolderOf(KORGetDocumentTOVContainer(read));
    std::cout << "Document opened; its container compared with the original:\n";
    const int differences = original && reopened ? original->Diff(reopened) : -1;
    KORTOVOutput::_std_out.flush();
    std::cout << "Diff: " << (differences == 0 ? "no difference" : "they differ") << "\n";
    ShowDocumentPreview(read);
  }
  else
    std::cout << "The document could not be opened\n";
  if (read)
    session->RemoveDocument(read);
  std::remove(path.c_str());
  if (ownSession)
    KORSession::Delete_Session();
}

