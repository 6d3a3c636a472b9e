#include "KORFrFGeneralizedSweepSurfaceMk2.h"

#include "KORFrFNurbsMultiForm.h"
#include "KORFrFSection.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMarchingOperator.h"
#include "KORNurbsSurface.h"
#include "KORSweepSurface.h"
#include "SweepSurfaces/KORSweepSurfacesMarchedRun.h"

#include <memory>
#include <vector>

namespace
{
// The sections of the chain in order, from its first; at most the chain's own count, so that a
// looping chain cannot hold the walk.
std::vector<const KORFrFSection*> SweepSurfacesChain(KORFrFSection* iSection)
{
  const long m = iSection->GetNumberOfSections();
  KORFrFSection* first = iSection;
  for (long k = 0; k < m && first->GetPreviousSection(); ++k)
    first = first->GetPreviousSection();
  std::vector<const KORFrFSection*> chain;
  for (KORFrFSection* section = first; section && static_cast<long>(chain.size()) < m;
       section = section->GetNextSection())
    chain.push_back(section);
  return chain;
}
} // namespace

KORFrFGeneralizedSweepSurfaceMk2::KORFrFGeneralizedSweepSurfaceMk2(KORGeoFactory* iFactory, KORFrFSection* iSection)
  : _factory(iFactory), _section(iSection)
{
}

KORFrFGeneralizedSweepSurfaceMk2::~KORFrFGeneralizedSweepSurfaceMk2()
{
  // The surfaces stay in the factory's container.
  delete[] _surfaces;
}

void KORFrFGeneralizedSweepSurfaceMk2::RemoveSurfaces()
{
  for (long i = 0; i < _count; ++i)
    if (_surfaces[i] && _factory)
      _factory->Remove(_surfaces[i], KORITOVContainer::KORRemoveObjectOnly);
  delete[] _surfaces;
  _surfaces = nullptr;
  _count = 0;
}

void KORFrFGeneralizedSweepSurfaceMk2::SetSection(KORFrFSection* iSection)
{
  _section = iSection;
  RemoveSurfaces();
}

KORSweepSurface** KORFrFGeneralizedSweepSurfaceMk2::ExtractSweepSurfaces()
{
  auto* extracted = new KORSweepSurface*[static_cast<std::size_t>(_count)];
  for (long i = 0; i < _count; ++i)
    extracted[i] = _surfaces[i];
  delete[] _surfaces;
  _surfaces = nullptr;
  _count = 0;
  return extracted;
}

void KORFrFGeneralizedSweepSurfaceMk2::Run()
{
  if (!_factory || !_section)
    return;
  std::vector<const KORFrFSection*> chain = SweepSurfacesChain(_section);
  std::unique_ptr<KORMarchingOperator, void (*)(KORMarchingOperator*)> marching(
    CreateMarchingOperator(_factory, static_cast<long>(chain.size()), chain.data()),
    [](KORMarchingOperator* iOperator) { Remove(iOperator); });
  long count = 0;
  KORFrFNurbsMultiForm** raw = marching->GetResult(count);
  std::vector<KORFrFNurbsMultiForm*> forms(raw, raw + (raw ? count : 0));
  delete[] raw;
  std::vector<std::unique_ptr<KORFrFNurbsMultiForm>> owners(forms.begin(), forms.end());
  const long made = static_cast<long>(forms.size());

  const std::unique_ptr<KORKnotVector> knots = KORSweepSurfacesCubicKnots(forms.data(), made);
  RemoveSurfaces();
  _surfaces = new KORSweepSurface*[static_cast<std::size_t>(made)]();
  _count = made;
  for (long i = 0; i < made; ++i)
    if (forms[i])
      _surfaces[i] = KORSweepSurfacesWrap(_factory, forms[i]->InterpolToNurbsSurface(_factory, knots.get(), nullptr));
}
