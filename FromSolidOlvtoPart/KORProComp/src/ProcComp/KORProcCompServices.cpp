#include "KORProcCompServices.h"

#include "KORError.h"
#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORIProcCompare.h"
#include "KORIProcCompareFactory.h"
#include "KORProcCompInternalError.h"
#include "KORProcCompare.h"
#include "KORProcCompareFactory.h"
#include "ProcComp/KORProcCompSwitches.h"

#include <fstream>
#include <string>

namespace
{
constexpr const char* ProcCompContainerId = "ProcCompCont";

KORFeature* ConvertedFeatureOf(KORISpecObject* iFeature)
{
  KORBaseUnknown* implementation = iFeature ? iFeature->GetImpl(0) : nullptr;
  return implementation && implementation->IsAKindOf("KORFeature") ? static_cast<KORFeature*>(implementation)
                                                                   : nullptr;
}

// Adopts a reference handed over.
template <class Var, class Itf>
Var ProcCompAdopted(Itf* iHanded)
{
  Var held(iHanded);
  if (iHanded)
    iHanded->Release();
  return held;
}

// Updates the converted feature under the tracer and tells its comparison how it went. An error of
// the modeler raised by the update is told, not passed on.
void UpdateUnderTracer(KORFeature& ioFeature, const KORIProcCompare_var& iComparison)
{
  int code = 0;
  try
  {
    ProcCompUpdateTracer(iComparison, 0);
    code = ioFeature.Update();
    ProcCompUpdateTracer(iComparison, 1);
  }
  catch (const KORError&)
  {
    ProcCompUpdateTracer(iComparison, 1);
    iComparison->UpdateError();
    return;
  }
  if (code != 0 || !ioFeature.IsUpToDate())
    iComparison->UpdateError();
  else if (KORProcCompareLevel() == 2)
    iComparison->CompareOutput();
}

template <class Create>
void Analyse(KORFeature& ioFeature, Create iCreate)
{
  KORFeatureDocument* document = ioFeature.GetDocument();
  if (!document)
    return;
  const auto factory = ProcCompAdopted<KORIProcCompareFactory_var>(GetProcCompareFactory(document));
  if (!factory)
    return;
  const auto comparison = ProcCompAdopted<KORIProcCompare_var>(iCreate(factory));
  if (!comparison)
    return;
  UpdateUnderTracer(ioFeature, comparison);
}

void WriteTracer(const std::string& iMessage)
{
  std::ofstream file(KORProcCompBaseName() + ".cmpcd", std::ios::binary | std::ios::trunc);
  file << iMessage << '\n';
}
} // namespace

KORIProcCompareFactory* GetProcCompareFactory(KORFeatureDocument* iDocument)
{
  if (KORProcCompareLevel() == 0)
    return nullptr;
  if (!iDocument)
    KORProcCompThrow();
  KORBaseUnknown* container = iDocument->FindContainer(ProcCompContainerId);
  if (!container)
  {
    auto* made = new KORProcCompareFactory;
    iDocument->AddContainer(ProcCompContainerId, made);
    made->Release();
    container = made;
  }
  void* factory = nullptr;
  if (FAILED(container->QueryInterface(KORIProcCompareFactory::ClassId(), &factory)) || !factory)
    KORProcCompThrow();
  return static_cast<KORIProcCompareFactory*>(factory);
}

void ProcCompAnalysis(KORISpecObject* iFeature, int iJele, int iModel, int iIbran)
{
  // Skipped without a feature: the comparison never changes what a conversion does.
  if (KORProcCompareLevel() == 0 || !iFeature)
    return;
  if (iJele <= 0 || iModel == 0 || iIbran > 0)
    KORProcCompThrow();
  KORFeature* feature = ConvertedFeatureOf(iFeature);
  if (!feature)
    return;
  Analyse(*feature, [&](const KORIProcCompareFactory_var& iFactory) {
    return iIbran != 0 ? iFactory->CreateProcCompareOlvOper(iFeature, iJele, iIbran, iModel)
                       : iFactory->CreateProcCompareOlvPrim(iFeature, iJele, iModel);
  });
}

void ProcCompPathAnalysis(KORISpecObject* iFeature, int iPath, int iCxt, int iModel)
{
  if (KORProcCompareLevel() == 0 || !iFeature)
    return;
  if (iPath <= 0 || iModel == 0 || iCxt <= 0)
    KORProcCompThrow();
  KORFeature* feature = ConvertedFeatureOf(iFeature);
  if (!feature)
    return;
  Analyse(*feature, [&](const KORIProcCompareFactory_var& iFactory) {
    return iFactory->CreateProcCompareOlvPath(iFeature, iPath, iCxt, iModel);
  });
}

void ProcCompWriteInFile(KORIProcCompareFactory* iFactory)
{
  if (KORProcCompareLevel() == 0 || !iFactory)
    return;
  ProcCompUpdateTracer(nullptr, 2);
  iFactory->WriteStreamInFile((KORProcCompBaseName() + ".cmp").c_str());
  iFactory->Release();
}

void ProcCompUpdateTracer(KORIProcCompare* iComparison, int iStage)
{
  if (iStage == 2)
  {
    WriteTracer("Pas de probleme Copy Paste ou CD Update");
    return;
  }
  KORBaseUnknown* implementation = iComparison ? iComparison->GetImpl(0) : nullptr;
  if (!implementation || !implementation->IsAKindOf("KORProcCompare"))
    KORProcCompThrow();
  const KORFeature* feature = static_cast<KORProcCompare*>(implementation)->GetExtendedFeature();
  if (!feature)
    KORProcCompThrow();
  WriteTracer(std::string(iStage == 0 ? "CoreDump dans l'Update du Feature: "
                                      : "Erreur ou CD Soft Copy Paste . dernier Feature OK: ") +
              feature->GetName().ConvertToChar() + " \n");
}
