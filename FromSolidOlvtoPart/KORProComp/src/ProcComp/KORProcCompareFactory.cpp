#include "KORProcCompareFactory.h"

#include "KORFeatureCatalog.h"
#include "KORIProcCompare.h"
#include "KORIProcCompareFactory.h"
#include "KORProcCompInternalError.h"
#include "KORProcCompOlvOper.h"
#include "KORProcCompOlvPath.h"
#include "KORProcCompOlvPrim.h"
#include "KORSpecAttrKind.h"
#include "ProcComp/KORProcCompSwitches.h"
#include "TIE_KORIProcCompareFactory.h"

#include <fstream>
#include <string>

KORImplementClass(KORProcCompareFactory, Implementation, KORFeatureDocument, FromSolidOlvtoPart)
KORImplementTIE(KORIProcCompareFactory, KORProcCompareFactory)

namespace
{
constexpr const char* ProcCompCatalog = "ProcCompCatalog";

// The comparison feature types: a base, and one kind per legacy source with its links.
const int procCompCatalogRegistration = [] {
  KORFeatureCatalog::Register(ProcCompCatalog,
                              {{"ProcCompare", {}},
                               {"ProcCompOlvPrim", {{"OlvPrim", tk_external, 0}}},
                               {"ProcCompOlvOper", {{"OlvSol", tk_external, 0}, {"Ibran", tk_integer, 0}}},
                               {"ProcCompOlvPath", {{"OlvPath", tk_external, 0}, {"OlvCxt", tk_external, 0}}}});
  return 0;
}();

// Declares on a new comparison feature the attributes of its type.
void DeclareAttributes(KORProcCompare& ioComparison)
{
  const std::vector<KORFeatureCatalog::StartUp>* catalog = KORFeatureCatalog::Find(ProcCompCatalog);
  if (!catalog)
    KORProcCompThrow();
  const std::string type = ioComparison.GetType().ConvertToChar();
  for (const KORFeatureCatalog::StartUp& startUp : *catalog)
    if (startUp.type == type)
      for (const KORFeatureCatalog::Attribute& attribute : startUp.attributes)
        ioComparison.AddAttribute(attribute.name.c_str(), attribute.kind, attribute.isList);
}

bool BeginsWithOk(const std::string& iPath, bool& oFilled)
{
  std::ifstream existing(iPath, std::ios::binary);
  char head[2] = {};
  oFilled = existing && existing.read(head, 2) && existing.gcount() == 2;
  return oFilled && head[0] == 'O' && head[1] == 'K';
}
} // namespace

KORProcCompareFactory::KORProcCompareFactory()
{
  KORBaseUnknown* opened = OpenCatalog(ProcCompCatalog, "KORIContainer");
  if (!opened)
    KORProcCompThrow();
  opened->Release();
}

KORIProcCompare* KORProcCompareFactory::CreateComparison(KORProcCompare* iComparison, KORISpecObject* iFeature,
                                                         void* iLink)
{
  // Held here until the document holds it: a raise leaves nothing behind.
  KORBaseUnknown_var comparison(static_cast<KORBaseUnknown*>(iComparison));
  iComparison->Release();
  KORBaseUnknown* implementation = iFeature ? iFeature->GetImpl(0) : nullptr;
  if (!implementation || !implementation->IsAKindOf("KORFeature"))
    KORProcCompThrow();
  auto* feature = static_cast<KORFeature*>(implementation);
  DeclareAttributes(*iComparison);
  // Linked before it joins anything: a link that cannot be made leaves the feature as it was.
  iComparison->SetLink(iLink);
  AddMember(iComparison);
  iComparison->SetExtendedFeature(feature);
  feature->AddDelegatedInterface(KORIProcCompare::ClassId(), iComparison);
  KORIProcCompare_var served(static_cast<KORBaseUnknown*>(feature));
  if (!served)
    return nullptr;
  served->AddRef();
  return served;
}

KORIProcCompare* KORProcCompareFactory::CreateProcCompareOlvPrim(KORISpecObject* iFeature, int iJele, int iModel)
{
  KORProcCompOlvPrimLink link{iJele, iModel};
  return CreateComparison(new KORProcCompOlvPrim, iFeature, &link);
}

KORIProcCompare* KORProcCompareFactory::CreateProcCompareOlvOper(KORISpecObject* iFeature, int iJele, int iIbran,
                                                                 int iModel)
{
  KORProcCompOlvOperLink link{iJele, iIbran, iModel};
  return CreateComparison(new KORProcCompOlvOper, iFeature, &link);
}

KORIProcCompare* KORProcCompareFactory::CreateProcCompareOlvPath(KORISpecObject* iFeature, int iPath, int iCxt,
                                                                 int iModel)
{
  KORProcCompOlvPathLink link{iPath, iCxt, iModel};
  return CreateComparison(new KORProcCompOlvPath, iFeature, &link);
}

void KORProcCompareFactory::AddToStream(KORUnicodeString* iText)
{
  if (!iText || (!std::string(_stream.ConvertToChar()).empty() && !KORProcCompTracesAll()))
    return;
  _stream = KORUnicodeString((std::string(_stream.ConvertToChar()) + iText->ConvertToChar() + " \n \n").c_str());
}

void KORProcCompareFactory::WriteStreamInFile(const char* iFileName)
{
  const std::string path = iFileName ? iFileName : "";
  bool filled = false;
  if (!BeginsWithOk(path, filled) && filled)
  {
    ProcCompTrace.TraPrint("ATTENTION .cmp deja rempli : %s \n", path.c_str());
    return;
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file)
    ProcCompTrace.TraPrint("ERROR open file has failed for file name :  %s ", path.c_str());
  if (std::string(_stream.ConvertToChar()).empty())
    _stream = KORUnicodeString("OK Compare ");
  file << _stream.ConvertToChar() << '\n';
  _stream = KORUnicodeString("");
}
