#include "KORCSGSolid.h"

#include "ColorOlvToRGB.h"
#include "KORCSGError.h"
#include "KORCSGMsgCatalogs.h"
#include "KORCSGRsur.h"
#include "KORCSGTrace.h"
#include "KORCSGMigrationFrame.h"
#include "KORFormat.h"
#include "KORI3DGeoVisu.h"
#include "KORIFaceColorFactory.h"
#include "KORIMfBRepFeature.h"
#include "KORIMfRsur.h"
#include "KORIMfSynchroFailureReportMng.h"
#include "KORImplementationKORVA.h"
#include "KORIPrtPart.h"
#include "KORIProduct.h"
#include "KOROlvConversionServices.h"
#include "KOROlvModel.h"
#include "KOROlvRoutines.h"
#include "KOROlvSolidBlocks.h"
#include "KORVABinding.h"
#include "KORWriteZvr.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace
{
void KORCSGMockupTrace(const std::string& iText)
{
  if (CSGTraceOn)
    CSGTrace.TraPutLN(iText.c_str());
}

// Legacy stacks are given back whatever way a walk ends.
class KORCSGMockupStack
{
public:
  explicit KORCSGMockupStack(int iStack) : _stack(iStack) {}
  KORCSGMockupStack(const KORCSGMockupStack&) = delete;
  KORCSGMockupStack& operator=(const KORCSGMockupStack&) = delete;
  ~KORCSGMockupStack()
  {
    int code = 0;
    finpil(_stack, code);
  }

private:
  int _stack;
};

const char* KORCSGMockupColourRange(int iIndex)
{
  static const char* const plain[] = {"none", "white", "red", "green", "blue", "yellow"};
  static const char* const ranges[] = {"grey to white", "red", "green", "dark blue", "yellow",
                                       "pink",          "light blue", "medium blue"};
  if (iIndex >= 0 && iIndex <= 5)
    return plain[iIndex];
  if (iIndex >= 6 && iIndex <= 125)
    return ranges[(iIndex - 6) / 15];
  return "undefined";
}

void KORCSGMockupReplaceFirst(std::string& ioText, const std::string& iFrom, const std::string& iTo)
{
  const size_t at = ioText.find(iFrom);
  if (at != std::string::npos)
    ioText.replace(at, iFrom.size(), iTo);
}

void KORCSGMockupReplaceAll(std::string& ioText, char iFrom, const std::string& iTo)
{
  for (size_t at = ioText.find(iFrom); at != std::string::npos; at = ioText.find(iFrom, at + iTo.size()))
    ioText.replace(at, 1, iTo);
}

// A file name stays one component of the model's folder whatever the legacy identifiers hold: no
// separator, drive mark, character that file systems refuse, or control character is kept.
void KORCSGMockupKeepToOneComponent(std::string& ioName)
{
  for (char& c : ioName)
  {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127 || std::string("/\\:?\"<>|").find(c) != std::string::npos)
      c = '_';
  }
}

// The text of a legacy identifier routine; empty when it cannot be read.
std::string KORCSGMockupElementName(int iModel, int iElement, bool iLegacyName)
{
  std::array<char, 256> text{};
  int length = 0, code = 0;
  if (iLegacyName)
    giride(iModel, iElement, text.data(), static_cast<int>(text.size()), length, code);
  else
    lecide(iElement, text.data(), static_cast<int>(text.size()), length, code);
  if (code != 0 || length <= 0 || length >= static_cast<int>(text.size()))
    return std::string();
  return std::string(text.data(), static_cast<size_t>(length));
}

// The catalog keys of the panel text of each case. Every message that names the element is given its
// name, not only the first: a later one would otherwise show an empty name.
std::vector<const char*> KORCSGMockupPanelKeys(int iCase)
{
  switch (iCase)
  {
  case 1:
    return {"MigreEldIsolatedSpec", "MigreEld"};
  case 2:
  case 4:
    return {"MigreEldIsolated", "PbCreationZVR"};
  case 3:
    return {"MigreEldResult", "MigreEld"};
  case 5:
    return {"PbReadingCSG", "MigreEld"};
  case 6:
    return {"MigreEldSpec", "CheckError", "PbReadingCSG"};
  default:
    return {};
  }
}
} // namespace

