#include "KORCSGUnknown.h"

#include "KORCSGError.h"

KORImplementClass(KORCSGUnknown, DataExtension, KORBaseUnknown, FromSolidOlvtoPart)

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
  if (iFeature == nullptr)
    KORCSGRaiseImpossible();
  (void)GetSolid();
  // Colour, name and inactivation of the feature are given once the solid serves its legacy model.
  _results.Append(iFeature);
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
  (void)GetSolid();
  if (iAddress == 0)
    iAddress = _address;
  // Without a legacy element the node can only be active; the legacy activity of an element is read
  // once the solid serves its legacy model.
  if (iAddress == 0 && _IsInactivated == -1)
    _IsInactivated = 0;
  if (_IsInactivated == -1)
    KORCSGRaiseImpossible();
  (void)iFeature;
}

void KORCSGUnknown::SetColor()
{
  if (_address == 0)
    return;
  (void)GetSolid();
  // The legacy visual attributes are read once the solid serves its legacy model.
}

int KORCSGUnknown::GetColor() const { return _color; }
