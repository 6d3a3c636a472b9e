#include "KORCSGSolid.h"

#include "KORCSGError.h"
#include "KORCSGExpression.h"
#include "KORCSGTrace.h"
#include "KORCSGUnknown.h"
#include "KORIMeshGraphicProperties.h"
#include "KOROlvConversionServices.h"
#include "KOROlvModel.h"
#include "KOROlvRoutines.h"
#include "KORVABinding.h"
#include "KORImplementationKORVA.h"

#include <array>

KORImplementClass(KORCSGSolid, DataExtension, KORExtensionAdapter, FromSolidOlvtoPart)

KORCSGSolid::KORCSGSolid(KORBaseUnknown* iElementObject) : KORExtensionAdapter(iElementObject)
{
  const KORImplementationKORVA* element = iElementObject ? GetKORVAObject(iElementObject) : nullptr;
  if (element && KOROlvModel::Instance().HasModel(element->GetMnum()))
  {
    _Jsol = element->GetJele();
    _model = element->GetMnum();
    SetCurrentModelOnNuv(&_model);
    int offset = 0, length = 0;
    adresc(_Jsol, 195, offset, length);
    _smart = offset != 0 || length != 0 ? 1 : 0;
  }
  if (iElementObject)
  {
    KORIMeshGraphicProperties* graphics = nullptr;
    if (SUCCEEDED(iElementObject->QueryInterface(IID_KORIMeshGraphicProperties, reinterpret_cast<void**>(&graphics))) &&
        graphics)
    {
      graphics->GetColor(_Red, _Green, _Blue);
      _Show_mode = graphics->GetShowMode();
      graphics->Release();
      if (CSGTraceOn)
        CSGTrace.TraPrint("Solid colour %d %d %d show %d\n", _Red, _Green, _Blue, _Show_mode);
    }
  }
}

KORCSGSolid::~KORCSGSolid()
{
  ReleaseTree();
  _currentFormat = nullptr;
  _model = 0;
  _geoFactory = nullptr;
  ReleaseBrepList();
}

int KORCSGSolid::GetModel() const
{
  if (_model == 0)
    KORCSGRaiseImpossible();
  return _model;
}

void KORCSGSolid::GetSolidColor(int& oRed, int& oGreen, int& oBlue) const
{
  oRed = _Red;
  oGreen = _Green;
  oBlue = _Blue;
}

void KORCSGSolid::AdoptNode(KORCSGExpression* iNode)
{
  if (iNode)
    _nodes.push_back(iNode);
}

void KORCSGSolid::ReleaseTree()
{
  _Root = nullptr;
  // Newest first: a node never outlives what was made before it is released.
  for (auto node = _nodes.rbegin(); node != _nodes.rend(); ++node)
    (*node)->Release();
  _nodes.clear();
  _history.clear();
  _history.shrink_to_fit();
}

void KORCSGSolid::SetBrepList(std::vector<KORCSGUnknown*>* iBreps)
{
  if (iBreps == _brepList)
    return;
  ReleaseBrepList();
  _brepList = iBreps;
}

void KORCSGSolid::ReleaseBrepList()
{
  if (!_brepList)
    return;
  for (auto brep = _brepList->rbegin(); brep != _brepList->rend(); ++brep)
    if (*brep)
      (*brep)->Release();
  delete _brepList;
  _brepList = nullptr;
}

KORStatusOutPut KORCSGSolid::GetGeometryStatus(KORListPtrKORFormat&, KORFormat*, KORUnicodeString&)
{
  return static_cast<KORStatusOutPut>(2);
}

KORBaseUnknown_var KORCSGSolid::GetRootGeometry() { return KORBaseUnknown_var(this); }

KORListValKORUnicodeString* KORCSGSolid::GetIdentificators()
{
  auto* list = new KORListValKORUnicodeString;
  if (_Jsol == 0)
  {
    list->Append(KORUnicodeString("null"));
    return list;
  }
  SetCurrentModelOnNuv(&_model);
  std::array<char, 256> text{};
  int length = 0, code = 0;
  lecide(_Jsol, text.data(), static_cast<int>(text.size()), length, code);
  const bool named = code == 0 && length > 0;
  list->Append(KORUnicodeString(named ? std::string(text.data(), static_cast<size_t>(length)).c_str() : "UnknownElement"));
  return list;
}

KORListValKORBaseUnknown_var* KORCSGSolid::GetChildren()
{
  if (!_Root)
    return nullptr;
  auto* list = new KORListValKORBaseUnknown_var;
  list->Append(KORBaseUnknown_var(_Root));
  return list;
}

void KORCSGSolid::GetTextStatus(KORUnicodeString& oText) { oText = KORUnicodeString(""); }

void KORCSGSolid::GetStatus(int& oStatus, int&)
{
  if (_Root && _Root->GetExpressionStatus() >= 1)
    oStatus = 1;
}

KORUnicodeString KORCSGSolid::GetId()
{
  KORListValKORUnicodeString* list = GetIdentificators();
  KORUnicodeString id = list->Size() > 0 ? (*list)[1] : KORUnicodeString("");
  delete list;
  return id;
}

KORRawCollint KORCSGSolid::CreateListOfFR(int) { return KORRawCollint(); }

KORISpecObject_var KORCSGSolid::CreateDatumFromFR(KORRawCollint, KORIPrtContainer_var) { return KORISpecObject_var(); }

void KORCSGSolid::BuildListOfBrep() { ReleaseBrepList(); }

KORRawCollint KORCSGSolid::GetBrep(KORRawCollint&, int) { return KORRawCollint(); }
