#include "KORReportLimitsBloc.h"

#include "KORBrpLocationFeature.h"
#include "KORReportErrors.h"

void KORReportLimitsBloc::BuildFrom(const KORISpecAttrAccess_var& iFeature, const KORISpecAttrKey* iKey)
{
  if (!iFeature || !iKey)
    KORReportRaise(KORReportInputError, 0x20001);
  Reset();
  const int size = iFeature->GetListSize(iKey);
  for (int i = 1; i <= size; ++i)
  {
    KORISpecObject_var value(iFeature->GetSpecObject(iKey, i));
    if (value)
      value->Release();
    KORBrpLocation* label = value ? KORBrpLocationFromFeature(value) : nullptr;
    if (!label)
      KORReportRaise(KORReportInputError, 0x20001);
    _labels.Append(label);
  }
}

void KORReportLimitsBloc::BuildSpecAttribute(KORIContainer_var& ioContainer, KORISpecAttrAccess_var& ioFeature,
                                             const KORISpecAttrKey* iKey) const
{
  if (_labels.Size() == 0)
    return;
  if (!ioFeature || !iKey)
    KORReportRaise(KORReportInputError, 0x20001);
  for (const KORBrpLocation* label : _labels)
  {
    KORISpecObject_var feature = label ? KORBrpFeatureFromLocation(label, ioContainer) : KORISpecObject_var();
    if (!feature)
      KORReportRaise(KORReportInputError, 0x20001);
    ioFeature->SetSpecObject(iKey, feature, ioFeature->GetListSize(iKey) + 1);
  }
}