void KORCSGSolid::GetColoredRsur(KORRawCollint& oFaces, KORRawCollint& oColours)
{
  oFaces.RemoveAll();
  oColours.RemoveAll();
  if (_Jsol <= 0)
    return;
  return KORCSGMigrationFrame("void KORCSGSolid::GetColoredRsur", [&] {
    int model = GetModel();
    SetCurrentModelOnNuv(&model);
    int stack = 0, code = 0;
    recptt(_Jsol, -6, stack, code);
    if (code == 1)
    {
      KORCSGMockupTrace(" KORCSGSolid::GetColoredRsur warning: no related face ");
      return;
    }
    if (code != 0)
      KORCSGRaiseImpossible();
    const KORCSGMockupStack release(stack);
    int size = 0;
    infpil(stack, size, code);
    if (code != 0)
      KORCSGRaiseImpossible();
    for (int rank = size; rank >= 1; --rank)
    {
      int element = 0;
      lecpil(stack, rank, element, code);
      if (code != 0)
        KORCSGRaiseImpossible();
      if (element == 0)
        continue;
      int visual = 0, mark = 0;
      lecivi(element, visual, code);
      if (code != 0)
        KORCSGRaiseImpossible();
      velaet(visual, mark);
      if (mark != KOROlvBlock::ColouredFaceMark)
        continue;
      int index = (static_cast<unsigned>(visual) >> KOROlvBlock::FaceColourShift) & 0x7F;
      if (index <= 4)
        ++index;
      oFaces.Append(element);
      oColours.Append(index);
      if (CSGTraceOn)
      {
        int type = 0, subtype = 0;
        lectyp(element, type, subtype);
        CSGTrace.TraPrint(" Coloured face %d of type %d colour %d\n", element, type, index);
      }
    }
  });
}

void KORCSGSolid::CreateColoredRsur()
{
  return KORCSGMigrationFrame("void KORCSGSolid::CreateColoredRsur", [&] {
    KORRawCollint faces, colours;
    GetColoredRsur(faces, colours);
    if (faces.Size() == 0)
    {
      KORCSGMockupTrace(" The legacy solid has no coloured face ");
      return;
    }
    for (int i = 1; i <= faces.Size(); ++i)
    {
      if (!KORFormat::GetRegisteredFormat("KORVA_SPEC"))
      {
        KORCSGMockupTrace(" No KORVA_SPEC format in the container ");
        continue;
      }
      const std::unique_ptr<KORCSGRsur, void (*)(KORCSGRsur*)> path(new KORCSGRsur(faces[i], this, 0),
                                                                    [](KORCSGRsur* iPath) { iPath->Release(); });
      const KORIMfBRepFeature_var feature = path->Migre(_Root, 1);
      if (!feature || !KORIMfRsur_var(static_cast<KORBaseUnknown*>(feature)))
        KORCSGRaiseImpossible();
      const int index = colours[i];
      KORCSGMockupTrace(" Coloured face " + std::to_string(faces[i]) + " colour " + std::to_string(index) + " (" +
                        KORCSGMockupColourRange(index) + ")");
      int red = 255, green = 255, blue = 255;
      ColorOlvToRGB(index, red, green, blue);
      const KORIFaceColorFactory_var colouring(static_cast<KORBaseUnknown*>(feature));
      if (!colouring || colouring->ColorFace(red, green, blue) < 0)
        KORCSGRaiseImpossible();
    }
  });
}

