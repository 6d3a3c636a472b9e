#include "KORReportLimitsBloc.h"

#include "KORNamingAtom.h"
#include "KORNamingEtiquette.h"
#include "KORReportErrors.h"

#include <memory>

namespace
{
// Drops the references collected for an etiquette.
class KORLimitsReferences
{
public:
  KORLimitsReferences() = default;
  KORLimitsReferences(const KORLimitsReferences&) = delete;
  KORLimitsReferences& operator=(const KORLimitsReferences&) = delete;
  ~KORLimitsReferences()
  {
    for (KORNamingReference* reference : list)
      reference->Release();
  }

  KORListPtrKORNamingReference list;
};
} // namespace

void KORReportLimitsBloc::BuildFrom(const KORNamingEtiquette* iEtiquette, const KORINamingContext_var& iContext)
{
  if (!iEtiquette)
    KORReportRaise(KORReportInputError, 0x20001);
  std::unique_ptr<KORListPtrKORNamingReference> arguments(iEtiquette->GetArgument());
  if (!arguments)
    KORReportRaise(KORReportInputError, 0x20001);
  Reset();
  for (KORNamingReference* reference : *arguments)
  {
    KORBrpLocation* label = reference ? KORBrpLocation::BuildFromReference(reference, iContext) : nullptr;
    if (!label)
      KORReportRaise(KORReportInputError, 0x20001);
    _labels.Append(label);
  }
}

void KORReportLimitsBloc::BuildNamingEtiquette(const KORNamingAtom& iAtom, const KORINamingContext_var& iContext,
                                               KORNamingEtiquette*& oEtiquette) const
{
  oEtiquette = nullptr;
  KORLimitsReferences references;
  for (const KORBrpLocation* label : _labels)
  {
    KORNamingReference* reference = label ? label->GetNamingReference(iContext) : nullptr;
    if (!reference)
      KORReportRaise(KORReportInputError, 0x20001);
    references.list.Append(reference);
  }
  KORNamingAtom* atom = iAtom.Copy();
  oEtiquette = new KORNamingEtiquette(atom, references.list);
  atom->Release();
}
