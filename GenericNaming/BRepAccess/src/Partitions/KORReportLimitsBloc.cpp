#include "KORReportLimitsBloc.h"

#include "KORBrpObject.h"
#include "KORReportErrors.h"
#include "KORReportGNAccess.h"
#include "KORReportSelect.h"

#include <memory>

KORReportLimitsBloc::~KORReportLimitsBloc()
{
  Reset();
}

void KORReportLimitsBloc::Reset()
{
  for (KORBrpLocation* label : _labels)
  {
    if (label)
      label->Erase();
  }
  _labels.RemoveAll();
}

void KORReportLimitsBloc::Eval(const KORListPtrKORBrpObject& iNodes)
{
  Reset();
  for (const KORBrpObject* node : iNodes)
  {
    KORBrpLocation* label = node ? node->GetLocation() : nullptr;
    if (!label)
      KORReportRaise(KORReportInputError, 0x20001);
    _labels.Append(label);
  }
}

void KORReportLimitsBloc::Solve(const KORBrpScope* iScope, KORListPtrKORBrpObject& oNodes) const
{
  oNodes.RemoveAll();
  for (const KORBrpLocation* label : _labels)
  {
    if (!label)
      KORReportRaise(KORReportInputError, 0x20001);
    oNodes.Append(KORReportGNAccess::GetFsur(iScope, label));
  }
}

int KORReportLimitsBloc::Match(const KORReportLimitsBloc& iOther) const
{
  if (_labels.Size() != iOther._labels.Size())
    return 0;
  for (int i = 1; i <= _labels.Size(); ++i)
  {
    const KORBrpLocation* mine = _labels[i];
    const KORBrpLocation* other = iOther._labels[i];
    const bool same = mine ? other && mine->Match(other) : !other;
    if (!same)
      return 0;
  }
  return 1;
}

void KORReportLimitsBloc::BuildFrom(const KORListPtrKORString& iLabels)
{
  Reset();
  for (const KORString* text : iLabels)
  {
    KORBrpLocation* label = text ? KORBrpLocation::BuildFrom(*text) : nullptr;
    if (!label)
      KORReportRaise(KORReportInputError, 0x20001);
    _labels.Append(label);
  }
}

KORListPtrKORString* KORReportLimitsBloc::CreateStrings() const
{
  if (_labels.Size() == 0)
    return nullptr;
  auto strings = std::make_unique<KORListPtrKORString>();
  for (const KORBrpLocation* label : _labels)
  {
    if (!label)
    {
      KORReportSelect::DeleteStrings(strings.release());
      KORReportRaise(KORReportInternalError, 0x20001);
    }
    strings->Append(new KORString(label->GetString()));
  }
  return strings.release();
}
