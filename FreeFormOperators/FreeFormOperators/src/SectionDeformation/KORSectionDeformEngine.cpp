#include "KORSectionDeformEngine.h"

#include "KORBreakInfo.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORITOVObject.h"
#include "KORLaw.h"
#include "KORSectionDeformation.h"
#include "KORSectionDeformationLaws.h"
#include "KORSplineLaw.h"
#include "Utilities/KORFrFFactoryTools.h"

#include <cmath>
#include <memory>
#include <vector>

namespace
{
const char* const SectionDeformEngineName = "KORSectionDeformEngine";

void RemoveEngineLaw(KORGeoFactory* iFactory, KORLaw* iLaw) { KORFrFRemoveLaw(iFactory, iLaw); }
} // namespace

KORSectionDeformEngine::KORSectionDeformEngine(KORGeoFactory* iFactory, KORBreakInfo* iBreaks)
  : _factory(iFactory), _breaks(iBreaks)
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, SectionDeformEngineName, "KORGeoFactory");
}

KORSectionDeformEngine::~KORSectionDeformEngine()
{
  delete _deformation;
  delete[] _lastPoles;
  RemoveLaws();
  _breaks = nullptr;
  _factory = nullptr;
}

void KORSectionDeformEngine::RemoveLaws()
{
  for (int i = 0; i < _lawCount; ++i)
    RemoveEngineLaw(_factory, _laws[i]);
  delete[] _laws;
  _laws = nullptr;
  _lawCount = 0;
}

void KORSectionDeformEngine::SetTangents(int, const KORMathVector*) {}

void KORSectionDeformEngine::SetMovingFrame(KORFrFMovingFrame*) {}

void KORSectionDeformEngine::SetBreakInfo(KORBreakInfo* iBreaks) { _breaks = iBreaks; }

// An evaluated section must have the pieces and pole counts of the key sections: the deformation,
// sized on the first section it meets, would otherwise take a stray section for the norm.
void KORSectionDeformEngine::CheckSection(KORFrFNurbsMultiForm** iPieces) const
{
  if (!iPieces)
    KORFrFRaise(0x20003, __FILE__, __LINE__, SectionDeformEngineName, "KORFrFNurbsMultiForm");
  for (int k = 0; k < _pieceCount; ++k)
  {
    if (!iPieces[k])
      KORFrFRaise(0x20003, __FILE__, __LINE__, SectionDeformEngineName, "KORFrFNurbsMultiForm");
    const long expected = _lastPoles[k] - (k ? _lastPoles[k - 1] : -1);
    if (iPieces[k]->GetNumberOfCPsByForm() != expected)
      KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFrFNurbsMultiForm");
  }
}

const KORLaw* KORSectionDeformEngine::GetLaw(int iBreak) const
{
  return iBreak >= 0 && iBreak < _lawCount ? _laws[iBreak] : nullptr;
}

void KORSectionDeformEngine::InitializeSections(int iSectionCount, double* iParams, int iPieceCount,
                                                KORFrFNurbsMultiForm*** iSections, unsigned char iClosed)
{
  const KORSectionKeySections keys(iSectionCount, iParams, iPieceCount, iSections, iClosed);
  if (!_breaks)
    KORFrFRaise(0x20003, __FILE__, __LINE__, SectionDeformEngineName, "KORBreakInfo");
  // Everything is made before anything is replaced, so that a failure leaves the engine as it was.
  const std::vector<std::vector<double>> values = KORSectionLawValues(keys, _breaks);
  auto deformation = std::make_unique<KORSectionDeformation>(iPieceCount);
  deformation->SetClosure(keys.Closed());
  std::vector<KORLaw*> laws;
  try
  {
    for (const std::vector<double>& row : values)
      laws.push_back(_factory->CreateSplineLaw(static_cast<long>(row.size()), keys.LawParameters().data(), row.data()));
  }
  catch (...)
  {
    for (KORLaw* law : laws)
      RemoveEngineLaw(_factory, law);
    throw;
  }
  RemoveLaws();
  delete _deformation;
  delete[] _lastPoles;
  _pieceCount = iPieceCount;
  _closed = keys.Closed();
  _poleCount = keys.PoleCount();
  _lastPoles = new int[iPieceCount];
  for (int k = 0; k < iPieceCount; ++k)
    _lastPoles[k] = keys.LastPole(k);
  _deformation = deformation.release();
  _lawCount = static_cast<int>(laws.size());
  _laws = _lawCount ? new KORLaw*[_lawCount] : nullptr;
  for (int i = 0; i < _lawCount; ++i)
    _laws[i] = laws[i];
}

void KORSectionDeformEngine::EvalSection(double iW, const KORMathPlane&, KORFrFNurbsMultiForm** iIn,
                                         KORFrFNurbsMultiForm** oOut)
{
  if (!_deformation)
    KORFrFRaise(0x20008, __FILE__, __LINE__, SectionDeformEngineName);
  if (!_breaks)
    KORFrFRaise(0x20003, __FILE__, __LINE__, SectionDeformEngineName, "KORBreakInfo");
  CheckSection(iIn);
  CheckSection(oOut);
  if (!_lawCount)
  {
    auto external = [](const KORBreakInfo& iRecord) { return iRecord._isConstrained && iRecord._hasExternalConstraint; };
    if (!external(_breaks[0]) && !external(_breaks[1]))
      return;
  }
  for (int i = 0; i < _lawCount; ++i)
    _breaks[i + 1]._g1Ratio = _laws[i]->Eval(iW);
  _deformation->DeformSection(iIn, oOut, _breaks);
}
