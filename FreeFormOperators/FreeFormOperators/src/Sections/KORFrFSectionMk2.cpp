#include "KORFrFSectionMk2.h"

#include "KORFrFCoupling.h"
#include "KORFrFMovingFrame.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFSetOfGuides.h"
#include "KORFrFShapeConstraint.h"
#include "KORNurbsCurve.h"

#include <algorithm>
#include <memory>
#include <vector>

KORFrFSectionMk2::KORFrFSectionMk2(KORFrFCoupling* iCoupling, KORFrFSetOfGuides* iGuides, KORFrFMovingFrame* iFrame,
                                   KORFrFShapeConstraint** iConstraints, long iNbConstraints,
                                   KORFrFSection* iPrevious, unsigned char iOwner)
  : _Coupling(iCoupling), _SetOfGuides(iGuides), _ShapeConstraints(iConstraints),
    _NbShapeConstraints(iConstraints ? std::max(iNbConstraints, 0L) : 0), _MovingFrame(iFrame),
    _OwnsCoupling(iOwner), _OwnsMovingFrame(iOwner), _OwnsSetOfGuides(iOwner), _OwnsShapeConstraints(iOwner)
{
  JoinChain(iPrevious);
}

void KORFrFSectionMk2::JoinChain(KORFrFSection* iPrevious)
{
  _NextSection = nullptr;
  _LastSection = this;
  // Chains are made of this class's sections; another kind of predecessor cannot be linked.
  auto* previous = dynamic_cast<KORFrFSectionMk2*>(iPrevious);
  if (!previous)
  {
    _FirstSection = this;
    _Rank = 1;
    return;
  }
  _PreviousSection = previous;
  _Rank = previous->_Rank + 1;
  previous->SetNextSection(this);
  _FirstSection = previous->_FirstSection;
  for (KORFrFSection* section = _FirstSection; section && section != this; section = section->GetNextSection())
    static_cast<KORFrFSectionMk2*>(section)->_LastSection = this;
}

KORFrFSectionMk2::~KORFrFSectionMk2()
{
  _PreviousSection = _NextSection = _FirstSection = _LastSection = nullptr;
  if (_OwnsCoupling)
    Remove(_Coupling);
  if (_OwnsMovingFrame)
    Remove(_MovingFrame);
  if (_OwnsSetOfGuides)
    Remove(_SetOfGuides);
  RemoveOwnedConstraints(0, nullptr);
}

KORFrFShapeConstraint* KORFrFSectionMk2::GetShapeConstraints(long iIndex) const
{
  if (!_ShapeConstraints || iIndex < 0 || iIndex >= _NbShapeConstraints)
    return nullptr;
  return _ShapeConstraints[iIndex];
}

long KORFrFSectionMk2::GetNumberOfSections() const
{
  const auto* last = static_cast<const KORFrFSectionMk2*>(_LastSection);
  return last ? last->_Rank : _Rank;
}

KORNurbsCurve** KORFrFSectionMk2::GetAllProfiles(double iT, KORGeoFactory* iFactory)
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFSection", "KORGeoFactory");
  KORFrFSection* first = _FirstSection ? _FirstSection : this;
  // The count comes from the section that gives the multiforms, so that a chain of profiles with other
  // segment counts never reads past the forms.
  const long count = first->GetNumberOfSurfaces();
  std::unique_ptr<KORFrFNurbsMultiForm*[]> forms(first->GetProfile(iT));
  auto curves = std::make_unique<KORNurbsCurve*[]>(static_cast<size_t>(std::max(count, 1L)));
  for (long i = 0; i < count; ++i)
  {
    std::unique_ptr<KORFrFNurbsMultiForm> form(forms ? forms[i] : nullptr);
    curves[i] = form ? form->ConvertToNurbsCurve(iFactory) : nullptr;
  }
  return curves.release();
}

unsigned char KORFrFSectionMk2::GetTransformation(double, KORMathTransformation&)
{
  return 0;
}

KORMathTransformation* KORFrFSectionMk2::GetTransformation(double)
{
  return nullptr;
}

void KORFrFSectionMk2::SetSetOfGuides(KORFrFSetOfGuides* iGuides)
{
  // Giving a section its own object back must not free it.
  if (iGuides == _SetOfGuides)
    return;
  if (_OwnsSetOfGuides)
    Remove(_SetOfGuides);
  _OwnsSetOfGuides = 0;
  _SetOfGuides = iGuides;
}

void KORFrFSectionMk2::SetCoupling(KORFrFCoupling* iCoupling)
{
  if (iCoupling == _Coupling)
    return;
  if (_OwnsCoupling)
    Remove(_Coupling);
  _OwnsCoupling = 0;
  _Coupling = iCoupling;
}

void KORFrFSectionMk2::AdoptCoupling(KORFrFCoupling* iCoupling)
{
  SetCoupling(iCoupling);
  _OwnsCoupling = iCoupling ? 1 : 0;
}

void KORFrFSectionMk2::SetMovingFrame(KORFrFMovingFrame* iFrame)
{
  if (iFrame == _MovingFrame)
    return;
  if (_OwnsMovingFrame)
    Remove(_MovingFrame);
  _OwnsMovingFrame = 0;
  _MovingFrame = iFrame;
}

void KORFrFSectionMk2::SetShapeConstraints(long iCount, KORFrFShapeConstraint** iConstraints)
{
  const long count = iConstraints ? std::max(iCount, 0L) : 0;
  RemoveOwnedConstraints(count, iConstraints);
  _NbShapeConstraints = count;
  _ShapeConstraints = iConstraints;
}

void KORFrFSectionMk2::RemoveOwnedConstraints(long iNewCount, KORFrFShapeConstraint** iNewConstraints)
{
  if (!_OwnsShapeConstraints || !_ShapeConstraints)
    return;
  // A constraint handed over again stays alive.
  KORFrFShapeConstraint** const newEnd = iNewConstraints ? iNewConstraints + iNewCount : nullptr;
  for (long i = 0; i < _NbShapeConstraints; ++i)
  {
    KORFrFShapeConstraint* constraint = _ShapeConstraints[i];
    if (iNewConstraints && std::find(iNewConstraints, newEnd, constraint) != newEnd)
      continue;
    Remove(constraint);
  }
}

void Remove(KORFrFSection*& ioSection)
{
  if (!ioSection)
    return;
  std::vector<KORFrFSection*> chain;
  chain.reserve(static_cast<size_t>(std::max(ioSection->GetNumberOfSections(), 1L)));
  KORFrFSection* first = ioSection->GetFirstSection() ? ioSection->GetFirstSection() : ioSection;
  for (KORFrFSection* section = first; section; section = section->GetNextSection())
    chain.push_back(section);
  if (std::find(chain.begin(), chain.end(), ioSection) == chain.end())
    chain.push_back(ioSection);
  for (KORFrFSection* section : chain)
    delete section;
  ioSection = nullptr;
}
