#ifndef KORFrFSweepSectionsByDomain_h
#define KORFrFSweepSectionsByDomain_h

#include "KORFrFGeneratingShape.h"
#include "KORFrFMultiFormResult.h"
#include "KORFrFNurbsMultiForm.h"

#include <memory>
#include <vector>

// The sections of each domain's parameters (a null set is skipped), one domain after the other, in one
// result; the working domain is not changed. A domain that raises leaves nothing behind.
inline KORFrFShapeResult* KORFrFSweepSectionsByDomain(const KORFrFGeneratingShape& iShape,
                                                      KORMathSetOfPointsND** iParameters)
{
  auto result = std::make_unique<KORFrFMultiFormResult>();
  if (!iParameters)
    return result.release();
  struct Emptier
  {
    KORFrFMultiFormResult* result;
    ~Emptier()
    {
      if (result)
        result->DeletePointedObject(nullptr);
    }
  } emptier{result.get()};
  const long domains = iShape.GetNumberOfDomains();
  for (long j = 0; j < domains; ++j)
  {
    if (!iParameters[j])
      continue;
    std::unique_ptr<KORFrFShapeResult> part(iShape.GetSection(static_cast<const KORMathSetOfPointsND*>(iParameters[j])));
    result->Add(part.get());
  }
  emptier.result = nullptr;
  return result.release();
}

// Hands forms over to a new result: the result holds them once it is made.
inline KORFrFMultiFormResult* KORFrFSweepResultOf(std::vector<std::unique_ptr<KORFrFNurbsMultiForm>>& ioForms)
{
  std::vector<KORFrFNurbsMultiForm*> raw;
  raw.reserve(ioForms.size());
  for (const auto& form : ioForms)
    raw.push_back(form.get());
  auto* result = new KORFrFMultiFormResult(raw.data(), static_cast<long>(raw.size()));
  for (auto& form : ioForms)
    static_cast<void>(form.release());
  return result;
}

#endif
