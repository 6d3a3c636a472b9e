#include "KORCSGUnknown.h"

#include "ColorOlvToRGB.h"
#include "KORCSGBinaryOperation.h"
#include "KORCSGError.h"
#include "Services/KORCSGLegacyBlocks.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"
#include "KORCSGMigrationFrame.h"
#include "KORIMechanicalProperties.h"
#include "KORIMeshGraphicProperties.h"
#include "KOROlvConversionServices.h"
#include "KORVABinding.h"

KORImplementClass(KORCSGUnknown, DataExtension, KORBaseUnknown, FromSolidOlvtoPart)

namespace
{
constexpr int KORCSGVisualBlock = 14;

void KORCSGMakeModelCurrent(const KORCSGSolid& iSolid)
{
  int model = iSolid.GetModel();
  SetCurrentModelOnNuv(&model);
}

// Gives the feature the legacy colour when it is shown with one.
void KORCSGApplyColor(const KORISpecObject_var& iFeature, int iColor)
{
  if (iColor == 0)
    return;
  KORIMeshGraphicProperties* graphics = nullptr;
  if (FAILED(iFeature->QueryInterface(IID_KORIMeshGraphicProperties, reinterpret_cast<void**>(&graphics))) ||
      !graphics)
    return;
  int red = 255, green = 255, blue = 255;
  ColorOlvToRGB(iColor, red, green, blue);
  graphics->SetColor(red, green, blue);
  graphics->Release();
  if (CSGTraceOn)
    CSGTrace.TraPrint("PutResult colour %d %d %d\n", red, green, blue);
}
} // namespace

KORCSGUnknown::~KORCSGUnknown()
{
  // The solid owns the tree; it is never destroyed from a node.
  _solid = nullptr;
  _results.RemoveAll();
}

KORCSGSolid* KORCSGUnknown::GetSolid() const
{
  if (_solid == nullptr)
    KORCSGRaiseImpossible();
  return _solid;
}

void KORCSGUnknown::PutResult(const KORISpecObject_var& iFeature)
{
  KORCSGMigrationFrame("void  KORCSGUnknown::PutResult", [&] {
    if (iFeature == nullptr)
      KORCSGRaiseImpossible();
    KORCSGSolid* solid = GetSolid();
    int model = solid->GetModel();
    SetCurrentModelOnNuv(&model);
    if (CSGDebugOn)
    {
      CSGTrace.TraPrint("KORCSGUnknown::PutResult a result follows\n");
      KORIPrtContainer_var container = solid->GetPrtContainer();
      KORIPrtPart_var part(container ? container->GetPart() : nullptr);
      GenerateOutputOlvNuv(model, part, iFeature, GetKORVAJele(this), KORRawCollint(), 0, -1);
    }
    if (!solid->IsOpaque())
    {
      KORCSGApplyColor(iFeature, _color);
      if (IsAKindOf("KORCSGSplit"))
        if (const auto* split = dynamic_cast<const KORCSGBinaryOperation*>(this); split && split->GetLeftOperand())
          KORCSGApplyColor(iFeature, split->GetLeftOperand()->GetColor());
    }
    if (!IsAKindOf("KORCSGMacroPrim"))
    {
      SetCurrentModelOnNuv(&model);
      KORUnicodeString name;
      GetOlvIdForFeature(model, solid->GetJsol(), _address, &name);
      SetNameOnFeature(iFeature, name, 0);
    }
    SetInactive(_address, iFeature);
    if (_IsInactivated == 1 && (IsAKindOf("KORCSGExternalDatum") || IsAKindOf("KORCSGGenericDatum")))
    {
      KORIPrtContainer_var container = solid->GetPrtContainer();
      KORISpecObject* father = container ? container->GetFather(iFeature) : nullptr;
      if (father)
        SetInactive(_address, KORISpecObject_var(father));
    }
    _results.Append(iFeature);
  });
}

KORISpecObject_var KORCSGUnknown::GetResult(int iRank) const
{
  if (iRank < 1 || iRank > _results.Size())
    KORCSGRaiseImpossible();
  return _results[iRank];
}

KORISpecObject_var KORCSGUnknown::GetResult() const
{
  if (_results.Size() == 0)
    return KORISpecObject_var();
  return _results[_results.Size()];
}

int KORCSGUnknown::GetNbResult() const { return _results.Size(); }

void KORCSGUnknown::SetAddressOlv(int iAddress) { _address = iAddress; }

int KORCSGUnknown::GetAddressOlv() const { return _address; }

void KORCSGUnknown::SetInactive(int iAddress, const KORISpecObject_var& iFeature)
{
  return KORCSGMigrationFrame("void KORCSGUnknown::SetInactive", [&] {
    KORCSGMakeModelCurrent(*GetSolid());
    if (iAddress == 0)
      iAddress = _address;
    if (iAddress != 0 && _IsInactivated == -1)
    {
      int inactive = 0, code = 0;
      soclva(iAddress, inactive, code);
      _IsInactivated = code == 0 && inactive != 0 ? 1 : 0;
    }
    if (_IsInactivated == -1)
      _IsInactivated = 0;
    if (iFeature == nullptr || _IsInactivated != 1)
      return;
    KORIMechanicalProperties* properties = nullptr;
    if (FAILED(iFeature->QueryInterface(IID_KORIMechanicalProperties, reinterpret_cast<void**>(&properties))) ||
        !properties)
      return;
    if (!properties->IsInactive())
      properties->Inactivate();
    properties->Release();
  });
}

void KORCSGUnknown::SetColor()
{
  if (_address == 0)
    return;
  KORCSGMakeModelCurrent(*GetSolid());
  const KORCSGLegacyBlock block = KORCSGLocateBlock(_address, KORCSGVisualBlock);
  if (!block)
    return;
  const int32_t visual = block.Read<int32_t>(4);
  if (CSGTraceOn)
    CSGTrace.TraPrint("SetColor i4vis %d\n", visual);
  if (velopq(visual))
    velcol(visual, _color);
}

int KORCSGUnknown::GetColor() const { return _color; }