std::string KORCSGSolid::GetZvrPath()
{
  std::string directory = KOROlvModel::Instance().GetPathName(GetModel());
  if (directory.empty())
    return std::string();
  // Only the extension of the file goes: a ".model" in a folder's name keeps the folder.
  const size_t separator = directory.find_last_of("/\\");
  const size_t extension = directory.rfind(".model");
  if (extension != std::string::npos && (separator == std::string::npos || extension > separator))
    directory.erase(extension, 6);

  std::string name = GetId().ConvertToChar();
  KORCSGMockupReplaceFirst(name, "*", "_");
  int workspace = 0, code = 0;
  gircur(workspace, code);
  if (code != 0)
    KORCSGRaiseImpossible();
  const std::string workspaceId = KOROlvModel::Instance().GetWorkspaceIdentifier(workspace);
  KORCSGMockupTrace(" Current workspace : " + workspaceId);
  name += "_" + workspaceId;
  KORCSGMockupReplaceFirst(name, "_*MASTER", "");
  KORCSGMockupReplaceAll(name, '/', "_");
  KORCSGMockupReplaceAll(name, '*', "");
  KORCSGMockupReplaceAll(name, ' ', "_");
  KORCSGMockupKeepToOneComponent(name);
  return directory + name + ".zvr";
}

int KORCSGSolid::CreateZvrFile(KORIPrtContainer_var iContainer)
{
  KORCSGMockupTrace(" ---> KORCSGSolid::CreateZvrFile ");
  int result = 0;
  try
  {
    auto* element = const_cast<KORImplementationKORVA*>(GetKORVAObject(GetExtendedObject()));
    const KORI3DGeoVisu_var visu(static_cast<KORBaseUnknown*>(element));
    KORRep* representation = visu ? visu->GiveRep() : nullptr;
    const std::string path = representation ? GetZvrPath() : std::string();
    if (!path.empty())
    {
      KORCSGMockupTrace(" Mock-up file : " + path);
      if (KORWriteZvr(representation, path.c_str(), KORZvrAll) == 0)
      {
        result = 1;
        KORCSGMockupTrace(" The mock-up file is written ");
        const KORIPrtPart_var part(iContainer ? iContainer->GetPart() : nullptr);
        const KORIProduct_var product(static_cast<KORBaseUnknown*>(part));
        if (product)
        {
          KORISpecObject* link = nullptr;
          product->AddRepresentation("zvr", path.c_str(), "", &link, 1);
        }
        KORCSGMockupTrace(product ? " The mock-up file is linked with the product "
                                  : " The mock-up file is not linked with the product ");
      }
    }
  }
  catch (const KORError&)
  {
    result = 0;
  }
  if (!result)
    KORCSGMockupTrace(" An error occurred while creating the mock-up file ");
  KORCSGMockupTrace(" <--- KORCSGSolid::CreateZvrFile " + std::to_string(result));
  return result;
}

void KORCSGSolid::SetZVRPanelMessage(int iModel, const KORIPrtPart_var& iPart, const KORISpecObject_var& iFeature,
                                     int iElement, int iCase)
{
  if (iCase <= 0 && !CSGDebugOn)
    return;
  return KORCSGMigrationFrame("void KORCSGSolid::SetZVRPanelMessage", [&] {
    KORISpecObject_var feature = iFeature;
    if (!feature && iPart)
      feature = KORISpecObject_var(iPart->GetMainTool());
    const int element = iElement != 0 ? iElement : _Jsol;
    KORCSGMockupTrace(" Mock-up panel case " + std::to_string(iCase));
    const KORIMfSynchroFailureReportMng_var report(static_cast<KORBaseUnknown*>(iPart));
    if (!report)
      return;

    std::string name = KORCSGMockupElementName(iModel, element, true);
    if (name.empty())
      name = KORCSGMockupElementName(iModel, element, false);
    const std::string title = name.empty() ? " of JELE " + std::to_string(element) : " " + name;
    if (name.empty())
      name = std::to_string(element);

    std::string text;
    const KORMsgCatalog& catalog = KORCSGMsgCatalogs::GetCheckMsgCat();
    for (const char* key : KORCSGMockupPanelKeys(iCase))
      text += (text.empty() ? "" : "\n") + catalog.BuildMessage(key, {name});
    KORCSGMockupTrace("The KORVA Mock-up Solid" + title);
    if (iCase <= 0 || text.empty())
      return;
    KORCSGMockupTrace(text);
    report->AddMessage(feature, text.c_str());
  });
}
