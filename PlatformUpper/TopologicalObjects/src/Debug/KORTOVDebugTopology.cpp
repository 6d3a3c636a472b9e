#include "KORTOVDebugTopology.h"

#include "Debug/KORContainerFile.h"
#include "KORError.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORITOVObject.h"
#include "KORRootContainerTOV.h"
#include "KORRootSharedDataTOV.h"
#include "KORTOVObject.h"
#include "KORTOVStream.h"

#include <fstream>

namespace
{
// Distance resolution over model size, as the root container sets them.
double ResolutionRatio() { return KORRootSharedDataTOV::KORTOVLargeModelSize ? 1e-8 : 1e-7; }

KORTOVObject* ImplOf(const KORBaseUnknown* iObject) { return KORTOVObject::GetImpl(iObject); }

KORRootContainerTOV* RootOf(const KORBaseUnknown* iFactory)
{
  return dynamic_cast<KORRootContainerTOV*>(ImplOf(iFactory));
}

void Close(KORRootContainerTOV* iRoot)
{
  iRoot->RemoveAll();
  iRoot->GetFactory()->Release();
}

// A new root container read by iRead; a failed read closes it and raises again.
template <class Read>
KORGeoFactory* LoadRoot(Read iRead)
{
  auto* root = new KORRootContainerTOV(KORTOVExplicit);
  try
  {
    iRead(*root);
  }
  catch (...)
  {
    Close(root);
    throw;
  }
  return root->GetFactory();
}

void WriteRoot(KORRootContainerTOV* iRoot, const char* iFileName, int iMode)
{
  if (!iRoot || !iFileName)
    return;
  KORWriteContainerFile(iFileName, [&](std::ostream& ioFile) {
    iRoot->WriteFile(ioFile, nullptr, static_cast<KORTOVContainer::KORTOVWrite>(iMode));
  });
}
} // namespace

void KORTOVDebugTopology::DoPutColor(KORITOVObject* iObject, int iRed, int iGreen, int iBlue)
{
  if (KORTOVObject* impl = ImplOf(iObject))
    impl->PutColor(static_cast<unsigned int>(iRed), static_cast<unsigned int>(iGreen),
                   static_cast<unsigned int>(iBlue));
}

void KORTOVDebugTopology::DoShow(KORITOVObject* iObject)
{
  if (KORTOVObject* impl = ImplOf(iObject))
    impl->Show();
}

void KORTOVDebugTopology::DoNoShow(KORITOVObject* iObject)
{
  if (KORTOVObject* impl = ImplOf(iObject))
    impl->NoShow();
}

int KORTOVDebugTopology::DoIsNoShow(const KORITOVObject* iObject)
{
  const KORTOVObject* impl = ImplOf(iObject);
  return impl ? impl->IsNoShow() : 0;
}

void KORTOVDebugTopology::DoDump(const KORITOVObject* iObject, KORTOVOutput& oOutput)
{
  if (const KORTOVObject* impl = ImplOf(iObject))
    impl->Dump(oOutput);
}

int KORTOVDebugTopology::DoGetColor(const KORITOVObject* iObject, int& oRed, int& oGreen, int& oBlue)
{
  const KORTOVObject* impl = ImplOf(iObject);
  if (!impl || !impl->HasColor())
    return 0;
  unsigned int red = 0, green = 0, blue = 0;
  impl->GetColor(red, green, blue);
  oRed = static_cast<int>(red);
  oGreen = static_cast<int>(green);
  oBlue = static_cast<int>(blue);
  return 1;
}

void KORTOVDebugTopology::DoSave(const KORGeoFactory* iFactory, const char* iName, int iMode)
{
  WriteRoot(RootOf(iFactory), iName, iMode);
}

void KORTOVDebugTopology::DoLoad(const char* iName, KORGeoFactory*& oFactory)
{
  std::ifstream file(iName ? iName : "", std::ios::binary);
  if (file)
    oFactory = DoKORLoadTOVContainer(file, nullptr);
}

KORGeoFactory* KORTOVDebugTopology::DoKORCreateTOVContainer(double iTolerance)
{
  auto* root = new KORRootContainerTOV(KORTOVExplicit);
  if (iTolerance > 0.)
    root->SetModelSize(iTolerance / ResolutionRatio());
  return root->GetFactory();
}

KORGeoFactory* KORTOVDebugTopology::DoKORLoadTOVContainer(std::istream& ioStream,
                                                         const KORTOVVersionDefinition** oVersion)
{
  return LoadRoot([&](KORRootContainerTOV& ioRoot) { ioRoot.ReadFile(ioStream, oVersion); });
}

KORGeoFactory* KORTOVDebugTopology::DoTOVLoadRootContainer(KORTOVStream& ioStream,
                                                          const KORTOVVersionDefinition** oVersion)
{
  return LoadRoot([&](KORRootContainerTOV& ioRoot) { ioRoot.ReadFile(ioStream, oVersion); });
}

void KORTOVDebugTopology::DoKORSaveTOVContainer(const KORGeoFactory* iFactory, std::ostream& ioStream)
{
  KORRootContainerTOV* root = RootOf(iFactory);
  if (!root)
    return;
  root->WriteFile(ioStream, nullptr, KORTOVContainer::KORTOVWriteAll);
  KORCheckSavedStream(ioStream, "");
}

void KORTOVDebugTopology::DoKORCloseTOVContainer(KORGeoFactory* iFactory)
{
  if (KORRootContainerTOV* root = RootOf(iFactory))
    Close(root);
}

void KORTOVDebugTopology::DoWriteContainer(KORITOVObject* iObject, const char* iFileName)
{
  const KORTOVObject* impl = ImplOf(iObject);
  WriteRoot(impl ? RootOf(impl->GetContainer()) : nullptr, iFileName, KORTOVContainer::KORTOVWriteAll);
}

void KORTOVDebugTopology::DoWriteContainer(KORITOVContainer* iContainer, const char* iFileName)
{
  WriteRoot(RootOf(iContainer), iFileName, KORTOVContainer::KORTOVWriteAll);
}
